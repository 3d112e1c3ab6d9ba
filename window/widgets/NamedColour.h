#pragma once

#include "simulation/NamedColour.h"

#include <QColor>
#include <QPalette>

namespace sekvar {

// The RGB value of a colour; clBtnFace is read from the palette's Button role.
QColor toQColor(NamedColour colour, const QPalette& palette);

}  // namespace sekvar
