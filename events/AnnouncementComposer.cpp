#include "AnnouncementComposer.h"

#include "RuleCondition.h"
#include "automation/SettingPages.h"
#include "automation/Switchboard.h"
#include "controls/OperatorSwitches.h"

#include <string_view>
#include <utility>

namespace sekvar {

namespace {

// The display pads its titles to the line and frames the options' texts in
// angle brackets; a voice reads neither.
std::string spoken(std::string_view shown)
{
    // Brackets go first, so that blanks just inside them are trimmed too: " < ON > " becomes "  ON
    // ", then first = 2, last = 3 and the length 3 - 2 + 1 = 2 gives "ON".
    std::string text;
    for (char c : shown) {
        if (c != '<' && c != '>')
            text += c;
    }
    const auto first = text.find_first_not_of(' ');
    // Text of nothing but blanks and brackets ends here; substr from npos would throw.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A settings page's setting as its title and value: "Top. powrotu U, 100 ms".
std::string settingInWords(const SettingPage& page, const SimulatorState& s)
{
    // The page holds pointers to members of the state, and its kind decides which of the two is
    // followed.
    const std::string value = page.kind == SettingKind::Delay ? std::to_string(s.*page.delayMs) + " ms"
                                                              : spoken(s.*page.option ? page.onText : page.offText);
    return spoken(page.title) + ", " + value;
}

// The page now shown: "Strona 2: Top. powrotu U, 100 ms", "Strona 0: schemat".
std::string pageInWords(const SimulatorState& s)
{
    // A null page means that no setting belongs to this number, which is then read as the
    // schematic.
    const SettingPage* page = settingOnPage(s.Page);
    return "Strona " + std::to_string(s.Page) + ": " + (page ? settingInWords(*page, s) : "schemat");
}

// The setting of the page shown, if a key changed its value.
const SettingPage* changedSetting(const SimulatorState& before, const SimulatorState& after)
{
    const SettingPage* page = settingOnPage(after.Page);
    // After a page change the values belong to different settings; pageInWords already reads out
    // the new page's value, so a click never tells both.
    if (!page || before.Page != after.Page)
        return nullptr;
    const bool changed = page->kind == SettingKind::Delay ? before.*page->delayMs != after.*page->delayMs
                                                          : before.*page->option != after.*page->option;
    return changed ? page : nullptr;
}

// The supplies whose VoltageSeen turned to `seen` in the tick, as one list.
std::vector<std::string> suppliesTurned(const TickEvent& event, bool seen)
{
    std::vector<std::string> names;
    for (int k = 1; k <= kSupplies; ++k) {
        // Only the turn within this tick counts: a supply that stays lost is not named again.
        if (event.before.VoltageSeen[k] != seen && event.after.VoltageSeen[k] == seen)
            names.push_back(supplyName(k));
    }
    return names;
}

std::string breakerSwitched(int j, bool closed) { return breakerName(j) + (closed ? " załączony" : " wyłączony"); }

// What the next tick should find for the automat, judged from the mode and the block alone.
bool automatExpected(const SimulatorState& s) { return s.AutoMode && !s.InternalBlock; }

}  // namespace

std::string joinedSentences(const std::vector<std::string>& sentences)
{
    std::string text;
    for (const std::string& sentence : sentences) {
        if (!text.empty())
            text += ' ';
        text += sentence;
        // A sentence that brings its own full stop keeps just that one.
        if (!sentence.ends_with('.'))
            text += '.';
    }
    return text;
}

AnnouncementComposer::AnnouncementComposer(Sink announce)
    : m_announce(std::move(announce))
{}

void AnnouncementComposer::resume(const SimulatorState& state)
{
    // Without this, the first tick after joining a run with an active automat would announce it as
    // a change.
    m_automatExpected = state.AutomatActive;
    m_acted.clear();
}

void AnnouncementComposer::announce(long long tick, bool click, const std::vector<std::string>& sentences)
{
    // The sink may be empty, and calling an empty std::function throws.
    if (!sentences.empty() && m_announce)
        m_announce(Announcement{tick, click, joinedSentences(sentences)});
}

void AnnouncementComposer::clicked(const ClickEvent& event)
{
    const SimulatorState& before = event.before;
    const SimulatorState& after = event.after;
    std::vector<std::string> sentences;

    // Null when the control is not an operator's switch. Asking for the state the breaker already
    // has is no refusal and says nothing.
    const OperatorSwitch* asked = operatorSwitchNamed(event.control);
    if (asked && asked->what == Switched::Breaker && before.AutomatActive
        && before.BreakerClosed[asked->index] != asked->on)
        sentences.push_back(breakerName(asked->index) + " bez zmian: automat aktywny");
    for (int j = 1; j <= kBreakers; ++j) {
        if (before.BreakerClosed[j] != after.BreakerClosed[j])
            sentences.push_back(breakerSwitched(j, after.BreakerClosed[j]) + " ręcznie");
    }
    for (int k = 1; k <= kSupplies; ++k) {
        if (before.SupplyOn[k] != after.SupplyOn[k])
            sentences.push_back(supplyName(k) + (after.SupplyOn[k] ? " załączone" : " wyłączone"));
    }
    if (before.AutoMode != after.AutoMode) {
        sentences.push_back(after.AutoMode ? "Praca automatyczna" : "Praca ręczna");
        // Told here because the expectation below becomes false with the block set, so a tick that
        // finds the automat inactive stays silent.
        if (after.AutoMode && after.InternalBlock)
            sentences.push_back("Automat zablokowany");
    }
    if (before.Page != after.Page)
        sentences.push_back(pageInWords(after));
    if (const SettingPage* setting = changedSetting(before, after))
        sentences.push_back(settingInWords(*setting, after));

    // The mode and the internal block said, the automat follows them at the next tick.
    if (before.AutoMode != after.AutoMode || before.InternalBlock != after.InternalBlock)
        m_automatExpected = automatExpected(after);
    announce(event.tick, true, sentences);
}

void AnnouncementComposer::ruleActed(const RuleActedEvent& event) { m_acted.push_back(event.rule); }

void AnnouncementComposer::ticked(const TickEvent& event)
{
    std::vector<std::string> sentences;
    if (const auto lost = suppliesTurned(event, false); !lost.empty())
        sentences.push_back("Zanik " + listedInWords(lost));
    if (const auto back = suppliesTurned(event, true); !back.empty())
        sentences.push_back("Powrót " + listedInWords(back));
    // Compared with the expectation, not with event.before: if a click set automatic mode without
    // a block, an active automat is no news, but an inactive one is told as blocked.
    if (event.after.AutomatActive != m_automatExpected)
        sentences.push_back(event.after.AutomatActive ? "Automat odblokowany" : "Automat zablokowany");
    m_automatExpected = event.after.AutomatActive;
    // In the order the rules acted, worded from each rule's target and direction rather than from
    // the breaker states.
    for (int rule : m_acted) {
        const TransferRule& acted = transferRule(rule);
        sentences.push_back(breakerSwitched(acted.target, acted.closes) + " przez automat (reguła "
                            + std::to_string(rule) + ")");
    }
    // Emptied even if nothing is announced, or the next tick would tell these rules again.
    m_acted.clear();
    announce(event.tick, false, sentences);
}

}  // namespace sekvar
