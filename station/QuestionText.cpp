#include "QuestionText.h"

#include "ExerciseDock.h"
#include "exercises/Exercise.h"

namespace sekvar {

QString questionText(const Prediction& p)
{
    switch (p.ask) {
    case Prediction::Ask::Breaker:
        return ExerciseDock::tr("Który wyłącznik automat przełączy jako następny?");
    case Prediction::Ask::Rule:
        return ExerciseDock::tr("Która reguła przełączy następny wyłącznik?");
    case Prediction::Ask::Ms:
        if (p.toleranceMs == 0)
            return ExerciseDock::tr("Za ile milisekund automat przełączy następny wyłącznik? (dokładnie)");
        return ExerciseDock::tr("Za ile milisekund automat przełączy następny wyłącznik? (z dokładnością ±%1 ms)")
            .arg(p.toleranceMs);
    }
    return {};
}

}  // namespace sekvar
