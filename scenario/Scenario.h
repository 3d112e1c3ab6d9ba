#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace sekvar {

// The scenario language, one command a line:
//
//   click NAME   a click on the control NAME (isScenarioControl)
//   tick         one expiry of the window's timer
//   tick N       N of them, N from 1 to kMaxTickCount in decimal digits
//   state        the state and look of the window, printed
//
// Words are separated by ASCII white space. A blank line, or one whose first
// word starts with '#', is a comment and says nothing.

constexpr long long kMaxTickCount = 1000000;

struct ClickCommand {
    std::string control;
    bool operator==(const ClickCommand&) const = default;
};

struct TickCommand {
    long long count;
    bool operator==(const TickCommand&) const = default;
};

struct StateCommand {
    bool operator==(const StateCommand&) const = default;
};

using ScenarioCommand = std::variant<ClickCommand, TickCommand, StateCommand>;

// The controls a scenario may click: the operator's buttons Button1..Button18,
// the front panel's keys BitBtn1..BitBtn4 and the toolbar's buttons
// SpeedButton1..SpeedButton4. Whether the control can be reached at the
// moment (it may be hidden) is the window's to say.
bool isScenarioControl(std::string_view name);

}  // namespace sekvar
