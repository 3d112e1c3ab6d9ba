#pragma once

#include "NamedColour.h"
#include "ShapeLooks.h"
#include "automation/SimulatorState.h"
#include "panel/LcdReading.h"
#include "panel/LcdText.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace sekvar {

// What a shape that shows state says of it, in words, to assistive technology.
enum class ShapeWords : unsigned char { None, Lit, Unlit, Closed, Open, VoltagePresent, NoVoltage };

struct ShapeLook {
    bool shown = true;
    NamedColour fill = NamedColour::white;
    ShapeWords words = ShapeWords::None;
    bool operator==(const ShapeLook&) const = default;
};

using ShapeLooks = std::array<ShapeLook, kShapeNumbers>;  // Shape1..Shape49; 0 unused

// Whether every shape looks the same in both: their bytes compared at once,
// which a shape's look allows, having no padding and one representation of
// each value.
inline bool sameShapes(const ShapeLooks& a, const ShapeLooks& b)
{
    static_assert(std::has_unique_object_representations_v<ShapeLook>);
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

// The look of every control of the device that can change: what the window
// paints. Controls it does not list (the keys, the toolbar and its buttons,
// the captions, the front panel's picture, Panel4 and Panel5) are always
// shown and never change. Arrays are indexed by the control's number; 0 is
// unused.
struct DeviceLook {
    ShapeLooks shape;                     // Shape1..Shape49
    std::array<bool, 19> buttonShown{};   // Button1..Button18
    std::array<bool, 6> panelShown{};     // Panel1..Panel5
    std::array<bool, 4> pageShown{};      // RichEdit1..RichEdit3, the information pages
    std::array<bool, 6> lcdLabelShown{};  // StaticText1..StaticText5, W1..W5 on the LCD
    bool lcdShown = true;                 // Image2, the LCD's text layer
    // The LCD's text layer as its last redraw drew it; nothing before the first.
    std::vector<LcdText> lcdTexts;
    bool lcdDrawn = false;
    // The LCD in words as a screen reader reads it (panel/LcdReading.h);
    // only its text is part of the look.
    LcdWords lcdWords;

    // Whether the control of this name is shown; a control the look does not
    // list is. For a name that is no control's, true.
    bool shown(std::string_view name) const;

    bool operator==(const DeviceLook& other) const;
};

// The device as the window opens, before the first tick.
DeviceLook initialLook();

// The words a shape of this row says of `state`.
inline ShapeWords shapeWords(const ShapeLookRow& row, const SimulatorState& s)
{
    const int i = row.index;
    switch (row.shows) {
    case ShapeShows::Nothing:
        return ShapeWords::None;
    case ShapeShows::Supply:
        return s.SupplyOn[i] ? ShapeWords::VoltagePresent : ShapeWords::NoVoltage;
    case ShapeShows::Breaker:
        return s.BreakerClosed[i] ? ShapeWords::Closed : ShapeWords::Open;
    case ShapeShows::ManualMode:
        return s.AutoMode ? ShapeWords::Unlit : ShapeWords::Lit;
    case ShapeShows::AutoMode:
        return s.AutoMode ? ShapeWords::Lit : ShapeWords::Unlit;
    case ShapeShows::Blocked:
        return s.AutomatActive ? ShapeWords::Unlit : ShapeWords::Lit;
    case ShapeShows::AlwaysLit:
        return ShapeWords::Lit;
    }
    return ShapeWords::None;  // unreachable for valid enumerators
}

// The words a shape says of `state`; None for a number no shape has.
ShapeWords shapeWords(int shapeNumber, const SimulatorState& state);

}  // namespace sekvar
