// The exercise monitor's questions: asked after their tick and its faults,
// the answer fixed then, from the core run forward; wrong answers and
// questions left open cost their points.

#include "MonitorRun.h"

#include "insight/NextSwitching.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace sekvar {
namespace {

using namespace monitor_test;

// ---- Questions ----

// A typical sequence from its settled start: the supplies switched by the
// exercise's faults at tick 2, and the three questions asked then.
struct SequenceCase {
    const char* name;
    const char* suppliesBefore;
    const char* closedBefore;
    const char* suppliesAfter;
    bool returnCyclesBlocked;
    bool ups;
    const char* breaker;  // the right answers
    const char* rule;
    const char* ms;
};

const SequenceCase kSequences[] = {
    {"LossOfU1", "111", "123", "011", false, false, "W1", "19", "300"},
    {"ReturnOfU1", "011", "234", "111", false, false, "W4", "33", "300"},
    {"ReturnOfU1WithReturnCyclesBlocked", "011", "234", "111", true, false, "brak", "brak", "brak"},
    {"LossOfU2", "111", "123", "101", false, false, "W2", "24", "200"},
    {"ReturnOfU2", "101", "134", "111", false, false, "W4", "33", "300"},
    {"LossOfU3", "111", "123", "110", false, false, "W3", "29", "300"},
    {"ReturnOfU3", "110", "125", "111", false, false, "W5", "36", "300"},
    {"LossOfU1AndU2", "111", "123", "001", false, false, "W1", "20", "300"},
    {"LossOfU2AndU3", "111", "123", "100", false, false, "W2", "26", "300"},
    {"TotalLossWithUps", "111", "123", "000", false, true, "W1", "23", "300"},
    {"TotalLossWithoutUps", "111", "123", "000", false, false, "brak", "brak", "brak"},
    {"LossOfU2WhileU1Lost", "011", "234", "001", false, false, "W4", "34", "300"},
    {"SteadyNormalOperation", "111", "123", "111", false, false, "brak", "brak", "brak"},
};

constexpr long long kAskedAt = 2;

Exercise sequenceExercise(const SequenceCase& c)
{
    Exercise e = exercise(100);
    for (int k = 1; k <= kSupplies; ++k) {
        if (c.suppliesBefore[k - 1] != c.suppliesAfter[k - 1]) {
            const FaultKind kind = c.suppliesAfter[k - 1] == '1' ? FaultKind::Return : FaultKind::Loss;
            e.faults.push_back(Fault{kind, k, kAskedAt});
        }
    }
    e.predictions = {{Prediction::Ask::Breaker, kAskedAt, 0, 10},
                     {Prediction::Ask::Rule, kAskedAt, 0, 10},
                     {Prediction::Ask::Ms, kAskedAt, 0, 10}};
    return e;
}

SimulatorState sequenceStart(const SequenceCase& c)
{
    SimulatorState s = test::prepared(c.suppliesBefore, c.closedBefore);
    s.ReturnCyclesBlocked = c.returnCyclesBlocked;
    s.UpsSupply = c.ups;
    s.OpenDelayMs = 300;
    s.CloseDelayMs = 200;
    return s;
}

class Questions : public testing::TestWithParam<SequenceCase> {};

TEST_P(Questions, AreRightAsTheCoreRunsForward)
{
    const SequenceCase& c = GetParam();
    ExerciseRun run(sequenceExercise(c), sequenceStart(c));
    run.tick(kAskedAt);
    const std::optional<NextSwitching> next = nextSwitching(run.state());
    ASSERT_EQ(next.has_value(), std::string(c.breaker) != "brak") << nextSwitchingText(next);
    for (const char* right : {c.breaker, c.rule, c.ms}) {
        ASSERT_NE(run.monitor.question(), nullptr);
        EXPECT_EQ(run.monitor.rightAnswer(), right);
        EXPECT_EQ(run.monitor.answer(right), true);
    }
    EXPECT_EQ(run.monitor.question(), nullptr);
    EXPECT_EQ(run.monitor.score(), 100);
    if (next) {
        EXPECT_EQ(std::string(c.breaker), "W" + std::to_string(next->breaker));
        EXPECT_EQ(std::string(c.rule), std::to_string(next->rule));
        EXPECT_EQ(std::string(c.ms), std::to_string(next->ms()));
    }
}

// Every other answer is wrong, costs the question's points and is marked.
TEST_P(Questions, WrongAnswersCost)
{
    const SequenceCase& c = GetParam();
    ExerciseRun run(sequenceExercise(c), sequenceStart(c));
    run.tick(kAskedAt);
    const bool none = std::string(c.breaker) == "brak";
    for (const char* wrong : {none ? "W1" : "brak", none ? "7" : "43", none ? "300" : "99999"})
        EXPECT_EQ(run.monitor.answer(wrong), false) << wrong;
    EXPECT_EQ(run.monitor.score(), 70);
    for (const ExerciseEntry& answer : entriesOf(run.monitor, Kind::Answer)) {
        EXPECT_TRUE(answer.mistake);
        EXPECT_EQ(answer.points, 10);
        EXPECT_EQ(answer.tick, kAskedAt);
    }
}

INSTANTIATE_TEST_SUITE_P(ExerciseMonitor, Questions, testing::ValuesIn(kSequences), test::caseName);

struct AnswerCase {
    const char* name;
    Prediction::Ask ask;
    long long toleranceMs;
    const char* answer;
    bool right;
};

// Loss of U2: W2 opened by rule 24 in 200 ms.
const AnswerCase kAnswerCases[] = {
    {"BreakerInLowerCase", Prediction::Ask::Breaker, 0, " w2 ", true},
    {"OtherBreaker", Prediction::Ask::Breaker, 0, "W4", false},
    {"BreakerAsNumber", Prediction::Ask::Breaker, 0, "2", false},
    {"Rule", Prediction::Ask::Rule, 0, "24", true},
    {"NeighbouringRule", Prediction::Ask::Rule, 0, "25", false},
    {"MsExact", Prediction::Ask::Ms, 0, "200", true},
    {"MsOffWithoutTolerance", Prediction::Ask::Ms, 0, "300", false},
    {"MsAtTheLowerTolerance", Prediction::Ask::Ms, 100, "100", true},
    {"MsAtTheUpperTolerance", Prediction::Ask::Ms, 100, "300", true},
    {"MsBeyondTheTolerance", Prediction::Ask::Ms, 100, "301", false},
    {"MsNone", Prediction::Ask::Ms, 100, "brak", false},
    {"MsNotANumber", Prediction::Ask::Ms, 100, "200ms", false},
};

class Answers : public testing::TestWithParam<AnswerCase> {};

TEST_P(Answers, AreCheckedAsAsked)
{
    const AnswerCase& c = GetParam();
    Exercise e = exercise(100);
    e.faults = {loss(2, 3)};
    e.predictions = {{c.ask, 3, c.toleranceMs, 25}};
    SimulatorState start = sequenceStart(kSequences[0]);
    ExerciseRun run(e, start);
    run.tick(3);
    EXPECT_EQ(run.monitor.answer(c.answer), c.right);
    EXPECT_EQ(run.monitor.score(), c.right ? 100 : 75);
    EXPECT_EQ(run.monitor.answer(c.answer), std::nullopt) << "answered once";
}

INSTANTIATE_TEST_SUITE_P(ExerciseMonitor, Answers, testing::ValuesIn(kAnswerCases), test::caseName);

TEST(ExerciseMonitor, AsksOnlyAtTheQuestionsTick)
{
    Exercise e = exercise(100);
    e.faults = {loss(2, 3)};
    e.predictions = {{Prediction::Ask::Breaker, 3, 0, 25}};
    ExerciseRun run(e, sequenceStart(kSequences[0]));
    run.tick(2);
    EXPECT_EQ(run.monitor.question(), nullptr);
    EXPECT_EQ(run.monitor.answer("W2"), std::nullopt);
    EXPECT_EQ(run.monitor.rightAnswer(), "");
    run.tick();
    ASSERT_NE(run.monitor.question(), nullptr);
    EXPECT_EQ(run.monitor.answer("W2"), true);
    EXPECT_EQ(entriesOf(run.monitor, Kind::Answer),
              (std::vector<ExerciseEntry>{
                  {Kind::Answer, 3, "pytanie: który wyłącznik przełączy automat; odpowiedź W2; poprawna W2"}}));
}

// A tick played past an open question answers it wrongly; questions the
// exercise never reaches cost nothing.
TEST(ExerciseMonitor, CountsAQuestionLeftOpenAsWrong)
{
    Exercise e = exercise(10);
    e.faults = {loss(2, 3)};
    e.predictions = {{Prediction::Ask::Ms, 3, 100, 25}, {Prediction::Ask::Rule, 10, 0, 30}};
    ExerciseRun run(e, sequenceStart(kSequences[0]));
    run.tick(4);
    std::vector<ExerciseEntry> answers = entriesOf(run.monitor, Kind::Answer);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NE(answers[0].why, "");  // told as for a wrong answer (ReviewTest)
    answers[0].why.clear();
    EXPECT_EQ(answers, (std::vector<ExerciseEntry>{
                           {Kind::Answer, 3,
                            "pytanie: za ile ms automat przełączy wyłącznik; bez odpowiedzi; poprawna 200 (±100 ms)",
                            25, true}}));
    run.tickTo(10);
    EXPECT_TRUE(run.monitor.over());
    EXPECT_EQ(run.monitor.question(), nullptr);
    EXPECT_EQ(run.monitor.score(), 75);
}

// A question is asked once its tick and every fault due then have acted, and
// its right answer is fixed then: U1 and U2 lost at tick 2, the rule that
// opens W1 is 20 (19 were U2 still there), and a click while the question
// waits changes nothing of it.
TEST(ExerciseMonitor, AsksAfterTheFaultsOfItsTickAndFixesTheAnswerThen)
{
    Exercise e = exercise(100);
    e.faults = {loss(1, 2), loss(2, 2)};
    e.predictions = {{Prediction::Ask::Rule, 2, 0, 10}, {Prediction::Ask::Breaker, 2, 0, 10}};
    ExerciseRun run(e, sequenceStart(kSequences[0]), false);
    run.tick(2);
    EXPECT_EQ(run.monitor.question(), nullptr) << "before the faults";
    run.click("Button12");
    EXPECT_EQ(run.monitor.question(), nullptr) << "between the faults";
    EXPECT_EQ(run.monitor.answer("19"), std::nullopt);
    run.click("Button14");
    ASSERT_NE(run.monitor.question(), nullptr) << "after the faults";
    EXPECT_EQ(run.monitor.rightAnswer(), "20");
    run.click("Button17");  // manual operation: the automat would now switch nothing
    EXPECT_EQ(run.monitor.rightAnswer(), "20");
    EXPECT_EQ(run.monitor.answer("20"), true);
    EXPECT_EQ(run.monitor.rightAnswer(), "W1");
    EXPECT_EQ(run.monitor.answer("brak"), false);
    EXPECT_EQ(run.monitor.score(), 90);
}

// A question whose faults were never clicked is never asked: the session
// does not follow the exercise, and the question costs nothing.
TEST(ExerciseMonitor, DoesNotAskBeforeAMissedFault)
{
    Exercise e = exercise(100);
    e.faults = {loss(2, 2)};
    e.predictions = {{Prediction::Ask::Breaker, 2, 0, 10}};
    ExerciseRun run(e, sequenceStart(kSequences[0]), false);
    run.tick(2);
    EXPECT_EQ(run.monitor.question(), nullptr);
    run.tick();
    EXPECT_TRUE(run.monitor.sessionProblem().has_value());
    EXPECT_TRUE(entriesOf(run.monitor, Kind::Answer).empty());
}

}  // namespace
}  // namespace sekvar
