#include "DeviceLook.h"

#include "controls/ControlNames.h"

#include <charconv>

namespace sekvar {

namespace {

// The number of a name of the kind, or 0.
int numberOf(std::string_view name, std::string_view kind)
{
    if (!name.starts_with(kind))
        return 0;
    int n = 0;
    const char* end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data() + kind.size(), end, n);
    return error == std::errc() && at == end ? n : 0;
}

template <std::size_t N>
bool shownIn(const std::array<bool, N>& shown, int n)
{
    return n <= 0 || static_cast<std::size_t>(n) >= N || shown[static_cast<std::size_t>(n)];
}

}  // namespace

ShapeWords shapeWords(int shapeNumber, const SimulatorState& s)
{
    const ShapeLookRow* row = shapeLookRow(shapeNumber);
    return row ? shapeWords(*row, s) : ShapeWords::None;
}

DeviceLook initialLook()
{
    DeviceLook look;
    const SimulatorState zero;
    for (const ShapeLookRow& row : shapeLookRows()) {
        ShapeLook& shape = look.shape[static_cast<std::size_t>(row.n)];
        shape.fill = row.fill;
        shape.words = shapeWords(row.n, zero);
    }
    look.shape[24].shown = false;  // W1's open symbol starts hidden
    look.buttonShown.fill(true);
    look.panelShown.fill(true);
    look.lcdLabelShown.fill(true);
    return look;  // the information pages start hidden
}

bool DeviceLook::shown(std::string_view name) const
{
    if (const int n = numberOf(name, "Shape"))
        return n >= kShapeNumbers || shape[static_cast<std::size_t>(n)].shown;
    if (const int n = numberOf(name, "Button"))
        return shownIn(buttonShown, n);
    if (const int n = numberOf(name, "Panel"))
        return shownIn(panelShown, n);
    if (const int n = numberOf(name, "RichEdit"))
        return shownIn(pageShown, n);
    if (const int n = numberOf(name, "StaticText"))
        return shownIn(lcdLabelShown, n);
    if (name == "Image2")
        return lcdShown;
    return true;
}

bool DeviceLook::operator==(const DeviceLook& o) const
{
    return sameShapes(shape, o.shape) && buttonShown == o.buttonShown && panelShown == o.panelShown
           && pageShown == o.pageShown && lcdLabelShown == o.lcdLabelShown && lcdShown == o.lcdShown
           && lcdTexts == o.lcdTexts && lcdDrawn == o.lcdDrawn && lcdWords.text() == o.lcdWords.text();
}

}  // namespace sekvar
