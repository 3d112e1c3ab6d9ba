// The replay of --play, however it ends: played to its end, stopped by the
// instructor (Kontynuuj stąd, a state loaded, an exercise started, another
// scenario opened) or refused at a click. Each way ends it once, with the
// status the program ends with under --quit, the lines it says, and the log
// and the session written as the run stood then: as a fresh replay of the
// part played leaves them.

#include "station/CommandLineReplay.h"
#include "station/Instructor.h"

#include "TestInputs.h"
#include "session/ReadyStates.h"
#include "session/StateFile.h"
#include "tests/support/CaseName.h"
#include "window/TForm1.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace sekvar {
namespace {

using test::script;

std::string fileText(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Eighteen ticks: U1 on at once, U2 after tick 3, U3 after tick 8.
constexpr const char* kScenario = "click Button11\ntick 3\nclick Button13\ntick 5\nclick Button15\ntick 10\n";
// Its first ten ticks.
constexpr const char* kTenTicks = "click Button11\ntick 3\nclick Button13\ntick 5\nclick Button15\ntick 2\n";

// The device window with the instructor, time frozen on the test's clock,
// and the replay of the command line writing into a folder of its own.
struct CommandLine {
    TForm1 form;
    Instructor instructor{form.simulation(), form, [] { return TickPacer::Nanoseconds{0}; }};
    QTemporaryDir folder;
    std::vector<std::string> said;
    int reviewsSaved = 0;
    std::optional<std::string> reviewError;
    CommandLineReplay replay{instructor, "sesja.in",
                             CommandLineReplay::Outputs{folder.filePath(QStringLiteral("log.txt")).toStdString(),
                                                        folder.filePath(QStringLiteral("session.in")).toStdString(),
                                                        [this] {
                                                            ++reviewsSaved;
                                                            return reviewError;
                                                        }},
                             [this](const std::string& line) { said.push_back(line); }};
    QSignalSpy ended{&replay, &CommandLineReplay::ended};

    void step(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            instructor.clock().step();
    }
};

// The log and the session a fresh replay of `scenario` played to its end leaves.
struct Saved {
    std::string log;
    std::string session;
};

Saved savedAfter(const std::string& scenario)
{
    TForm1 form;
    Instructor instructor(form.simulation(), form, [] { return TickPacer::Nanoseconds{0}; });
    bool over = false;
    QObject::connect(&instructor, &Instructor::replayFinished, [&] { over = true; });
    QObject::connect(&instructor, &Instructor::replayFailed, [&] { over = true; });
    instructor.play(script(scenario));
    for (int tick = 0; tick < 100 && !over; ++tick)
        instructor.clock().step();
    EXPECT_TRUE(over);
    return {instructor.logText(), instructor.session().scenario({})};
}

struct EndCase {
    const char* name;
    const char* scenario;
    std::function<void(CommandLine&)> act;
    int status;
    const char* line;    // said on standard error, or nothing
    const char* played;  // the part of the scenario whose run is saved
};

const EndCase kEnds[] = {
    {"Finished", kScenario, [](CommandLine& run) { run.step(18); }, 0, nullptr, kScenario},
    {"ContinuedFromHere", kScenario,
     [](CommandLine& run) {
         run.step(10);
         run.instructor.rewind(4);
         run.instructor.continueFromHere();
     },
     1, "\"sesja.in\": replay stopped at tick 4 of 18: the run went on from a tick shown back (Kontynuuj stąd)",
     "click Button11\ntick 3\nclick Button13\ntick\n"},
    {"ReadyStateLoaded", kScenario,
     [](CommandLine& run) {
         run.step(10);
         const auto ready = readStateFileText(readyState("praca-normalna")->text);
         ASSERT_TRUE(ready);
         const SavedState& saved = *ready;
         run.instructor.loadState(saved.state, saved.tick, QStringLiteral("Praca normalna"));
     },
     1, "\"sesja.in\": replay stopped at tick 10 of 18: a state was loaded", kTenTicks},
    {"ExerciseStarted", kScenario,
     [](CommandLine& run) {
         run.step(10);
         run.instructor.startExercise(test::trialExercise("time 30 s\n"), run.form.state(), 0);
     },
     1, "\"sesja.in\": replay stopped at tick 10 of 18: an exercise was started", kTenTicks},
    {"OtherScenarioOpened", kScenario,
     [](CommandLine& run) {
         run.step(10);
         run.instructor.play(script("click Button17\ntick 2\n"));
         run.step(5);  // the other scenario plays to its end
     },
     1, "\"sesja.in\": replay stopped at tick 10 of 18: another scenario was opened", kTenTicks},
    // Hidden in automatic operation.
    {"ClickRefused", "click Button18\ntick 2\nclick Button8\ntick 5\n", [](CommandLine& run) { run.step(5); }, 2,
     "\"sesja.in\": line 3: control \"Button8\" is hidden", "click Button18\ntick 2\n"},
};

class ReplayEnd : public testing::TestWithParam<EndCase> {
protected:
    CommandLine run;
};

TEST_P(ReplayEnd, EndsOnceWithItsStatusAndTheRunWritten)
{
    ASSERT_TRUE(run.folder.isValid());
    run.replay.play(script(GetParam().scenario));
    EXPECT_TRUE(run.ended.isEmpty());
    GetParam().act(run);
    ASSERT_EQ(run.ended.size(), 1);
    EXPECT_EQ(run.ended.front().front().toInt(), GetParam().status);
    EXPECT_EQ(run.replay.status(), GetParam().status);
    EXPECT_EQ(run.said, GetParam().line ? std::vector<std::string>{GetParam().line} : std::vector<std::string>{});
    const Saved expected = savedAfter(GetParam().played);
    EXPECT_EQ(fileText(run.folder.filePath(QStringLiteral("log.txt"))), expected.log);
    EXPECT_EQ(fileText(run.folder.filePath(QStringLiteral("session.in"))), expected.session);
    EXPECT_EQ(run.reviewsSaved, 1);
}

INSTANTIATE_TEST_SUITE_P(Station, ReplayEnd, testing::ValuesIn(kEnds), test::caseName);

// Nothing to play ends within play(), before any tick.
TEST(CommandLineReplay, AnEmptyScenarioEndsAtOnce)
{
    CommandLine run;
    run.replay.play(script(""));
    ASSERT_EQ(run.ended.size(), 1);
    EXPECT_EQ(run.ended.front().front().toInt(), 0);
    EXPECT_TRUE(run.said.empty());
}

// Every file is tried; each one that fails is told, and makes the status 1
// unless a refused click made it 2.
TEST(CommandLineReplay, AFileNotWrittenIsToldAndFailsTheRun)
{
    const std::string error = "cannot write \"ocena.pdf\": Permission denied";
    CommandLine refused;
    refused.reviewError = error;
    refused.replay.play(script("click Button18\ntick\nclick Button8\n"));
    refused.step(1);
    EXPECT_EQ(refused.replay.status(), 2);
    EXPECT_EQ(refused.said, (std::vector<std::string>{"\"sesja.in\": line 3: control \"Button8\" is hidden", error}));
    EXPECT_FALSE(fileText(refused.folder.filePath(QStringLiteral("log.txt"))).empty());

    CommandLine finished;
    finished.reviewError = error;
    finished.replay.play(script("tick 2\n"));
    finished.step(2);
    EXPECT_EQ(finished.replay.status(), 1);
    EXPECT_EQ(finished.said, std::vector<std::string>{error});
    EXPECT_FALSE(fileText(finished.folder.filePath(QStringLiteral("session.in"))).empty());
}

}  // namespace
}  // namespace sekvar
