#pragma once

#include "SimulatorState.h"
#include "TickView.h"

namespace sekvar {

// One tick of the controller, steps a to i in their fixed order. The view is
// told what to show at its steps; the state is the only memory.
void Tick(SimulatorState& state, TickView& view);

// The tick without a window: the same steps told to a NullTickView.
void Tick(SimulatorState& state);

// Tells the view every look the tick keeps, as `state` stands, changing
// nothing: the LCD's page, the supplies (step c), the mode (step d), the
// LCD's text and the breakers (step g). For a state put in place whole, such
// as one read from a file, which must show at once and as it is, with no tick
// played and so no counter moved and no rule applied.
void showState(const SimulatorState& state, TickView& view);

}  // namespace sekvar
