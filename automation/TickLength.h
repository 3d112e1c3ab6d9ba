#pragma once

namespace sekvar {

// The simulated time one tick stands for, in ms: the tick is the device's
// timer event, and every count of ticks becomes a time by this length.
inline constexpr int kTickMs = 100;
inline constexpr int kTicksPerSecond = 1000 / kTickMs;
static_assert(1000 % kTickMs == 0, "a second is a whole number of ticks");

}  // namespace sekvar
