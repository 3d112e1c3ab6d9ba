#include "ApplyClick.h"

#include "panel/Keypad.h"
#include "window/OperatorSwitches.h"

#include <array>

namespace sekvar {
namespace {

// A breaker is switched by hand only while the automat is idle, so that the
// operator and the automat never switch together; a supply always follows.
void switchByHand(SimulatorState& state, const OperatorSwitch& row)
{
    if (row.what == Switched::Supply)
        state.SupplyOn[row.index] = row.on;
    else if (!state.AutomatActive)
        state.BreakerClosed[row.index] = row.on;
    state.DisplayValid = false;
}

void setMode(SimulatorState& state, bool automatic)
{
    state.AutoMode = automatic;
    state.DisplayValid = false;
}

struct NamedAction {
    std::string_view control;
    void (*apply)(SimulatorState&);
};

// The controls that are no operator switch, with what a click does.
constexpr std::array<NamedAction, 10> kOtherControls = {{
    {"Button17", [](SimulatorState& s) { setMode(s, false); }},
    {"Button18", [](SimulatorState& s) { setMode(s, true); }},
    {"BitBtn1", IncreaseSetting},
    {"BitBtn2", NextPage},
    {"BitBtn3", DecreaseSetting},
    {"BitBtn4", PreviousPage},
    {"SpeedButton1", [](SimulatorState&) {}},
    {"SpeedButton2", [](SimulatorState&) {}},
    {"SpeedButton3", [](SimulatorState&) {}},
    {"SpeedButton4", [](SimulatorState&) {}},
}};

}  // namespace

bool applyClick(SimulatorState& state, std::string_view control)
{
    if (const OperatorSwitch* row = operatorSwitchNamed(control)) {
        switchByHand(state, *row);
        return true;
    }
    for (const NamedAction& action : kOtherControls) {
        if (action.control == control) {
            action.apply(state);
            return true;
        }
    }
    return false;
}

}  // namespace sekvar
