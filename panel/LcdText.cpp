#include "LcdText.h"

#include <array>

namespace sekvar {

namespace {

constexpr std::array<std::string_view, 8> kTitles = {
    "",
    "    Top. zaniku U   ",
    "    Top. powrotu U  ",
    " Top. rozruchu wył. ",
    " Top. rozruchu zał. ",
    "Blokowanie automatu ",
    "Bl. cykli powrotnych",
    "  Zasilanie z UPS   ",
};

constexpr std::string_view kHeader = "<-     Nastawy    ->";
constexpr std::string_view kNextArrow = "->";
constexpr std::string_view kBusbar = "   ---- ----- ----";

// A delay's value as the LCD shows it: "<300> [ms]".
std::string delayValue(const std::string& ms)
{
    std::string value = "<";
    value.append(ms).append("> [ms]");
    return value;
}

// The value line of a settings page and the x at which it starts.
LcdText pageValue(const SimulatorState& s)
{
    const int y = kLcdLineY[2];
    switch (s.Page) {
    case 1: return {90, y, delayValue(s.LossDelayText)};
    case 2: return {90, y, delayValue(s.ReturnDelayText)};
    case 3: return {90, y, delayValue(s.OpenDelayText)};
    case 4: return {90, y, delayValue(s.CloseDelayText)};
    case 5: return {60, y, s.InternalBlockText};
    case 6: return {60, y, s.ReturnBlockText};
    default: return {90, y, s.UpsText};
    }
}

}  // namespace

std::string_view PageTitle(int page)
{
    return page >= 1 && page <= 7 ? kTitles[static_cast<std::size_t>(page)] : std::string_view{};
}

std::vector<LcdText> LcdTextLayer(const SimulatorState& state)
{
    std::vector<LcdText> layer;
    if (state.Page == 0) {
        layer.push_back({256, kLcdLineY[0], std::string(kNextArrow)});
        layer.push_back({4, kLcdLineY[2], std::string(kBusbar)});
        layer.push_back({90, kLcdLineY[3], state.StatusText});
    } else {
        layer.push_back({4, kLcdLineY[0], std::string(kHeader)});
        layer.push_back({4, kLcdLineY[1], std::string(PageTitle(state.Page))});
        layer.push_back(pageValue(state));
    }
    std::erase_if(layer, [](const LcdText& t) { return t.text.empty(); });
    return layer;
}

}  // namespace sekvar
