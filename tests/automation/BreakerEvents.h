#pragma once

// The breakers a run of whole ticks changes, tick by tick, for the tests of
// the transfer rules.

#include "StateText.h"
#include "automation/Tick.h"

#include <map>
#include <string>

namespace sekvar::test {

// The breakers changed at each tick, by tick number counted from 1, as
// "+W4" (closed) and "-W3" (opened) in the order of the breakers.
using Events = std::map<int, std::string>;

// Runs whole ticks and reports at which of them breakers changed.
inline Events run(SimulatorState& s, int ticks)
{
    Events events;
    for (int tick = 1; tick <= ticks; ++tick) {
        const SimulatorState before = s;
        Tick(s);
        if (const std::string changed = changes(before, s); !changed.empty())
            events[tick] = changed;
    }
    return events;
}

}  // namespace sekvar::test
