#pragma once

// Runs made by hand for the diagram: samples at the ticks where they change,
// as DiagramRecorder keeps them.

#include "diagram/TimingDiagram.h"

#include <vector>

namespace sekvar::diagram::test {

// A run made up by hand: U1 on from the start with W1 closed by rule 1 at
// tick 3; U1 off at tick 8, seen lost at 9, when rule 19 opens W1; from
// tick 10 its loss count is held beyond the top of its scale (the loss
// delay is 2 ticks), and nothing changes for `quiet` ticks until U1 comes
// back at tick 12 + quiet. The run ends 3 ticks later.
struct MadeRun {
    std::vector<TimelineChange> changes;
    std::vector<RuleSwitching> switchings;
    long long lastTick;

    TimingDiagram diagram() const { return describeTimingDiagram(changes, lastTick, switchings); }
};

inline MadeRun madeRun(long long quiet)
{
    TimelineSample start;
    start.SupplyOn[1] = start.VoltageSeen[1] = start.VoltageValid[1] = true;
    start.AutoMode = start.AutomatActive = true;
    start.LossDelayTicks = 2;
    start.ReturnTicks[1] = kCounterCap;

    TimelineSample closed = start;
    closed.BreakerClosed[1] = true;

    TimelineSample lost = closed;
    lost.SupplyOn[1] = false;
    lost.ReturnTicks[1] = 0;
    lost.LossTicks[1] = 1;

    TimelineSample seenLost = lost;
    seenLost.VoltageSeen[1] = seenLost.VoltageValid[1] = false;
    seenLost.LossTicks[1] = 2;
    seenLost.BreakerClosed[1] = false;

    TimelineSample held = seenLost;
    held.LossTicks[1] = kCounterCap;

    TimelineSample back = held;
    back.SupplyOn[1] = true;
    back.LossTicks[1] = 0;
    back.ReturnTicks[1] = 1;

    const long long returned = 12 + quiet;
    return {{{0, start}, {3, closed}, {8, lost}, {9, seenLost}, {10, held}, {returned, back}},
            {{3, 1, 1, true}, {9, 19, 1, false}},
            returned + 3};
}

}  // namespace sekvar::diagram::test
