#pragma once

#include "automation/SimulatorState.h"

#include <optional>
#include <string>

namespace sekvar {

class TForm1;

// What must hold after every tick of the window, whatever came before it.
// `before` is the state just before the tick, after the clicks since the last
// one. Returns a description of the first thing that does not hold.
std::optional<std::string> checkAfterTick(const TForm1& form, const SimulatorState& before);

}  // namespace sekvar
