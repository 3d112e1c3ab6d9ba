#pragma once

namespace sekvar {

// The colours the window's controls are described with. All but clBtnFace
// are fixed RGB values; clBtnFace follows the platform's button face.
enum class NamedColour : unsigned char {
    clRed,
    clLime,
    clGreen,
    clBlack,
    clSilver,
    clYellow,
    clAqua,
    clBtnFace,
    white
};

// The colour's name as the window's description spells it, e.g. "clLime".
const char* colourName(NamedColour colour);

}  // namespace sekvar
