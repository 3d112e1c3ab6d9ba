#include "SettingTexts.h"

#include "SettingPages.h"

namespace sekvar {

namespace {
void fillIfEmpty(SimulatorState::Text& text, std::string_view value)
{
    if (text.empty())
        text = std::string(value);
}
}  // namespace

void fillSettingDefaults(SimulatorState& state)
{
    for (const SettingPage& setting : kSettingPages)
        fillIfEmpty(state.*setting.text, setting.kind == SettingKind::Delay ? "0" : setting.offText);
}

}  // namespace sekvar
