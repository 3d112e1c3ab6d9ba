#pragma once

// Failure messages show a text of the LCD's text layer as the text and where
// it is drawn: "Blokada" at (90, 69).

#include "panel/LcdText.h"

#include <ostream>

namespace sekvar {

inline void PrintTo(const LcdText& text, std::ostream* out)
{
    *out << '"' << text.text << "\" at (" << text.x << ", " << text.y << ')';
}

}  // namespace sekvar
