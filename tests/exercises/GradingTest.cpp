// A session graded without a window (gradedSession, as sekvar-trace
// --exercise grades one): a fault due at the start acts as any other, and
// many faults due at one tick are told apart click by click.

#include "grading/ExerciseGrading.h"

#include "exercises/ExerciseReader.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sekvar {
namespace {

using test::PrintTo;
using Kind = ExerciseEntry::Kind;

ExerciseToGrade exerciseOf(const std::string& body)
{
    auto read = readExercise("sekvar-exercise 1\ntitle Próba\ninstruction Ćwiczenie próbne.\n"
                             "start ready praca-normalna\n"
                             + body);
    if (const auto* refusal = read.refusal()) {
        ADD_FAILURE() << refusal->text();
        return {};
    }
    auto start = readExerciseStart(read->start, "");
    EXPECT_TRUE(start);
    return {*std::move(read), *std::move(start)};
}

// The graded run, or why the session was refused.
using Graded = cli::Result<std::unique_ptr<SessionGrading>>;

std::string repeated(const std::string& line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// ---- A fault at the start ----

// U2 is lost at 0 s or at 100 ms; the automat moves section 2 onto U1 by
// itself. "{due}" in a session stands for the ticks played up to the fault,
// and "{tick}" for its tick: the same session plays against either time.
struct StartFaultCase {
    const char* name;
    const char* session;
    Verdict verdict;      // Running: the session is refused
    const char* problem;  // the refusal, "{tick}" for the fault's tick
};

const StartFaultCase kStartFaultCases[] = {
    {"EmptySession", "", Verdict::Passed, ""},
    {"ClickingIt", "{due}click Button14\n", Verdict::Passed, ""},
    {"ClickingItAndGoingOn", "{due}click Button14\ntick 100\n", Verdict::Passed, ""},
    {"EndingAtItsTickWithAnotherClick", "{due}click Button17\n", Verdict::Failed, ""},
    {"NotClickingIt", "tick 30\n", Verdict::Running,
     "line 1: the session does not follow the exercise: \"Wył. U2\" (Button14) due at tick {tick} was not clicked"},
    {"ClickingItLate", "{due}tick 1\nclick Button14\n", Verdict::Running,
     "the session does not follow the exercise: \"Wył. U2\" (Button14) due at tick {tick} was not clicked"},
};

std::string replaced(std::string text, const std::string& what, const std::string& with)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

Graded gradedWithFaultAt(const std::string& time, long long tick, const std::string& session)
{
    const ExerciseToGrade exercise =
        exerciseOf("time 20 s\nfault loss U2 at " + time + "\ngoal fed 2\ngoal breaker W4 closed\ngoal within 5 s\n");
    const std::string due = tick == 0 ? "" : "tick " + std::to_string(tick) + "\n";
    return gradedSession(exercise, replaced(session, "{due}", due));
}

// What the run told, without its ticks: the fault at 100 ms comes a tick later.
std::vector<std::pair<Kind, std::string>> told(const ExerciseMonitor& monitor)
{
    std::vector<std::pair<Kind, std::string>> entries;
    for (const ExerciseEntry& entry : monitor.entries())
        entries.emplace_back(entry.kind, entry.text);
    return entries;
}

class FaultAtTheStart : public testing::TestWithParam<StartFaultCase> {};

TEST_P(FaultAtTheStart, IsGradedAsAFaultAtAnyOtherTick)
{
    const StartFaultCase& c = GetParam();
    const Graded atStart = gradedWithFaultAt("0 s", 0, c.session);
    const Graded later = gradedWithFaultAt("100 ms", 1, c.session);
    if (c.verdict == Verdict::Running) {
        for (const auto& [graded, tick] : {std::pair{&atStart, 0}, std::pair{&later, 1}}) {
            ASSERT_FALSE(*graded) << "at tick " << tick;
            const std::string expected = replaced(c.problem, "{tick}", std::to_string(tick));
            EXPECT_NE(graded->refusal()->text().find(expected), std::string::npos) << graded->refusal()->text();
        }
        return;
    }
    for (const Graded* graded : {&atStart, &later}) {
        ASSERT_TRUE(*graded) << graded->refusal()->text();
    }
    const ExerciseMonitor& first = (*atStart)->monitor();
    const ExerciseMonitor& second = (*later)->monitor();
    EXPECT_EQ(first.verdict(), c.verdict);
    EXPECT_EQ(second.verdict(), c.verdict);
    EXPECT_EQ(first.score(), second.score());
    EXPECT_EQ(told(first), told(second));
    ASSERT_FALSE(first.entries().empty());
    EXPECT_EQ(first.entries().front().tick, 0);
    EXPECT_EQ(std::count_if(first.entries().begin(), first.entries().end(),
                            [](const ExerciseEntry& e) { return e.kind == Kind::Fault; }),
              1);
}

INSTANTIATE_TEST_SUITE_P(Grading, FaultAtTheStart, testing::ValuesIn(kStartFaultCases), test::caseName);

// ---- Many faults due at one tick ----

// A dip of U2 and 1000 flickers of U1, all due at tick 1: 1001 switchings
// then (U2's first), and 1000 or 1 at each of the ticks 2 to 6.
constexpr int kFlickers = 1000;

const ExerciseToGrade& manyFaults()
{
    static const ExerciseToGrade exercise =
        exerciseOf("time 3 s\nfault dip U2 at 100 ms for 200 ms\n"
                   + repeated("fault flicker U1 at 100 ms for 100 ms count 3 every 200 ms\n", kFlickers));
    return exercise;
}

struct ManyFaultsCase {
    const char* name;
    std::string session;
    const char* problem;  // "" for none
    long long actions;    // the trainee's clicks the review tells
};

const std::string kLossesOfU1 = repeated("click Button12\n", kFlickers);

const ManyFaultsCase kManyFaultsCases[] = {
    {"AllLeftToTheGrader", "", "", 0},
    {"AllClickedAtTheirTick", "tick 1\nclick Button14\n" + kLossesOfU1, "", 0},
    {"AllClickedInAnotherOrder", "tick 1\n" + kLossesOfU1 + "click Button14\n", "", 0},
    {"ClickedWithAnotherBetween",
     "tick 1\nclick Button12\nclick Button11\n" + repeated("click Button12\n", kFlickers - 1) + "click Button14\n", "",
     1},
    {"OneClickTooMany", "tick 1\nclick Button14\nclick Button12\n" + kLossesOfU1, "", 1},
    {"ClickedATickEarlyAndLeftThen", kLossesOfU1, "", kFlickers},
    {"OneMissed", "tick 1\nclick Button14\n" + repeated("click Button12\n", kFlickers - 1) + "tick 1\n",
     "line 1002: the session does not follow the exercise: \"Wył. U1\" (Button12) due at tick 1 was not clicked", 0},
    {"OtherSupplyMissed", "tick 1\n" + kLossesOfU1 + "tick 1\n",
     "line 1002: the session does not follow the exercise: \"Wył. U2\" (Button14) due at tick 1 was not clicked", 0},
    {"ClickedATickEarlyAndGoingOn", kLossesOfU1 + "tick 2\n",
     "line 1001: the session does not follow the exercise: \"Wył. U2\" (Button14) due at tick 1 was not clicked",
     kFlickers},
};

class ManyFaults : public testing::TestWithParam<ManyFaultsCase> {};

TEST_P(ManyFaults, AreEachClickedOnceAtTheirTick)
{
    const ManyFaultsCase& c = GetParam();
    const Graded graded = gradedSession(manyFaults(), c.session);
    if (*c.problem) {
        ASSERT_FALSE(graded);
        EXPECT_EQ(graded.refusal()->text(), c.problem);
        return;
    }
    ASSERT_TRUE(graded) << graded.refusal()->text();
    const ExerciseMonitor& monitor = (*graded)->monitor();
    std::vector<long long> faultsAt(8);
    long long actions = 0;
    for (const ExerciseEntry& entry : monitor.entries()) {
        if (entry.kind == Kind::Fault)
            ++faultsAt.at(static_cast<std::size_t>(entry.tick));
        actions += entry.kind == Kind::Action;
    }
    EXPECT_EQ(faultsAt,
              (std::vector<long long>{0, kFlickers + 1, kFlickers, kFlickers + 1, kFlickers, kFlickers, kFlickers, 0}));
    EXPECT_EQ(actions, c.actions);
    EXPECT_EQ(monitor.verdict(), Verdict::Passed);
}

INSTANTIATE_TEST_SUITE_P(Grading, ManyFaults, testing::ValuesIn(kManyFaultsCases), test::caseName);

}  // namespace
}  // namespace sekvar
