#pragma once

// What the exercise monitor asks of a state and of an answer: whether a
// section has no supply, whether a goal's condition holds, and whether an
// answer to a question is right.

#include "Exercise.h"
#include "automation/SimulatorState.h"

#include <string_view>

namespace sekvar {

// Section `section` has no supply.
bool unfed(const SimulatorState& s, int section);

bool conditionHolds(const SimulatorState& s, const GoalCondition& c);

// Whether `given` answers `question` whose right answer is `right`
// ("W4", "16", "300", "brak"): the same word in any case, white space
// around it aside, or for a rule or a time a number within the question's
// tolerance of the right one.
bool answerIsRight(const Prediction& question, std::string_view given, std::string_view right);

}  // namespace sekvar
