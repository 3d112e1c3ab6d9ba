#include "NamedColour.h"

namespace sekvar {

const char* colourName(NamedColour colour)
{
    switch (colour) {
    case NamedColour::clRed:
        return "clRed";
    case NamedColour::clLime:
        return "clLime";
    case NamedColour::clGreen:
        return "clGreen";
    case NamedColour::clBlack:
        return "clBlack";
    case NamedColour::clSilver:
        return "clSilver";
    case NamedColour::clYellow:
        return "clYellow";
    case NamedColour::clAqua:
        return "clAqua";
    case NamedColour::clBtnFace:
        return "clBtnFace";
    case NamedColour::white:
        return "white";
    }
    return "";
}

}  // namespace sekvar
