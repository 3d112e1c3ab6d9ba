#pragma once

#include "automation/SimulatorState.h"

namespace sekvar {

// The four keys of the controller's front panel. They change the page and the
// settings with their texts, and ask for a redraw; they draw nothing.
void nextPage(SimulatorState& state);         // right key: 0..7, then back to 0
void previousPage(SimulatorState& state);     // left key: down to 0, stops there
void increaseSetting(SimulatorState& state);  // up key: delay +100 (10000 wraps to 0), or option set
void decreaseSetting(SimulatorState& state);  // down key: delay -100 (0 wraps to 10000), or option cleared

}  // namespace sekvar
