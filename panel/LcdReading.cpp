#include "LcdReading.h"

#include "automation/SettingPages.h"

#include <cstring>
#include <string_view>

namespace sekvar {

namespace {

constexpr std::string_view kSettingsWord = "Nastawy";

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// An option's text without the angle brackets that frame it on the LCD.
std::string_view unframed(std::string_view text)
{
    if (text.size() >= 2 && text.front() == '<' && text.back() == '>')
        text = text.substr(1, text.size() - 2);
    return text;
}

// Sentences joined so that each ends with exactly one full stop: a title that
// ends in an abbreviation ("Top. rozruchu wył.") brings its own.
void appendSentence(std::string& out, std::string_view sentence)
{
    if (sentence.empty())
        return;
    if (!out.empty())
        out.append(out.back() == '.' ? " " : ". ");
    out.append(sentence);
}

std::string settingsPage(const SimulatorState& s, const SettingPage& setting)
{
    std::string words;
    appendSentence(words, kSettingsWord);
    appendSentence(words, trimmed(setting.title));
    const std::string& value = s.*setting.text;
    if (value.empty())
        return words;  // not drawn before its default is given
    if (setting.kind == SettingKind::Delay)
        appendSentence(words, value + " ms");
    else
        appendSentence(words, unframed(value));
    return words;
}

void appendItem(std::string& out, std::string_view item)
{
    if (!out.empty())
        out.append(", ");
    out.append(item);
}

// One symbol of the small mimic: its name ("U1", "W4") and what it shows.
void appendSymbol(std::string& out, char kind, int number, std::string_view shows)
{
    appendItem(out, std::string_view(&kind, 1));
    out.append(std::to_string(number)).append(" ").append(shows);
}

std::string_view supplyWords(const SimulatorState& s, int k)
{
    return s.SupplyOn[k] ? "napięcie obecne" : "brak napięcia";
}
std::string_view breakerWords(const SimulatorState& s, int j) { return s.BreakerClosed[j] ? "załączony" : "wyłączony"; }

std::string mimicPage(const SimulatorState& s)
{
    std::string words;
    for (int k = 1; k <= kSupplies; ++k) {
        appendSymbol(words, 'U', k, supplyWords(s, k));
        appendSymbol(words, 'W', k, breakerWords(s, k));  // the incomer Wk below its supply
    }
    for (int j = kSupplies + 1; j <= kBreakers; ++j)
        appendSymbol(words, 'W', j, breakerWords(s, j));
    if (!s.StatusText.empty())
        appendItem(words, s.StatusText);  // drawn on line 4 while the automat is blocked
    return words;
}

// The text of the state that the page's words read besides the switchboard:
// the setting's value on its page, else the status word.
const std::string& shownText(const SimulatorState& s)
{
    if (const SettingPage* setting = settingOnPage(s.Page))
        return s.*setting->text;
    return s.StatusText;
}

// Flags compared as bytes: inline, where operator== calls memcmp.
template <int N>
bool sameFlags(const Numbered<bool, N>& a, const Numbered<bool, N>& b)
{
    return std::memcmp(a.items.data(), b.items.data(), sizeof a.items) == 0;
}

}  // namespace

std::string lcdSpokenText(const SimulatorState& state)
{
    if (const SettingPage* setting = settingOnPage(state.Page))
        return settingsPage(state, *setting);
    return mimicPage(state);
}

bool LcdWords::readFrom(const SimulatorState& s) const
{
    return m_read && m_page == s.Page && sameFlags(m_supplies, s.SupplyOn) && sameFlags(m_breakers, s.BreakerClosed)
           && m_shown == shownText(s);
}

void LcdWords::follow(const SimulatorState& s)
{
    if (readFrom(s))
        return;
    m_text = lcdSpokenText(s);
    m_read = true;
    m_page = s.Page;
    m_supplies = s.SupplyOn;
    m_breakers = s.BreakerClosed;
    m_shown = shownText(s);
}

}  // namespace sekvar
