#pragma once

#include "SettingTexts.h"
#include "SimulatorState.h"
#include "TickLength.h"

#include <array>
#include <string_view>

namespace sekvar {

// A delay the keys set: 0..kDelayMaxMs, a key press one step of kDelayStepMs.
inline constexpr SimulatorState::Number kDelayStepMs = 100;
inline constexpr SimulatorState::Number kDelayMaxMs = 10000;
// The longest delay the keys set, in ticks.
inline constexpr SimulatorState::Number kLongestDelayTicks = kDelayMaxMs / kTickMs;

enum class SettingKind {
    Delay,   // 0..kDelayMaxMs in steps of kDelayStepMs, shown as its number
    Option,  // set or cleared, shown as one of two texts
};

// One settings page of the front panel: the setting it shows and the keys
// change, where that setting lives in the state, and its words.
struct SettingPage {
    int page;  // 1..7
    SettingKind kind;
    std::string_view name;                                      // the setting in words: "zwłoka zaniku napięcia"
    std::string_view title;                                     // the page's title, one full LCD line of 20 characters
    SimulatorState::Number SimulatorState::*delayMs = nullptr;  // a delay's value
    bool SimulatorState::*option = nullptr;                     // whether an option is set
    SimulatorState::Text SimulatorState::*text = nullptr;       // the text the LCD shows of the value
    std::string_view onText = {};                               // an option's text while set
    std::string_view offText = {};                              // an option's text while cleared, and before any key
};

// Pages 1..7, in order.
inline constexpr std::array<SettingPage, 7> kSettingPages = {{
    {.page = 1,
     .kind = SettingKind::Delay,
     .name = "zwłoka zaniku napięcia",
     .title = "    Top. zaniku U   ",
     .delayMs = &SimulatorState::LossDelayMs,
     .text = &SimulatorState::LossDelayText},
    {.page = 2,
     .kind = SettingKind::Delay,
     .name = "zwłoka powrotu napięcia",
     .title = "    Top. powrotu U  ",
     .delayMs = &SimulatorState::ReturnDelayMs,
     .text = &SimulatorState::ReturnDelayText},
    {.page = 3,
     .kind = SettingKind::Delay,
     .name = "zwłoka otwarcia",
     .title = " Top. rozruchu wył. ",
     .delayMs = &SimulatorState::OpenDelayMs,
     .text = &SimulatorState::OpenDelayText},
    {.page = 4,
     .kind = SettingKind::Delay,
     .name = "zwłoka zamknięcia",
     .title = " Top. rozruchu zał. ",
     .delayMs = &SimulatorState::CloseDelayMs,
     .text = &SimulatorState::CloseDelayText},
    {.page = 5,
     .kind = SettingKind::Option,
     .name = "blokada wewnętrzna",
     .title = "Blokowanie automatu ",
     .option = &SimulatorState::InternalBlock,
     .text = &SimulatorState::InternalBlockText,
     .onText = texts::InternalBlockOn,
     .offText = texts::InternalBlockOff},
    {.page = 6,
     .kind = SettingKind::Option,
     .name = "blokada cykli powrotnych",
     .title = "Bl. cykli powrotnych",
     .option = &SimulatorState::ReturnCyclesBlocked,
     .text = &SimulatorState::ReturnBlockText,
     .onText = texts::ReturnBlockOn,
     .offText = texts::ReturnBlockOff},
    {.page = 7,
     .kind = SettingKind::Option,
     .name = "zasilanie z UPS",
     .title = "  Zasilanie z UPS   ",
     .option = &SimulatorState::UpsSupply,
     .text = &SimulatorState::UpsText,
     .onText = texts::UpsOn,
     .offText = texts::UpsOff},
}};

inline constexpr int kLastSettingPage = static_cast<int>(kSettingPages.size());

// The setting page `page` shows, or nullptr for page 0 (the small mimic) and
// any number that is no page.
constexpr const SettingPage* settingOnPage(int page)
{
    return page >= 1 && page <= kLastSettingPage ? &kSettingPages[static_cast<std::size_t>(page - 1)] : nullptr;
}

}  // namespace sekvar
