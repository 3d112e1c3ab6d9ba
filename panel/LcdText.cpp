#include "LcdText.h"

#include "automation/SettingPages.h"

namespace sekvar {

namespace {

// The tops of the LCD's four text lines.
constexpr int kLcdLineY[4] = {1, 23, 46, 69};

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

// Where the value of each settings page 1..7 starts: the long texts of the
// two blocking options start further left so that they fit the line.
constexpr int kValueX[kLastSettingPage] = {90, 90, 90, 90, 60, 60, 90};

// The value line of a settings page.
LcdText pageValue(const SimulatorState& s, const SettingPage& setting)
{
    const std::string& text = s.*setting.text;
    const int x = kValueX[setting.page - 1];
    return {x, kLcdLineY[2], setting.kind == SettingKind::Delay ? delayValue(text) : text};
}

}  // namespace

std::string_view PageTitle(int page)
{
    const SettingPage* setting = settingOnPage(page);
    return setting ? setting->title : std::string_view{};
}

std::vector<LcdText> lcdTextLayer(const SimulatorState& state)
{
    std::vector<LcdText> layer;
    if (state.Page == 0) {
        layer.push_back({256, kLcdLineY[0], std::string(kNextArrow)});
        layer.push_back({4, kLcdLineY[2], std::string(kBusbar)});
        layer.push_back({90, kLcdLineY[3], state.StatusText});
    } else {
        layer.push_back({4, kLcdLineY[0], std::string(kHeader)});
        if (const SettingPage* setting = settingOnPage(state.Page)) {
            layer.push_back({4, kLcdLineY[1], std::string(setting->title)});
            layer.push_back(pageValue(state, *setting));
        }
    }
    std::erase_if(layer, [](const LcdText& t) { return t.text.empty(); });
    return layer;
}

}  // namespace sekvar
