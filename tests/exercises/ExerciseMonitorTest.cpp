// The exercise monitor: limits and their breaches, the goal, the deadline
// and the time limit, hints and the score, nothing counted after the end,
// and the exercise's faults told from the trainee's clicks.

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

// ---- Limits ----

// A step of a session: a click, or a number of ticks.
struct Step {
    // Null means that the step plays ticks. A click step leaves the ticks at 0 and lets no time
    // pass, so several clicks in a row fall on the same tick.
    const char* click;
    long long ticks = 0;
};

struct BreachCase {
    const char* name;
    std::vector<Limit> limits;
    std::vector<Step> steps;
    std::vector<ExerciseEntry> breaches;  // every Breach entry, in order
    // Breaches that come about in a tick, such as a section left too long without supply, have no
    // action to mark, so their cases leave this empty.
    std::vector<long long> mistakes;      // the ticks of the actions marked as mistakes
};

// A joining is charged when it comes about, not while it lasts. In the second case W4 joins U1 and
// U2 at tick 2; closing W5 then brings in U3 but adds no breach. Once both couplers have been
// opened, closing W5 at tick 7 joins U2 and U3 afresh and is charged again. In the first case W4
// is closed at tick 5 without cost, because the limit watches W2 alone.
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

// Plays the steps by hand and compares breaches, marked actions and score. The exercise has no
// goal and its limits do not end it, so it must still be running afterwards.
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
    // The expected score comes from the breaches in the table: two at 20 points leave 60.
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
    // With W1 and W2 closed and W3 open, section 3 is without supply from the start. After tick 5
    // it has gone 5 ticks without, which the limit of 5 still allows; tick 6 is the first beyond
    // it.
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
    // The breach costs no points, so the verdict must come from the ending itself: the score stays
    // 100 and the exercise is failed all the same.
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
    // The core plays on after the end, but the entries and the tick count of the monitor must stay
    // as they were at tick 4.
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
    // Zero leaves the limit out. Closing W4 costs these points, which moves the score to either
    // side of the pass score of 60: 30 leaves 70 and passes, 50 leaves 50 and fails.
    int handCost;                      // a limit on W4 switched by hand
    // The click comes after this many ticks and before the next, so a value of 20 is still an
    // event of tick 20.
    std::optional<long long> clickAt;  // W4 closed by hand then
    long long ticksPlayed;
    Verdict verdict;
    // Not looked at in the case that is still running; the same goes for the kind and text of the
    // end.
    long long endTick;
    Kind endKind;
    const char* endText;
};

// The deadline and the time limit end differently. A click at tick 20 still meets a deadline of
// 20, so missing it shows only at tick 21. A time limit of 30 ends the exercise at tick 30 itself.
// A goal reached below the pass score is still entered as reached, although the verdict is failed.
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

// Starts with W2 and W4 open, so section 2 has no supply and closing W4 meets both goal conditions
// at once, the breaker and the fed section.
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
    // The loop plays all its ticks even when the exercise ends sooner. With the deadline at 20 and
    // the click at 30, the monitor is already over when W4 closes, and the end must stay at 21.
    for (long long tick = 0; tick < c.ticksPlayed; ++tick) {
        // An empty optional equals no tick, so those cases are played without a click.
        if (c.clickAt == tick)
            run.click("Button7");
        run.tick();
    }
    EXPECT_EQ(run.monitor.verdict(), c.verdict);
    if (c.verdict == Verdict::Running) {
        // A running exercise has no closing entry, so the checks on the last entry below do not
        // apply to it.
        EXPECT_EQ(run.monitor.ticks(), c.ticksPlayed);
        return;
    }
    const ExerciseEntry& last = run.monitor.entries().back();
    EXPECT_EQ(last.kind, c.endKind);
    EXPECT_EQ(last.tick, c.endTick);
    EXPECT_EQ(last.text, c.endText);
    EXPECT_EQ(run.monitor.ticks(), c.endTick);
    // The goal's tick is reported whenever the run closed with a goal entry, even if the score
    // then failed it; otherwise there is none.
    EXPECT_EQ(run.monitor.goalReached(), c.endKind == Kind::Goal ? std::optional(c.endTick) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(ExerciseMonitor, Endings, testing::ValuesIn(kEndingCases), test::caseName);

// The automat reaches the goal in a tick: section 2 back on U1 through W4
// after U2 is lost at tick 5, at the tick the core closes W4.
TEST(ExerciseMonitor, ReachesTheGoalAtTheTickTheAutomatDoesIt)
{
    // The goal starts out unmet because W4 is open, although section 2 is fed. After the loss both
    // conditions hold again only once the automat has moved the section to W4.
    Exercise e = exercise(100);
    e.faults = {loss(2, 5)};
    e.goal = {goal(GoalCondition::Kind::Fed, 2), goal(GoalCondition::Kind::Breaker, 4, true)};
    SimulatorState start = test::prepared("111", "123");
    start.OpenDelayMs = 300;
    start.CloseDelayMs = 200;
    ExerciseRun run(e, start);
    // Zero stands for not closed yet. Real values are above 5, since the loss is clicked after
    // tick 5.
    long long closedAt = 0;
    // The bound of 100 ticks stops the loop if the goal is not reached, so the checks below fail
    // instead of the test hanging.
    while (!run.monitor.over() && run.exerciseTick() < 100) {
        run.tick();
        if (closedAt == 0 && run.state().BreakerClosed[4])
            closedAt = run.exerciseTick();
    }
    ASSERT_GT(closedAt, 5);
    EXPECT_EQ(run.monitor.goalReached(), closedAt);
    EXPECT_EQ(run.monitor.verdict(), Verdict::Passed);
    // The loss was clicked like any button but must be entered as a fault, and the automat's own
    // switchings must not count as actions of the trainee.
    EXPECT_EQ(entriesOf(run.monitor, Kind::Fault), (std::vector<ExerciseEntry>{{Kind::Fault, 5, "zanik U2"}}));
    EXPECT_TRUE(entriesOf(run.monitor, Kind::Action).empty());
}

// Settings and mode are checked as the front panel holds them.
TEST(ExerciseMonitor, ChecksSettingsAndModeInTheGoal)
{
    Exercise e = exercise(100);
    // All conditions must hold together. The two settings already match at the start, so the mode
    // alone keeps the exercise running until Button18 is clicked after tick 1.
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
    // The costs add up to 120, more than the starting score. The first hint leaves 70, the second
    // 20, and the third stops at 0 instead of −20, while its entry still shows the full 40.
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
    // A score of 0 does not end the exercise; it runs to its time limit and is judged there.
    run.tickTo(30);
    EXPECT_EQ(run.monitor.verdict(), Verdict::Failed);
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

// The loss is due at tick 50, and its click may still come while 50 is the last tick played. Once
// tick 51 has been played without it, the session no longer follows the exercise. A click at 49 or
// 51 does not stand in for it, and the late one does not clear the problem.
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
    // No problem is an empty optional, turned into an empty text to compare with the table.
    EXPECT_EQ(run.monitor.sessionProblem().value_or(""), c.problem);
}

INSTANTIATE_TEST_SUITE_P(ExerciseMonitor, MissedFaults, testing::ValuesIn(kMissedFaultCases), test::caseName);
}  // namespace
}  // namespace sekvar
