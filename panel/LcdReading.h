#pragma once

#include "automation/SimulatorState.h"

#include <string>

namespace sekvar {

// The LCD as a person reads it aloud, in reading order, from the state the
// display shows: for a settings page the header's word, the page's title and
// the value ("Nastawy. Top. powrotu U. 100 ms"); for page 0 each column of the
// small mimic, a supply and then its incomer, then the couplers W4 and W5,
// then the status word while it is drawn ("U1 napięcie obecne, W1 załączony,
// ..., W5 wyłączony, Blokada"). The arrows, frame and busbar dashes are left
// out: they only lay the display out. The words of the supplies and breakers
// are those of the window's lamps and symbols.
std::string lcdSpokenText(const SimulatorState& state);

// Words read from the LCD, kept in line with a state: composed again only
// when something lcdSpokenText reads of the state has changed since the
// words were last composed (the page, the supplies and breakers, and the
// text the page shows of its setting or its status word), for the words are
// a function of those alone. Until the first follow() the words are empty.
class LcdWords {
public:
    // Brings the words in line with `state`, as lcdSpokenText(state) gives them.
    void follow(const SimulatorState& state);
    const std::string& text() const { return m_text; }

private:
    bool readFrom(const SimulatorState& state) const;

    std::string m_text;
    bool m_read = false;  // whether m_text has been composed from a state
    SimulatorState::Number m_page = 0;
    Numbered<bool, kSupplies> m_supplies;
    Numbered<bool, kBreakers> m_breakers;
    std::string m_shown;  // the setting's text on its page, else the status word
};

}  // namespace sekvar
