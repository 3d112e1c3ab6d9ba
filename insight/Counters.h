#pragma once

// The automat's delay counters against their thresholds, for a gauge that
// shows how long each running delay still has to go.

#include "automation/SimulatorState.h"

namespace sekvar {

// A counter against its threshold: the count, the threshold in ticks, and the ms left until it reaches it
// (0 when reached; counted at 100 ms a tick).
//
// The threshold is the one the tick last converted from the setting (the
// *DelayTicks fields); a threshold of 0 acts like 1, so a delay of 0 ms still
// leaves 100 ms, the next tick, to a counter that has not counted yet.
struct CounterGauge {
    SimulatorState::Number count;
    SimulatorState::Number threshold;
    long long msLeft;
    bool counting;  // the counter runs now (the supply is off and its loss not yet seen, etc.)
    bool operator==(const CounterGauge&) const = default;
};

// The loss counter while Uk is switched off, the return counter while it is on; `loss` says which.
// It counts while the automat's view (VoltageSeen) still differs from the
// switch; once the view follows, the counter goes on but has nothing left to
// wait for, so msLeft is 0 and `counting` false.
struct SupplyCounter {
    bool loss;
    CounterGauge gauge;
    bool operator==(const SupplyCounter&) const = default;
};
SupplyCounter supplyCounter(const SimulatorState& s, int k);

// The shared counters of the opening and closing delays. They count while
// some rule of their kind holds (which needs the automat active), by one for
// each such rule, so msLeft is the ticks to the threshold at that pace. While
// none holds they keep their count, and msLeft is what a rule of their kind
// will still have to wait once it holds.
CounterGauge openingCounter(const SimulatorState& s);
CounterGauge closingCounter(const SimulatorState& s);

}  // namespace sekvar
