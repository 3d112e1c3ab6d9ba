#pragma once

namespace sekvar {

// The simulated time one tick stands for, in ms: the tick is the device's
// timer event, and every count of ticks becomes a time by this length.
inline constexpr int kTickMs = 100;

}  // namespace sekvar
