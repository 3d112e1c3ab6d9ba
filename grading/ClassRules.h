#pragma once

// The automat's rules across a class: for each rule the exercises asked
// about or the trainees' runs depended on, how many got it right.

#include "ClassGrading.h"

#include <vector>

namespace sekvar {

struct RuleTally {
    int rule = 0;
    int asked = 0;       // questions "by which rule" whose right answer was this rule
    int answered = 0;    // ... answered right
    int runs = 0;        // sessions whose run the automat switched by this rule in
    int runsPassed = 0;  // ... that passed
    bool operator==(const RuleTally&) const = default;
};

// One tally a rule, in the order of the rules' numbers; a rule neither asked
// about nor acting in any run is left out.
std::vector<RuleTally> ruleTallies(const std::vector<GradedSession>& graded);

}  // namespace sekvar
