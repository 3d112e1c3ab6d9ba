#pragma once

#include <QFont>

namespace sekvar {

// The one font of the window's captions, labels, buttons and text pages:
// "MS Sans Serif", or Liberation Sans where it is missing, 11 pixels high.
QFont windowFont();

// The font of the texts beside the LCD: "Courier New", or Liberation Mono
// where it is missing, 17 pixels high, regular weight.
QFont lcdLabelFont();

// The font of the LCD's text layer: the same family, 23 pixels high.
QFont lcdFont();

}  // namespace sekvar
