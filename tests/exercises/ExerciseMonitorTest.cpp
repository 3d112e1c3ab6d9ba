// The exercise monitor heard as the window's event stream tells a run: the
// clicks and ticks are played on the bare core (applyClick, Tick) and told
// to the monitor as the window tells them, the exercise's faults clicked at
// their ticks as the station clicks them.

#include "exercises/ExerciseMonitor.h"

#include "automation/Tick.h"
#include "insight/NextSwitching.h"
#include "simulation/Simulation.h"
#include "tests/automation/PreparedState.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace sekvar {

void PrintTo(const ExerciseEntry& e, std::ostream* out)
{
    *out << "{kind " << static_cast<int>(e.kind) << ", tick " << e.tick << ", \"" << e.text << "\", " << e.points
         << " pkt" << (e.mistake ? ", mistake" : "") << (e.why.empty() ? "" : ", why \"" + e.why + "\"") << "}";
}

namespace {

using test::PrintTo;
using Kind = ExerciseEntry::Kind;

// The exercise starts this many ticks into the event stream, as after a loaded state.
constexpr long long kStreamStart = 1000;

std::string captionOf(const std::string& control)
{
    static const std::map<std::string, std::string> captions = {
        {"Button1", "Zał. W1"},  {"Button2", "Wył. W1"},  {"Button3", "Zał. W2"},  {"Button4", "Wył. W2"},
        {"Button5", "Zał. W3"},  {"Button6", "Wył. W3"},  {"Button7", "Zał. W4"},  {"Button8", "Wył. W4"},
        {"Button9", "Zał. W5"},  {"Button10", "Wył. W5"}, {"Button11", "Zał. U1"}, {"Button12", "Wył. U1"},
        {"Button13", "Zał. U2"}, {"Button14", "Wył. U2"}, {"Button15", "Zał. U3"}, {"Button16", "Wył. U3"},
    };
    const auto found = captions.find(control);
    return found == captions.end() ? control : found->second;
}

// A run of an exercise as the station plays it: each click and tick told to
// the monitor, and the exercise's faults clicked at their ticks (after the
// tick, before anything else) unless the session is to miss them.
class ExerciseRun {
public:
    ExerciseRun(Exercise exercise, const SimulatorState& start, bool clickFaults = true)
        : m_state(start)
        , m_clickFaults(clickFaults)
        , monitor(std::move(exercise), kStreamStart, start)
    {
        clickDueFaults();
    }

    void click(const std::string& control)
    {
        const SimulatorState before = m_state;
        ASSERT_TRUE(applyClick(m_state, control)) << control;
        const std::string caption = captionOf(control);
        monitor.clicked(ClickEvent{control, caption, m_tick, before, m_state});
    }

    void tick(long long count = 1)
    {
        for (long long i = 0; i < count; ++i) {
            const SimulatorState before = m_state;
            Tick(m_state);
            ++m_tick;
            monitor.ticked(TickEvent{m_tick, before, m_state});
            clickDueFaults();
        }
    }

    // Plays to exercise tick `tick`.
    void tickTo(long long tick) { this->tick(kStreamStart + tick - m_tick); }

    const SimulatorState& state() const { return m_state; }
    long long exerciseTick() const { return m_tick - kStreamStart; }

private:
    void clickDueFaults()
    {
        if (!m_clickFaults)
            return;
        for (const Fault& fault : monitor.exercise().faults) {
            for (const TimedSwitching& due : expandFault(fault)) {
                if (due.tick == exerciseTick())
                    click("Button" + std::to_string(due.switching.button()));
            }
        }
    }

