#include "Keypad.h"

#include "automation/SettingTexts.h"

#include <string>

namespace sekvar {

namespace {

constexpr SimulatorState::Number kDelayStep = 100;
constexpr SimulatorState::Number kDelayMax = 10000;
constexpr SimulatorState::Number kLastPage = 7;

struct Delay {
    SimulatorState::Number& ms;
    SimulatorState::Text& text;
};

struct Option {
    bool& value;
    SimulatorState::Text& text;
    std::string_view onText;
    std::string_view offText;
};

Delay delayOf(SimulatorState& s)  // pages 1..4
{
    switch (s.Page) {
    case 1: return {s.LossDelayMs, s.LossDelayText};
    case 2: return {s.ReturnDelayMs, s.ReturnDelayText};
    case 3: return {s.OpenDelayMs, s.OpenDelayText};
    default: return {s.CloseDelayMs, s.CloseDelayText};
    }
}

Option optionOf(SimulatorState& s)  // pages 5..7
{
    switch (s.Page) {
    case 5: return {s.InternalBlock, s.InternalBlockText, texts::InternalBlockOn, texts::InternalBlockOff};
    case 6: return {s.ReturnCyclesBlocked, s.ReturnBlockText, texts::ReturnBlockOn, texts::ReturnBlockOff};
    default: return {s.UpsSupply, s.UpsText, texts::UpsOn, texts::UpsOff};
    }
}

bool showsDelay(const SimulatorState& s) { return s.Page >= 1 && s.Page <= 4; }
bool showsOption(const SimulatorState& s) { return s.Page >= 5 && s.Page <= kLastPage; }

void setDelay(Delay delay, SimulatorState::Number ms)
{
    delay.ms = ms;
    delay.text = std::to_string(ms);
}

void setOption(Option option, bool value)
{
    option.value = value;
    option.text = value ? option.onText : option.offText;
}

}  // namespace

void NextPage(SimulatorState& state)
{
    if (++state.Page > kLastPage)
        state.Page = 0;
    state.DisplayValid = false;
}

void PreviousPage(SimulatorState& state)
{
    if (--state.Page < 0)
        state.Page = 0;
    state.DisplayValid = false;
}

void IncreaseSetting(SimulatorState& state)
{
    if (showsDelay(state)) {
        const auto ms = delayOf(state).ms + kDelayStep;
        setDelay(delayOf(state), ms > kDelayMax ? 0 : ms);
    } else if (showsOption(state)) {
        setOption(optionOf(state), true);
    }
    state.DisplayValid = false;
}

void DecreaseSetting(SimulatorState& state)
{
    if (showsDelay(state)) {
        const auto ms = delayOf(state).ms - kDelayStep;
        setDelay(delayOf(state), ms < 0 ? kDelayMax : ms);
    } else if (showsOption(state)) {
        setOption(optionOf(state), false);
    }
    state.DisplayValid = false;
}

}  // namespace sekvar
