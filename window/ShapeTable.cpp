#include "ShapeTable.h"

#include <array>

namespace sekvar {

namespace {

using enum Shape::Form;
using enum ShapeGroup;

const ShapeRow kShapes[] = {
    // Closed breakers: red bars along the lines.
    {1, MimicSymbols, {252, 80, 9, 33}, Rectangle},
    {2, MimicSymbols, {428, 80, 9, 33}, Rectangle},
    {3, MimicSymbols, {612, 80, 9, 33}, Rectangle},
    {4, MimicSymbols, {328, 164, 33, 9}, Rectangle},
    {5, MimicSymbols, {504, 164, 33, 9}, Rectangle},
    // Voltage lamps.
    {12, MimicSymbols, {248, 24, 17, 17}, Circle},
    {13, MimicSymbols, {424, 24, 17, 17}, Circle},
    {14, MimicSymbols, {608, 24, 17, 17}, Circle},
    // Open breakers: lime bars across the lines.
    {24, MimicSymbols, {240, 92, 33, 9}, Rectangle},
    {25, MimicSymbols, {416, 92, 33, 9}, Rectangle},
    {26, MimicSymbols, {600, 92, 33, 9}, Rectangle},
    {27, MimicSymbols, {340, 152, 9, 33}, Rectangle},
    {28, MimicSymbols, {516, 152, 9, 33}, Rectangle},

    // Lines of the diagram, 2 pixels thick: lamp to incomer, supply entries,
    // busbar sections 1, 3, 2, and incomers down to the busbar.
    {6, MimicLines, {256, 40, 2, 41}, Rectangle},
    {7, MimicLines, {432, 40, 2, 41}, Rectangle},
    {8, MimicLines, {616, 40, 2, 41}, Rectangle},
    {9, MimicLines, {256, 16, 2, 9}, Rectangle},
    {10, MimicLines, {432, 16, 2, 9}, Rectangle},
    {11, MimicLines, {616, 16, 2, 9}, Rectangle},
    {15, MimicLines, {184, 168, 145, 2}, Rectangle},
    {16, MimicLines, {536, 168, 145, 2}, Rectangle},
    {17, MimicLines, {360, 168, 145, 2}, Rectangle},
    {18, MimicLines, {256, 112, 2, 57}, Rectangle},
    {19, MimicLines, {432, 112, 2, 57}, Rectangle},
    {20, MimicLines, {616, 112, 2, 57}, Rectangle},

    // The signalling strip.
    {22, ModeLamps, {8, 8, 17, 17}, Rectangle},
    {23, ModeLamps, {392, 8, 17, 17}, Rectangle},
    {30, BlockLamp, {336, 8, 17, 17}, Rectangle},

    // The front panel's LEDs.
    {21, Leds, {752, 96, 17, 17}, Circle},
    {29, Leds, {752, 70, 17, 17}, Circle},

    // The LCD's small mimic: voltage circles, lines, breaker symbols (closed
    // black, open green).
    {44, LcdMimic, {61, 2, 13, 13}, Circle},
    {45, LcdMimic, {145, 2, 13, 13}, Circle},
    {46, LcdMimic, {229, 2, 13, 13}, Circle},
    {47, LcdMimic, {67, 15, 1, 10}, Rectangle},
    {48, LcdMimic, {151, 15, 1, 10}, Rectangle},
    {49, LcdMimic, {235, 15, 1, 10}, Rectangle},
    {36, LcdMimic, {63, 25, 9, 23}, Rectangle},
    {37, LcdMimic, {56, 32, 23, 9}, Rectangle},
    {39, LcdMimic, {147, 25, 9, 23}, Rectangle},
    {40, LcdMimic, {139, 32, 25, 9}, Rectangle},
    {42, LcdMimic, {231, 25, 9, 23}, Rectangle},
    {43, LcdMimic, {223, 32, 25, 9}, Rectangle},
    {35, LcdMimic, {67, 48, 1, 10}, Rectangle},
    {38, LcdMimic, {151, 48, 1, 10}, Rectangle},
    {41, LcdMimic, {235, 48, 1, 10}, Rectangle},
    {33, LcdMimic, {97, 54, 23, 9}, Rectangle},
    {31, LcdMimic, {104, 47, 9, 23}, Rectangle},
    {34, LcdMimic, {182, 54, 23, 9}, Rectangle},
    {32, LcdMimic, {189, 47, 9, 23}, Rectangle},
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
