#pragma once

#include "window/widgets/NamedColour.h"
#include "window/widgets/Shape.h"

#include <QRect>

#include <span>

namespace sekvar {

// The groups of shapes in the order the layout creates them. Each group lies
// on one panel; where a group is created decides what it covers and what
// covers it.
enum class ShapeGroup {
    MimicSymbols,  // Panel1: breaker symbols and voltage lamps, below the breaker names
    MimicLines,    // Panel1: the lines of the diagram, above the breaker names
    ModeLamps,     // Panel3: the lamps of manual and automatic operation
    BlockLamp,     // Panel2: the lamp of the blocked automat
    Leds,          // Panel5: the LEDs beside the LCD
    LcdMimic,      // Panel4: the LCD's small mimic, below its breaker names
};

// What a shape shows of the state, and so what its accessible description says.
enum class ShapeShows {
    Nothing,     // a line of a diagram
    Supply,      // supply k present (a voltage lamp, an LCD circle)
    Breaker,     // breaker j closed (either symbol of it, on the mimic or the LCD)
    ManualMode,  // lit in manual operation
    AutoMode,    // lit in automatic operation
    Blocked,     // lit while the automat is not active
    AlwaysLit,
};

// One shape of the window: ShapeN with its place on its group's panel, its
// form and fill when the window opens, and, for a shape that shows state, its
// accessible name and what it shows.
struct ShapeRow {
    int n;
    ShapeGroup group;
    QRect geometry;
    Shape::Form form;
    NamedColour fill;
    const char* accessibleName = nullptr;  // UTF-8; none for the lines
    ShapeShows shows = ShapeShows::Nothing;
    int index = 0;  // k of a supply or j of a breaker
};

// Every shape, in creation order (which within a panel is the stacking order).
std::span<const ShapeRow> shapeRows();

// The row of ShapeN, or nullptr for a number no shape has.
const ShapeRow* shapeRow(int n);

}  // namespace sekvar
