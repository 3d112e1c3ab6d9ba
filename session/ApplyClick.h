#pragma once

#include "automation/SimulatorState.h"

#include <string_view>

namespace sekvar {

// What a click on the window's control `control` ("Button7", "BitBtn2") does
// to the state, exactly as the window's handler does it, with no window: the
// operator buttons by the window's own table (window/OperatorSwitches.h), the
// mode buttons, and the front-panel keys by the keypad (panel/Keypad.h). The
// toolbar's SpeedButton1..4 only show pages of text and leave the state alone.
//
// A click on a control the user cannot reach does nothing in the window and
// is never recorded, so a recorded click is always applied here.
//
// Returns false, changing nothing, for a name that is no button of the window.
bool applyClick(SimulatorState& state, std::string_view control);

}  // namespace sekvar
