#pragma once

#include "automation/SimulatorState.h"

#include <string_view>

namespace sekvar {

// The events refer to their texts and states; these live only during the
// listener's call, so a listener copies what it keeps.

// A click on a control of the window, its handler done. A click happens
// between two ticks: `tick` is the number of ticks played before it.
struct ClickEvent {
    std::string_view control;  // the control's name, "Button11"
    std::string_view caption;  // the control as the user reads it, "Zał. U1"
    long long tick;
    const SimulatorState& before;
    const SimulatorState& after;
};

// A rule switched its breaker in tick number `tick`, as the core tells its
// view (TickView::ruleActed): `state` shows the breaker switched.
struct RuleActedEvent {
    long long tick;
    int rule;
    const SimulatorState& state;
};

// Tick number `tick` (the first is 1) played whole, steps a to i.
struct TickEvent {
    long long tick;
    const SimulatorState& before;
    const SimulatorState& after;
};

// Whoever follows a run. Within a tick the rules' actions are heard as they
// happen, and the tick itself once it is done.
class EventListener {
public:
    virtual ~EventListener() = default;

    virtual void clicked(const ClickEvent& event) = 0;
    virtual void ruleActed(const RuleActedEvent& event) = 0;
    virtual void ticked(const TickEvent& event) = 0;
};

}  // namespace sekvar
