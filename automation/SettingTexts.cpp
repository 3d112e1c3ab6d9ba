#include "SettingTexts.h"

namespace sekvar {

namespace {
void fillIfEmpty(SimulatorState::Text& text, std::string_view value)
{
    if (text.empty())
        text = std::string(value);
}
}  // namespace

void FillSettingDefaults(SimulatorState& state)
{
    fillIfEmpty(state.LossDelayText, "0");
    fillIfEmpty(state.ReturnDelayText, "0");
    fillIfEmpty(state.OpenDelayText, "0");
    fillIfEmpty(state.CloseDelayText, "0");
    fillIfEmpty(state.InternalBlockText, texts::InternalBlockOff);
    fillIfEmpty(state.ReturnBlockText, texts::ReturnBlockOff);
    fillIfEmpty(state.UpsText, texts::UpsOff);
}

}  // namespace sekvar
