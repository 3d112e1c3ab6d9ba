#pragma once

#include "automation/SimulatorState.h"

#include <string>
#include <vector>

namespace sekvar {

// One text of the LCD's text layer, drawn with its top-left corner at (x, y).
struct LcdText {
    int x;
    int y;
    std::string text;
    bool operator==(const LcdText&) const = default;
};

// The title of a settings page 1..7: one full LCD line of 20 characters.
std::string_view PageTitle(int page);

// The text layer of the current page, in the order it is drawn; empty texts
// are left out. Expects the setting texts already given their defaults.
std::vector<LcdText> lcdTextLayer(const SimulatorState& state);

}  // namespace sekvar
