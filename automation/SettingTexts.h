#pragma once

#include "SimulatorState.h"

#include <string_view>

namespace sekvar {

// The texts the display shows for the three options and the block status.
namespace texts {
inline constexpr std::string_view InternalBlockOn = "<Zablokowany>";
inline constexpr std::string_view InternalBlockOff = "<Odblokowany>";
inline constexpr std::string_view ReturnBlockOn = "<Zablokowane>";
inline constexpr std::string_view ReturnBlockOff = "<Odblokowane>";
inline constexpr std::string_view UpsOn = "<Zał.>";
inline constexpr std::string_view UpsOff = "<Wył.>";
inline constexpr std::string_view Blocked = "Blokada";
}  // namespace texts

// Gives every setting text that is still empty the text of its starting value:
// "0" for the delays, the "off" text for the options. Texts already set stay.
void fillSettingDefaults(SimulatorState& state);

}  // namespace sekvar
