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

}  // namespace sekvar
