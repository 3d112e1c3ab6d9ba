#include "Keypad.h"

#include "automation/SettingPages.h"

#include <string>

namespace sekvar {

namespace {

// One step of the page's delay; past either end it wraps around to the other.
void stepDelay(SimulatorState& s, const SettingPage& setting, SimulatorState::Number step)
{
    SimulatorState::Number& ms = s.*setting.delayMs;
    ms += step;
    if (ms > kDelayMaxMs)
        ms = 0;
    else if (ms < 0)
        ms = kDelayMaxMs;
    s.*setting.text = std::to_string(ms);
}

void setOption(SimulatorState& s, const SettingPage& setting, bool value)
{
    s.*setting.option = value;
    s.*setting.text = value ? setting.onText : setting.offText;
}

// The up key (up) or the down key on the current page; nothing on page 0.
void changeSetting(SimulatorState& s, bool up)
{
    const SettingPage* setting = settingOnPage(s.Page);
    if (!setting)
        return;
    if (setting->kind == SettingKind::Delay)
        stepDelay(s, *setting, up ? kDelayStepMs : -kDelayStepMs);
    else
        setOption(s, *setting, up);
}

}  // namespace

void nextPage(SimulatorState& state)
{
    if (++state.Page > kLastSettingPage)
        state.Page = 0;
    state.DisplayValid = false;
}

void previousPage(SimulatorState& state)
{
    if (--state.Page < 0)
        state.Page = 0;
    state.DisplayValid = false;
}

void increaseSetting(SimulatorState& state)
{
    changeSetting(state, true);
    state.DisplayValid = false;
}

void decreaseSetting(SimulatorState& state)
{
    changeSetting(state, false);
    state.DisplayValid = false;
}

}  // namespace sekvar
