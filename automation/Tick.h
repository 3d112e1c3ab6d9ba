#pragma once

#include "SimulatorState.h"
#include "TickView.h"

namespace sekvar {

// One tick of the controller, steps a to i in their fixed order. The view is
// told what to show at its steps; the state is the only memory.
void Tick(SimulatorState& state, TickView& view);

// The tick without a window: the automation steps alone.
void Tick(SimulatorState& state);

// The steps, also usable on their own.
void RedrawLcd(SimulatorState& state, TickView& view);         // a
void ConvertDelays(SimulatorState& state);                     // b
void ShowSupplies(const SimulatorState& state, TickView& view); // c
void EvaluateMode(SimulatorState& state, TickView& view);      // d
void DetectVoltages(SimulatorState& state);                    // e
void DeriveValidVoltages(SimulatorState& state);               // f
void ShowBreakers(const SimulatorState& state, TickView& view); // g

}  // namespace sekvar
