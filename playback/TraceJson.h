#pragma once

#include <string>

namespace sekvar {

class Simulation;

// The state and the look of the device as one line of JSON:
// {"ticks":N,"state":{...},"controls":{...},"lcd":[...]}
std::string traceJson(const Simulation& simulation, long long ticks);

}  // namespace sekvar
