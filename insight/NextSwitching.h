#pragma once

// The automat's next switching, foreseen by running a copy of the state
// through the core's own tick.

#include "automation/SimulatorState.h"
#include "automation/TickLength.h"

#include <optional>
#include <string>

namespace sekvar {

// The next breaker the automat will switch if nobody touches anything.
struct NextSwitching {
    int rule;     // 1..42
    int breaker;  // 1..5
    bool closes;
    long long ticks;  // 1: in the next tick
    long long ms() const { return ticks * kTickMs; }
    bool operator==(const NextSwitching&) const = default;
};

// Runs a copy of the state forward with the core's Tick (no window), up to a horizon long enough for any
// switching the current settings can bring (the longest delays); nullopt when nothing will switch within it.
// When several rules act in one tick, the first of them.
std::optional<NextSwitching> nextSwitching(const SimulatorState& s);

// The number of ticks nextSwitching looks ahead from the state's settings.
long long nextSwitchingHorizon(const SimulatorState& s);

// "W4: zamknięcie, reguła 16, za 300 ms", or "brak".
std::string nextSwitchingText(const std::optional<NextSwitching>& next);

}  // namespace sekvar
