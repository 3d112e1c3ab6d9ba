#pragma once

// Short texts of the switchboard's state, for readable expectations and failure messages.

#include "automation/SimulatorState.h"

#include <string>

namespace sekvar::test {

// The closed breakers as digits: "123" for W1, W2, W3 closed.
inline std::string closedSet(const SimulatorState& s)
{
    std::string result;
    for (int j = 1; j <= kBreakers; ++j) {
        if (s.BreakerClosed[j])
            result += static_cast<char>('0' + j);
    }
    return result;
}

// One digit per supply, U1 first: "101" for U1 and U3.
inline std::string supplyFlags(const Numbered<bool, kSupplies>& flags)
{
    std::string result;
    for (bool flag : flags)
        result += flag ? '1' : '0';
    return result;
}

inline std::string validSet(const SimulatorState& s) { return supplyFlags(s.VoltageValid); }
inline std::string seenSet(const SimulatorState& s) { return supplyFlags(s.VoltageSeen); }

// "+W4 -W3": the breakers that differ, in the order of the breakers.
inline std::string changes(const SimulatorState& before, const SimulatorState& after)
{
    std::string result;
    for (int j = 1; j <= kBreakers; ++j) {
        if (before.BreakerClosed[j] == after.BreakerClosed[j])
            continue;
        if (!result.empty())
            result += ' ';
        result += after.BreakerClosed[j] ? "+W" : "-W";
        result += std::to_string(j);
    }
    return result;
}

}  // namespace sekvar::test
