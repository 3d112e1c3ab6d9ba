#pragma once

// States to start a test of the tick or the rules from, without the ticks that
// would lead there.

#include "automation/SimulatorState.h"

#include <string>

namespace sekvar::test {

// A state as a few ticks would leave it: the supplies on or off as given and
// recognised as such ("101" is U1 and U3 on), the breakers closed as given
// ("134" is W1, W3 and W4), automatic operation unless autoMode says
// otherwise, all delays 0 with the detection counters at 1 and the rules'
// counters at 0, and page 0 drawn with the texts a redraw gives.
inline SimulatorState prepared(const char* supplies, const char* closed, bool autoMode = true)
{
    SimulatorState s;
    for (int k = 1; k <= kSupplies; ++k) {
        const bool on = supplies[k - 1] == '1';
        s.SupplyOn[k] = s.VoltageSeen[k] = s.VoltageValid[k] = on;
        (on ? s.ReturnTicks[k] : s.LossTicks[k]) = 1;
    }
    for (const char* c = closed; *c; ++c)
        s.BreakerClosed[*c - '0'] = true;
    s.AutoMode = s.AutomatActive = autoMode;
    s.StatusText = autoMode ? "" : "Blokada";
    // Assigned from a string, not from the literal, which GCC 12 at -O2 takes
    // for an overlapping copy (a false -Wrestrict warning).
    s.LossDelayText = s.ReturnDelayText = s.OpenDelayText = s.CloseDelayText = std::string("0");
    s.InternalBlockText = "<Odblokowany>";
    s.ReturnBlockText = "<Odblokowane>";
    s.UpsText = "<Wył.>";
    s.DisplayValid = true;
    return s;
}

}  // namespace sekvar::test
