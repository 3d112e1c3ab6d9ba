#pragma once

#include "automation/SimulatorState.h"

#include <string>

namespace sekvar {

// Why the right answer to a question asked in `asked` is right, in Polish,
// for the review of a wrong answer: the rule that switches next, its
// condition in words, and the delay counted to the switching (the ticks until
// the condition holds, then the rule's counter up to its setting). When
// nothing will switch, why not: manual operation, the internal block, or no
// rule whose condition comes to hold.
std::string answerReason(const SimulatorState& asked);

}  // namespace sekvar
