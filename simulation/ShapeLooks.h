#pragma once

#include "NamedColour.h"

#include <span>

namespace sekvar {

// What a shape shows of the state, and so what its accessible description says.
enum class ShapeShows : unsigned char {
    Nothing,     // a line of a diagram
    Supply,      // supply k present (a voltage lamp, an LCD circle)
    Breaker,     // breaker j closed (either symbol of it, on the mimic or the LCD)
    ManualMode,  // lit in manual operation
    AutoMode,    // lit in automatic operation
    Blocked,     // lit while the automat is not active
    AlwaysLit,
};

// One shape of the device as the simulation knows it: ShapeN with its fill
// when the window opens and, for a shape that shows state, its accessible
// name and what it shows. Where it lies is the window's.
struct ShapeLookRow {
    int n;
    NamedColour fill;
    const char* accessibleName = nullptr;  // UTF-8; none for the lines
    ShapeShows shows = ShapeShows::Nothing;
    int index = 0;  // k of a supply or j of a breaker
};

// Shape1..Shape49, and 0 for none.
inline constexpr int kShapeNumbers = 50;

// Every shape, by number.
std::span<const ShapeLookRow> shapeLookRows();

// The row of ShapeN, or nullptr for a number no shape has.
const ShapeLookRow* shapeLookRow(int n);

}  // namespace sekvar