    SimulatorState m_state;
    long long m_tick = kStreamStart;
    bool m_clickFaults;

public:
    ExerciseMonitor monitor;
};

std::vector<ExerciseEntry> entriesOf(const ExerciseMonitor& monitor, Kind kind)
{
    std::vector<ExerciseEntry> found;
    for (const ExerciseEntry& e : monitor.entries()) {
        if (e.kind == kind)
            found.push_back(e);
    }
    return found;
}

Exercise exercise(long long timeLimit = 600)
{
    Exercise e;
    e.title = "Ćwiczenie";
    e.instruction = "Zrób to.";
    e.timeLimit = timeLimit;
    return e;
}

Limit limit(Limit::Kind kind, int number, long long ticks, int points, bool ends = false)
{
    return Limit{kind, number, ticks, {points, ends}, 0};
}

GoalCondition goal(GoalCondition::Kind kind, int number, bool on = false, std::string setting = {}, long long value = 0)
{
    return GoalCondition{kind, number, on, std::move(setting), value, 0};
}

Fault loss(int supply, long long tick) { return Fault{FaultKind::Loss, supply, tick}; }

// The switchboard working normally by hand: all supplies on, the incomers closed.
SimulatorState manualNormal() { return test::prepared("111", "123", false); }

// ---- Limits ----

// A step of a session: a click, or a number of ticks.
struct Step {
    const char* click;
    long long ticks = 0;
};

struct BreachCase {
    const char* name;
    std::vector<Limit> limits;
    std::vector<Step> steps;
    std::vector<ExerciseEntry> breaches;  // every Breach entry, in order
    std::vector<long long> mistakes;      // the ticks of the actions marked as mistakes
};

const BreachCase kBreachCases[] = {
    {"HandSwitchingOfTheWatchedBreakerOnly",
     {limit(Limit::Kind::Hand, 2, 0, 20)},
     {{nullptr, 3}, {"Button4"}, {nullptr, 2}, {"Button7"}, {"Button3"}},
     {{Kind::Breach, 3, "W2 przełączony ręcznie", 20}, {Kind::Breach, 5, "W2 przełączony ręcznie", 20}},
     {3, 5}},
    {"JoinedEachTimeTheyBecomeJoined",
     {limit(Limit::Kind::Joined, 0, 0, 30)},
     {{nullptr, 2}, {"Button7"}, {"Button9"}, {nullptr, 1}, {"Button8"}, {"Button10"}, {nullptr, 4}, {"Button9"}},
     {{Kind::Breach, 2, "połączone U1 i U2", 30}, {Kind::Breach, 7, "połączone U2 i U3", 30}},
     {2, 7}},
    // With W1 open, W4 joins no supplies; W5 then joins U2 and U3.
    {"JoinedOnlyWhenTwoIncomersMeet",
     {limit(Limit::Kind::Joined, 0, 0, 30)},
     {{"Button2"}, {"Button7"}, {"Button9"}},
     {{Kind::Breach, 0, "połączone U2 i U3", 30}},
     {0}},
    // Section 2 without supply from the click after tick 5: after tick 16 it
    // has gone 11 ticks without, more than 10; once for the stretch, again
    // for the next stretch.
    {"UnfedOncePerStretch",
     {limit(Limit::Kind::Unfed, 2, 10, 15)},
     {{nullptr, 5}, {"Button4"}, {nullptr, 25}, {"Button3"}, {nullptr, 1}, {"Button4"}, {nullptr, 20}},
     {{Kind::Breach, 16, "sekcja 2 bez zasilania dłużej niż 1 s", 15},
      {Kind::Breach, 42, "sekcja 2 bez zasilania dłużej niż 1 s", 15}},
     {}},
    {"UnfedStretchEndedInTime",
     {limit(Limit::Kind::Unfed, 2, 10, 15)},
     {{nullptr, 5}, {"Button4"}, {nullptr, 10}, {"Button3"}, {nullptr, 20}},
     {},
     {}},
    {"UnfedByALossOfSupply",
     {limit(Limit::Kind::Unfed, 3, 5, 10)},
     {{nullptr, 1}, {"Button16"}, {nullptr, 10}},
     {{Kind::Breach, 7, "sekcja 3 bez zasilania dłużej niż 500 ms", 10}},
     {}},
};

class Breaches : public testing::TestWithParam<BreachCase> {};

TEST_P(Breaches, AreChargedAtTheirTicks)
{
    const BreachCase& c = GetParam();
    Exercise e = exercise();
    e.limits = c.limits;
    ExerciseRun run(e, manualNormal());
    for (const Step& step : c.steps) {
        if (step.click)
            run.click(step.click);
        else
            run.tick(step.ticks);
    }
    EXPECT_EQ(entriesOf(run.monitor, Kind::Breach), c.breaches);
    std::vector<long long> mistakes;
    for (const ExerciseEntry& action : entriesOf(run.monitor, Kind::Action)) {
        if (action.mistake)
            mistakes.push_back(action.tick);
    }
    EXPECT_EQ(mistakes, c.mistakes);
    int cost = 0;
    for (const ExerciseEntry& b : c.breaches)
        cost += b.points;
    EXPECT_EQ(run.monitor.score(), 100 - cost);
    EXPECT_FALSE(run.monitor.over());
}

INSTANTIATE_TEST_SUITE_P(ExerciseMonitor, Breaches, testing::ValuesIn(kBreachCases), test::caseName);

// Sections without supply from the start count from tick 0.
TEST(ExerciseMonitor, CountsAStretchWithoutSupplyFromTheStart)
{
    Exercise e = exercise();
    e.limits = {limit(Limit::Kind::Unfed, 3, 5, 10)};
    ExerciseRun run(e, test::prepared("111", "12", false));
    run.tickTo(5);
    EXPECT_TRUE(entriesOf(run.monitor, Kind::Breach).empty());
    run.tick();
    EXPECT_EQ(entriesOf(run.monitor, Kind::Breach),
              (std::vector<ExerciseEntry>{{Kind::Breach, 6, "sekcja 3 bez zasilania dłużej niż 500 ms", 10}}));
}

// A breach that ends the exercise fails it at once, whatever the score, and
// the monitor hears nothing after it.
TEST(ExerciseMonitor, EndsFailedAtABreachThatEndsIt)
{
    Exercise e = exercise(100);
    e.goal = {goal(GoalCondition::Kind::Breaker, 4, true)};
    e.limits = {limit(Limit::Kind::Joined, 0, 0, 0, true)};
    ExerciseRun run(e, manualNormal());
    run.tick(4);
    run.click("Button7");  // closes W4 onto U1 and U2: the goal holds, but the joining ends it first
    EXPECT_EQ(run.monitor.verdict(), Verdict::Failed);
    EXPECT_EQ(run.monitor.score(), 100);
    EXPECT_EQ(run.monitor.goalReached(), std::nullopt);
    ASSERT_FALSE(run.monitor.entries().empty());
    EXPECT_EQ(run.monitor.entries().back().kind, Kind::End);
    EXPECT_EQ(run.monitor.entries().back().tick, 4);
    const std::size_t heard = run.monitor.entries().size();
    run.tick(3);
    run.click("Button8");
    EXPECT_EQ(run.monitor.entries().size(), heard);
    EXPECT_EQ(run.monitor.ticks(), 4);
    EXPECT_EQ(run.monitor.takeHint(), std::nullopt);
}

// ---- The goal, the deadline and the time limit ----

struct EndingCase {
    const char* name;
    bool withGoal;  // goal: W4 closed
    std::optional<long long> deadline;
    long long timeLimit;
    int handCost;                      // a limit on W4 switched by hand
    std::optional<long long> clickAt;  // W4 closed by hand then
    long long ticksPlayed;
    Verdict verdict;
    long long endTick;
    Kind endKind;
    const char* endText;
};

const EndingCase kEndingCases[] = {
    {"GoalReachedByAClick", true, 20, 100, 0, 5, 50, Verdict::Passed, 5, Kind::Goal, "cel osiągnięty"},
    {"GoalReachedAtTheDeadline", true, 20, 100, 0, 20, 50, Verdict::Passed, 20, Kind::Goal, "cel osiągnięty"},
    {"GoalReachedBelowThePassScore", true, 20, 100, 50, 5, 50, Verdict::Failed, 5, Kind::Goal, "cel osiągnięty"},
    {"GoalPastTheDeadline", true, 20, 100, 0, 30, 50, Verdict::Failed, 21, Kind::End, "cel nieosiągnięty w czasie"},
    {"GoalNeverReached", true, std::nullopt, 30, 0, std::nullopt, 50, Verdict::Failed, 30, Kind::End,
     "cel nieosiągnięty w czasie"},
    {"NoGoalAtTheTimeLimit", false, std::nullopt, 30, 30, 5, 50, Verdict::Passed, 30, Kind::End,
     "koniec czasu ćwiczenia"},
    {"NoGoalBelowThePassScore", false, std::nullopt, 30, 50, 5, 50, Verdict::Failed, 30, Kind::End,
     "koniec czasu ćwiczenia"},
    {"StillRunning", true, std::nullopt, 30, 0, std::nullopt, 29, Verdict::Running, 0, Kind::End, ""},
};

class Endings : public testing::TestWithParam<EndingCase> {};

TEST_P(Endings, EndAsTheRulesSay)
{
    const EndingCase& c = GetParam();
    Exercise e = exercise(c.timeLimit);
    if (c.withGoal)
        e.goal = {goal(GoalCondition::Kind::Breaker, 4, true), goal(GoalCondition::Kind::Fed, 2)};
    e.goalDeadline = c.deadline;
    if (c.handCost > 0)
        e.limits = {limit(Limit::Kind::Hand, 4, 0, c.handCost)};
    ExerciseRun run(e, test::prepared("111", "13", false));
    for (long long tick = 0; tick < c.ticksPlayed; ++tick) {
        if (c.clickAt == tick)
            run.click("Button7");
        run.tick();
    }
    EXPECT_EQ(run.monitor.verdict(), c.verdict);
    if (c.verdict == Verdict::Running) {
        EXPECT_EQ(run.monitor.ticks(), c.ticksPlayed);
        return;
    }
    const ExerciseEntry& last = run.monitor.entries().back();
    EXPECT_EQ(last.kind, c.endKind);
    EXPECT_EQ(last.tick, c.endTick);
    EXPECT_EQ(last.text, c.endText);
    EXPECT_EQ(run.monitor.ticks(), c.endTick);
    EXPECT_EQ(run.monitor.goalReached(), c.endKind == Kind::Goal ? std::optional(c.endTick) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(ExerciseMonitor, Endings, testing::ValuesIn(kEndingCases), test::caseName);

// The automat reaches the goal in a tick: section 2 back on U1 through W4
// after U2 is lost at tick 5, at the tick the core closes W4.
TEST(ExerciseMonitor, ReachesTheGoalAtTheTickTheAutomatDoesIt)
{
    Exercise e = exercise(100);
    e.faults = {loss(2, 5)};
    e.goal = {goal(GoalCondition::Kind::Fed, 2), goal(GoalCondition::Kind::Breaker, 4, true)};
    SimulatorState start = test::prepared("111", "123");
    start.OpenDelayMs = 300;
    start.CloseDelayMs = 200;
    ExerciseRun run(e, start);
    long long closedAt = 0;
    while (!run.monitor.over() && run.exerciseTick() < 100) {
        run.tick();
        if (closedAt == 0 && run.state().BreakerClosed[4])
            closedAt = run.exerciseTick();
    }
    ASSERT_GT(closedAt, 5);
    EXPECT_EQ(run.monitor.goalReached(), closedAt);
    EXPECT_EQ(run.monitor.verdict(), Verdict::Passed);
    EXPECT_EQ(entriesOf(run.monitor, Kind::Fault), (std::vector<ExerciseEntry>{{Kind::Fault, 5, "zanik U2"}}));
    EXPECT_TRUE(entriesOf(run.monitor, Kind::Action).empty());
}

// Settings and mode are checked as the front panel holds them.
TEST(ExerciseMonitor, ChecksSettingsAndModeInTheGoal)
{
    Exercise e = exercise(100);
    e.goal = {goal(GoalCondition::Kind::Mode, 0, true), goal(GoalCondition::Kind::Setting, 0, false, "ups", 0),
              goal(GoalCondition::Kind::Setting, 0, false, "loss-delay", 0)};
    ExerciseRun run(e, manualNormal());
    run.tick();
    EXPECT_FALSE(run.monitor.over());
    run.click("Button18");  // Praca automatyczna
    EXPECT_EQ(run.monitor.goalReached(), 1);
}

// ---- Hints and the score ----

TEST(ExerciseMonitor, GivesHintsInOrderAndTheScoreStopsAtZero)
{
    Exercise e = exercise(30);
    e.hints = {{30, "Pierwsza"}, {50, "Druga"}, {40, "Trzecia"}};
    ExerciseRun run(e, manualNormal());
    run.tick(2);
    EXPECT_EQ(run.monitor.takeHint(), "Pierwsza");
    EXPECT_EQ(run.monitor.score(), 70);
    run.tick();
    EXPECT_EQ(run.monitor.takeHint(), "Druga");
    EXPECT_EQ(run.monitor.takeHint(), "Trzecia");
    EXPECT_EQ(run.monitor.takeHint(), std::nullopt);
    EXPECT_EQ(run.monitor.hintsTaken(), 3u);
    EXPECT_EQ(run.monitor.score(), 0);
    EXPECT_EQ(entriesOf(run.monitor, Kind::Hint),
              (std::vector<ExerciseEntry>{
                  {Kind::Hint, 2, "Pierwsza", 30}, {Kind::Hint, 3, "Druga", 50}, {Kind::Hint, 3, "Trzecia", 40}}));
    run.tickTo(30);
    EXPECT_EQ(run.monitor.verdict(), Verdict::Failed);
}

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

// ---- Nothing after the end counts ----

// Section 3 is without supply from the start, so a limit of N ticks on it is
// breached at tick N + 1; a loss of U1 and a question are due at the tick the
// run ends. Past the deadline the run ends failed at that tick before anything
// of it is judged; the time limit ends the run with its tick judged.
struct AfterTheEndCase {
    const char* name;
    std::optional<long long> deadline;  // of a goal never reached; none: no goal
    long long unfedFor;
    long long endTick;
    int score;
};

const AfterTheEndCase kAfterTheEndCases[] = {
    {"BreachAtTheDeadline", 20, 19, 21, 90},
    {"BreachAfterTheDeadline", 20, 20, 21, 100},
    {"BreachAtTheTimeLimit", std::nullopt, 29, 30, 90},
    {"BreachAfterTheTimeLimit", std::nullopt, 30, 30, 100},
};

class AfterTheEnd : public testing::TestWithParam<AfterTheEndCase> {};

TEST_P(AfterTheEnd, NothingCounts)
{
    const AfterTheEndCase& c = GetParam();
    Exercise e = exercise(30);
    if (c.deadline)
        e.goal = {goal(GoalCondition::Kind::Breaker, 4, true)};
    e.goalDeadline = c.deadline;
    e.limits = {limit(Limit::Kind::Unfed, 3, c.unfedFor, 10)};
    e.faults = {loss(1, c.endTick)};
    e.predictions = {{Prediction::Ask::Breaker, c.endTick, 0, 25}};
    ExerciseRun run(e, test::prepared("111", "12", false));
    run.tick(40);
    EXPECT_EQ(run.monitor.verdict(), c.deadline ? Verdict::Failed : Verdict::Passed);
    EXPECT_EQ(run.monitor.ticks(), c.endTick);
    EXPECT_EQ(run.monitor.score(), c.score);
    EXPECT_TRUE(entriesOf(run.monitor, Kind::Fault).empty());
    EXPECT_TRUE(entriesOf(run.monitor, Kind::Answer).empty());
    EXPECT_EQ(run.monitor.entries().back().kind, Kind::End);
}

INSTANTIATE_TEST_SUITE_P(ExerciseMonitor, AfterTheEnd, testing::ValuesIn(kAfterTheEndCases), test::caseName);

// ---- Faults and the trainee's clicks ----

TEST(ExerciseMonitor, TellsFaultClicksFromTheTrainees)
{
    Exercise e = exercise(100);
    e.faults = {Fault{FaultKind::Dip, 2, 5, 300}};
    ExerciseRun run(e, manualNormal(), false);
    run.tick(4);
    run.click("Button14");  // a tick early: the trainee's
    run.click("Button13");
    run.tick();
    run.click("Button14");  // due now: the fault's
    run.click("Button14");  // once only
    run.tick(3);
    run.click("Button13");  // the dip's end, at 8
    run.tick();
    EXPECT_EQ(run.monitor.sessionProblem(), std::nullopt);
    const std::vector<ExerciseEntry> expected = {
        {Kind::Action, 4, "klik \"Wył. U2\""}, {Kind::Action, 4, "klik \"Zał. U2\""}, {Kind::Fault, 5, "zanik U2"},
        {Kind::Action, 5, "klik \"Wył. U2\""}, {Kind::Fault, 8, "powrót U2"},
    };
    EXPECT_EQ(run.monitor.entries(), expected);
}

struct MissedFaultCase {
    const char* name;
    std::optional<long long> clickedAt;  // Button14, or not at all
    long long ticksPlayed;
    const char* problem;  // "" for none
};

const MissedFaultCase kMissedFaultCases[] = {
    {"ClickedInTime", 50, 60, ""},
    {"NotYetDue", std::nullopt, 50, ""},
    {"NotClicked", std::nullopt, 51,
     "the session does not follow the exercise: \"Wył. U2\" (Button14) due at tick 50 was not clicked"},
    {"ClickedEarly", 49, 60,
     "the session does not follow the exercise: \"Wył. U2\" (Button14) due at tick 50 was not clicked"},
    {"ClickedLate", 51, 60,
     "the session does not follow the exercise: \"Wył. U2\" (Button14) due at tick 50 was not clicked"},
};

class MissedFaults : public testing::TestWithParam<MissedFaultCase> {};

TEST_P(MissedFaults, AreTheSessionsProblem)
{
    const MissedFaultCase& c = GetParam();
    Exercise e = exercise(100);
    e.faults = {loss(2, 50)};
    ExerciseRun run(e, manualNormal(), false);
    for (long long tick = 0; tick < c.ticksPlayed; ++tick) {
        if (c.clickedAt == tick)
            run.click("Button14");
        run.tick();
    }
    EXPECT_EQ(run.monitor.sessionProblem().value_or(""), c.problem);
}

INSTANTIATE_TEST_SUITE_P(ExerciseMonitor, MissedFaults, testing::ValuesIn(kMissedFaultCases), test::caseName);

}  // namespace
}  // namespace sekvar
