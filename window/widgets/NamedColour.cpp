#include "NamedColour.h"

namespace sekvar {

QColor toQColor(NamedColour colour, const QPalette& palette)
{
    switch (colour) {
    case NamedColour::clRed:
        return QColor(255, 0, 0);
    case NamedColour::clLime:
        return QColor(0, 255, 0);
    case NamedColour::clGreen:
        return QColor(0, 128, 0);
    case NamedColour::clBlack:
        return QColor(0, 0, 0);
    case NamedColour::clSilver:
        return QColor(192, 192, 192);
    case NamedColour::clYellow:
        return QColor(255, 255, 0);
    case NamedColour::clAqua:
        return QColor(0, 255, 255);
    // The one case that depends on the caller's palette: the same enumerator can give different
    // colours for different widgets.
    case NamedColour::clBtnFace:
        return palette.color(QPalette::Button);
    case NamedColour::white:
        return QColor(255, 255, 255);
    }
    return QColor(255, 255, 255);  // unreachable for valid enumerators
}

}  // namespace sekvar
