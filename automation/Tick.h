#pragma once

#include "SimulatorState.h"
#include "TickView.h"

namespace sekvar {

// One tick of the controller, steps a to i in their fixed order. The view is
// told what to show at its steps; the state is the only memory.
void Tick(SimulatorState& state, TickView& view);

// The tick without a window: the same steps told to a NullTickView.
void Tick(SimulatorState& state);

}  // namespace sekvar
