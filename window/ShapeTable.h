#pragma once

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

// One shape of the window: ShapeN with its place on its group's panel and its
// form. What it shows is the simulation's (simulation/ShapeLooks.h).
struct ShapeRow {
    int n;
    ShapeGroup group;
    QRect geometry;
    Shape::Form form;
};

// Every shape, in creation order (which within a panel is the stacking order).
std::span<const ShapeRow> shapeRows();

// The row of ShapeN, or nullptr for a number no shape has.
const ShapeRow* shapeRow(int n);

}  // namespace sekvar
