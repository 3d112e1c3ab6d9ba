/*
 * Holds the window's shapes as one constant table and serves it in two ways. The layout walks the
 * rows in order, group by group, to create the shapes, so moving a row changes what lies above
 * what. A caller that knows only a shape's number gets its row through an index built on first
 * use. Both ways lead to the same rows, which nothing changes and which last as long as the
 * program, so a pointer to a row may be kept.
 */
#include "ShapeTable.h"

#include <array>

namespace sekvar {

namespace {

using enum Shape::Form;
using enum ShapeGroup;
using enum ShapeShows;
using enum NamedColour;

// Row order is stacking order, and the numbers do not follow it. The numbers are not free to
// change: TForm1 computes j for a closed breaker on the mimic, 23 + j for an open one, 11 + k for
// a voltage lamp and 43 + k for a circle on the LCD. The two symbols of a breaker cross at one
// centre: Shape1 has 252 + 4, 80 + 16 and Shape24 has 240 + 16, 92 + 4, both (256, 96). The fills
// hold only until the state is first shown.
const ShapeRow kShapes[] = {
    // Closed breakers: red bars along the lines.
    {1, MimicSymbols, {252, 80, 9, 33}, Rectangle, clRed, "Wyłącznik W1", Breaker, 1},
    {2, MimicSymbols, {428, 80, 9, 33}, Rectangle, clRed, "Wyłącznik W2", Breaker, 2},
    {3, MimicSymbols, {612, 80, 9, 33}, Rectangle, clRed, "Wyłącznik W3", Breaker, 3},
    {4, MimicSymbols, {328, 164, 33, 9}, Rectangle, clRed, "Wyłącznik W4", Breaker, 4},
    {5, MimicSymbols, {504, 164, 33, 9}, Rectangle, clRed, "Wyłącznik W5", Breaker, 5},
    // Voltage lamps.
    {12, MimicSymbols, {248, 24, 17, 17}, Circle, white, "Lampka U1", Supply, 1},
    {13, MimicSymbols, {424, 24, 17, 17}, Circle, white, "Lampka U2", Supply, 2},
    {14, MimicSymbols, {608, 24, 17, 17}, Circle, white, "Lampka U3", Supply, 3},
    // Open breakers: lime bars across the lines.
    {24, MimicSymbols, {240, 92, 33, 9}, Rectangle, clLime, "Wyłącznik W1", Breaker, 1},
    {25, MimicSymbols, {416, 92, 33, 9}, Rectangle, clLime, "Wyłącznik W2", Breaker, 2},
    {26, MimicSymbols, {600, 92, 33, 9}, Rectangle, clLime, "Wyłącznik W3", Breaker, 3},
    {27, MimicSymbols, {340, 152, 9, 33}, Rectangle, clLime, "Wyłącznik W4", Breaker, 4},
    {28, MimicSymbols, {516, 152, 9, 33}, Rectangle, clLime, "Wyłącznik W5", Breaker, 5},

    // Lines of the diagram, 2 pixels thick: lamp to incomer, supply entries,
    // busbar sections 1, 3, 2, and incomers down to the busbar.
    {6, MimicLines, {256, 40, 2, 41}, Rectangle, white},
    {7, MimicLines, {432, 40, 2, 41}, Rectangle, white},
    {8, MimicLines, {616, 40, 2, 41}, Rectangle, white},
    {9, MimicLines, {256, 16, 2, 9}, Rectangle, white},
    {10, MimicLines, {432, 16, 2, 9}, Rectangle, white},
    {11, MimicLines, {616, 16, 2, 9}, Rectangle, white},
    {15, MimicLines, {184, 168, 145, 2}, Rectangle, white},
    {16, MimicLines, {536, 168, 145, 2}, Rectangle, white},
    {17, MimicLines, {360, 168, 145, 2}, Rectangle, white},
    {18, MimicLines, {256, 112, 2, 57}, Rectangle, white},
    {19, MimicLines, {432, 112, 2, 57}, Rectangle, white},
    {20, MimicLines, {616, 112, 2, 57}, Rectangle, white},

    // The signalling strip.
    {22, ModeLamps, {8, 8, 17, 17}, Rectangle, clRed, "Lampka pracy ręcznej", ManualMode},
    {23, ModeLamps, {392, 8, 17, 17}, Rectangle, clLime, "Lampka pracy automatycznej", AutoMode},
    {30, BlockLamp, {336, 8, 17, 17}, Rectangle, clRed, "Lampka blokady automatyki SZR", Blocked},

    // The front panel's LEDs.
    {21, Leds, {752, 96, 17, 17}, Circle, clRed, "Dioda blokady", ManualMode},
    {29, Leds, {752, 70, 17, 17}, Circle, clLime, "Dioda zasilania", AlwaysLit},

    // The LCD's small mimic: voltage circles, lines, breaker symbols (closed
    // black, open green).
    {44, LcdMimic, {61, 2, 13, 13}, Circle, white, "Zasilanie U1 na wyświetlaczu", Supply, 1},
    {45, LcdMimic, {145, 2, 13, 13}, Circle, white, "Zasilanie U2 na wyświetlaczu", Supply, 2},
    {46, LcdMimic, {229, 2, 13, 13}, Circle, white, "Zasilanie U3 na wyświetlaczu", Supply, 3},
    {47, LcdMimic, {67, 15, 1, 10}, Rectangle, white},
    {48, LcdMimic, {151, 15, 1, 10}, Rectangle, white},
    {49, LcdMimic, {235, 15, 1, 10}, Rectangle, white},
    {36, LcdMimic, {63, 25, 9, 23}, Rectangle, clBlack, "Wyłącznik W1 na wyświetlaczu", Breaker, 1},
    {37, LcdMimic, {56, 32, 23, 9}, Rectangle, clGreen, "Wyłącznik W1 na wyświetlaczu", Breaker, 1},
    {39, LcdMimic, {147, 25, 9, 23}, Rectangle, clBlack, "Wyłącznik W2 na wyświetlaczu", Breaker, 2},
    {40, LcdMimic, {139, 32, 25, 9}, Rectangle, clGreen, "Wyłącznik W2 na wyświetlaczu", Breaker, 2},
    {42, LcdMimic, {231, 25, 9, 23}, Rectangle, clBlack, "Wyłącznik W3 na wyświetlaczu", Breaker, 3},
    {43, LcdMimic, {223, 32, 25, 9}, Rectangle, clGreen, "Wyłącznik W3 na wyświetlaczu", Breaker, 3},
    {35, LcdMimic, {67, 48, 1, 10}, Rectangle, white},
    {38, LcdMimic, {151, 48, 1, 10}, Rectangle, white},
    {41, LcdMimic, {235, 48, 1, 10}, Rectangle, white},
    {33, LcdMimic, {97, 54, 23, 9}, Rectangle, clBlack, "Wyłącznik W4 na wyświetlaczu", Breaker, 4},
    {31, LcdMimic, {104, 47, 9, 23}, Rectangle, clGreen, "Wyłącznik W4 na wyświetlaczu", Breaker, 4},
    {34, LcdMimic, {182, 54, 23, 9}, Rectangle, clBlack, "Wyłącznik W5 na wyświetlaczu", Breaker, 5},
    {32, LcdMimic, {189, 47, 9, 23}, Rectangle, clGreen, "Wyłącznik W5 na wyświetlaczu", Breaker, 5},
};

// One more than the highest number, so that a shape's number is its index. A Shape50 would need a
// larger value here, or building the index would throw.
constexpr std::size_t kShapeNumbers = 50;  // Shape1..Shape49, and 0 for none

}  // namespace

// Gives a view of the table itself, not a copy.
std::span<const ShapeRow> shapeRows() { return kShapes; }

// Looks the row up by index instead of searching the table. The index is built once, on the first
// call, and only read afterwards.
const ShapeRow* shapeRow(int n)
{
    static const std::array<const ShapeRow*, kShapeNumbers> byNumber = [] {
        // Starts with null pointers, so a number without a row, such as 0, gives nullptr.
        std::array<const ShapeRow*, kShapeNumbers> rows{};
        // Each number may occur only once: of two rows with the same number, the later would
        // silently replace the earlier here, while the layout would still create both shapes.
        for (const ShapeRow& row : kShapes)
            rows.at(static_cast<std::size_t>(row.n)) = &row;
        return rows;
    }();
    // Numbers outside the index are turned away before it is read: -1 fails the first test and 50
    // the second, while 49 is the last that reaches a row.
    return n >= 0 && static_cast<std::size_t>(n) < byNumber.size() ? byNumber[static_cast<std::size_t>(n)] : nullptr;
}

}  // namespace sekvar
