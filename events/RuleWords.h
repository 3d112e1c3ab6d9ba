#pragma once

#include "automation/Switchboard.h"  // supplyName and breakerName

#include <string>

namespace sekvar {

// A transfer rule in Polish words, read from its condition in the rule table:
// "reguła 19: otwarcie W1 - brak U1, U2 i U3 obecne, W4 i W5 otwarte".
// The voltages it requires absent come first, then those it requires present,
// the UPS supply, and the other breakers it requires closed and open (its own
// breaker's state goes without saying: the action changes it).
std::string ruleInWords(int rule);

}  // namespace sekvar
