#pragma once

#include <QString>

namespace sekvar {

struct Prediction;

// The question an exercise asks the trainee, in the station's language:
// which breaker, which rule, or after how many ms, within the exercise's
// tolerance ("dokładnie" when it has none).
QString questionText(const Prediction& p);

}  // namespace sekvar
