#include "ShapeLooks.h"

#include <array>

namespace sekvar {

namespace {

using enum ShapeShows;
using enum NamedColour;

// Closed breakers are red bars on the mimic and black on the LCD, open ones
// lime and green; the lamps start white until the first tick lights them.
const ShapeLookRow kShapes[] = {
    {1, clRed, "Wyłącznik W1", Breaker, 1},
    {2, clRed, "Wyłącznik W2", Breaker, 2},
    {3, clRed, "Wyłącznik W3", Breaker, 3},
    {4, clRed, "Wyłącznik W4", Breaker, 4},
    {5, clRed, "Wyłącznik W5", Breaker, 5},
    {6, white},
    {7, white},
    {8, white},
    {9, white},
    {10, white},
    {11, white},
    {12, white, "Lampka U1", Supply, 1},
    {13, white, "Lampka U2", Supply, 2},
    {14, white, "Lampka U3", Supply, 3},
    {15, white},
    {16, white},
    {17, white},
    {18, white},
    {19, white},
    {20, white},
    {21, clRed, "Dioda blokady", ManualMode},
    {22, clRed, "Lampka pracy ręcznej", ManualMode},
    {23, clLime, "Lampka pracy automatycznej", AutoMode},
    {24, clLime, "Wyłącznik W1", Breaker, 1},
    {25, clLime, "Wyłącznik W2", Breaker, 2},
    {26, clLime, "Wyłącznik W3", Breaker, 3},
    {27, clLime, "Wyłącznik W4", Breaker, 4},
    {28, clLime, "Wyłącznik W5", Breaker, 5},
    {29, clLime, "Dioda zasilania", AlwaysLit},
    {30, clRed, "Lampka blokady automatyki SZR", Blocked},
    {31, clGreen, "Wyłącznik W4 na wyświetlaczu", Breaker, 4},
    {32, clGreen, "Wyłącznik W5 na wyświetlaczu", Breaker, 5},
    {33, clBlack, "Wyłącznik W4 na wyświetlaczu", Breaker, 4},
    {34, clBlack, "Wyłącznik W5 na wyświetlaczu", Breaker, 5},
    {35, white},
    {36, clBlack, "Wyłącznik W1 na wyświetlaczu", Breaker, 1},
    {37, clGreen, "Wyłącznik W1 na wyświetlaczu", Breaker, 1},
    {38, white},
    {39, clBlack, "Wyłącznik W2 na wyświetlaczu", Breaker, 2},
    {40, clGreen, "Wyłącznik W2 na wyświetlaczu", Breaker, 2},
    {41, white},
    {42, clBlack, "Wyłącznik W3 na wyświetlaczu", Breaker, 3},
    {43, clGreen, "Wyłącznik W3 na wyświetlaczu", Breaker, 3},
    {44, white, "Zasilanie U1 na wyświetlaczu", Supply, 1},
    {45, white, "Zasilanie U2 na wyświetlaczu", Supply, 2},
    {46, white, "Zasilanie U3 na wyświetlaczu", Supply, 3},
    {47, white},
    {48, white},
    {49, white},
};

}  // namespace

std::span<const ShapeLookRow> shapeLookRows() { return kShapes; }

const ShapeLookRow* shapeLookRow(int n)
{
    static const std::array<const ShapeLookRow*, kShapeNumbers> byNumber = [] {
        std::array<const ShapeLookRow*, kShapeNumbers> rows{};
        for (const ShapeLookRow& row : kShapes)
            rows.at(static_cast<std::size_t>(row.n)) = &row;
        return rows;
    }();
    return n >= 0 && n < kShapeNumbers ? byNumber[static_cast<std::size_t>(n)] : nullptr;
}

}  // namespace sekvar
