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

// One step of the page's delay; past either end it wraps around to the other.
void stepDelay(SimulatorState& s, SimulatorState::Number step)
{
    const Delay delay = delayOf(s);
    delay.ms += step;
    if (delay.ms > kDelayMax)
        delay.ms = 0;
    else if (delay.ms < 0)
        delay.ms = kDelayMax;
    delay.text = std::to_string(delay.ms);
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
    if (showsDelay(state))
        stepDelay(state, kDelayStep);
    else if (showsOption(state))
        setOption(optionOf(state), true);
    state.DisplayValid = false;
}

void DecreaseSetting(SimulatorState& state)
{
    if (showsDelay(state))
        stepDelay(state, -kDelayStep);
    else if (showsOption(state))
        setOption(optionOf(state), false);
    state.DisplayValid = false;
}

}  // namespace sekvar
