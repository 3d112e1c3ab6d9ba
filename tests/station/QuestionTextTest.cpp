#include "station/QuestionText.h"

#include "exercises/Exercise.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace sekvar {
namespace {

struct QuestionCase {
    const char* name;
    Prediction::Ask ask;
    long long toleranceMs;
    const char* text;
};

const QuestionCase kQuestionCases[] = {
    {"breaker", Prediction::Ask::Breaker, 0, "Który wyłącznik automat przełączy jako następny?"},
    {"rule", Prediction::Ask::Rule, 0, "Która reguła przełączy następny wyłącznik?"},
    {"msExactly", Prediction::Ask::Ms, 0, "Za ile milisekund automat przełączy następny wyłącznik? (dokładnie)"},
    {"msWithinATick", Prediction::Ask::Ms, 100,
     "Za ile milisekund automat przełączy następny wyłącznik? (z dokładnością ±100 ms)"},
};

class QuestionText : public testing::TestWithParam<QuestionCase> {};

// A question says what it asks, and a time asked without tolerance is asked
// exactly, never "±0 ms".
TEST_P(QuestionText, SaysWhatItAsksAndHowClosely)
{
    const QuestionCase& c = GetParam();
    Prediction p;
    p.ask = c.ask;
    p.toleranceMs = c.toleranceMs;
    EXPECT_EQ(questionText(p), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(ExerciseDock, QuestionText, testing::ValuesIn(kQuestionCases), test::caseName);

}  // namespace
}  // namespace sekvar
