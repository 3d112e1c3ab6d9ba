// A session names the state it started from: saved after a ready state, a
// state file or an exercise's start, it replays in a fresh program (the
// instructor's replay) and in sekvar-trace to the same log and state as the
// run it was saved from. A session of the power-on state has no start line,
// as the scenarios written before it had none.

#include "station/Instructor.h"

#include "events/TimelineExport.h"
#include "events/TimelineWriter.h"
#include "playback/ScenarioPlayer.h"
#include "session/ReadyStates.h"
#include "session/ScenarioStart.h"
#include "tests/support/CaseName.h"
#include "window/TForm1.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace sekvar {
namespace {

using Ns = TickPacer::Nanoseconds;

// The device window with the instructor, on a clock of the test's own.
struct Program {
    Ns now = 0;
    TForm1 form;
    Instructor instructor{form.simulation(), form, [this] { return now; }};

    void steps(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            instructor.clock().step();
    }
    void click(const char* control) { ASSERT_FALSE(form.simulation().click(control)); }
};

// What sekvar-trace makes of a scenario: the state at its end and its timeline.
struct Traced {
    SimulatorState state;
    std::string log;
};

Traced traced(const std::string& scenario)
{
    Simulation simulation;
    TimelineWriter timeline;
    EventStream::Subscription heard = simulation.events().subscribe(timeline);
    std::ostringstream out;
    ScenarioPlayer player(simulation, out, false);
    player.setStarted([&](const StartingState& from) { timeline.restart(from.saved.tick, from.label); });
    std::istringstream lines(scenario);
    for (std::string line; std::getline(lines, line);) {
        const auto error = player.play(line);
        EXPECT_FALSE(error) << line << ": " << *error;
    }
    heard.reset();
    return {simulation.state(), timelineText(timeline.entries())};
}

SavedState readyState(const char* file) { return *readStateFileText(sekvar::readyState(file)->text); }

struct StartCase {
    const char* name;
    std::function<void(Program&)> load;
    const char* startLine;  // how the saved session begins after its comment
};

const StartCase kStarts[] = {
    {"PowerOn", [](Program&) {}, "# \"Wył. U1\""},
    {"ReadyState",
     [](Program& p) {
         const SavedState ready = readyState("praca-normalna");
         p.instructor.loadState(ready.state, ready.tick, QStringLiteral("Praca normalna"),
                                readyStart("praca-normalna"));
     },
     "start ready praca-normalna"},
    {"StateFile",
     [](Program& p) {
         const SavedState ready = readyState("tylko-u3");
         p.instructor.loadState(ready.state, ready.tick + 7, QStringLiteral("stan \"nocny\".json"));
     },
     "start state \"stan \\\"nocny\\\".json\" {\"format\": \"sekvar-state\""},
    // Mid-run, with counters running: the whole state goes in the line.
    {"StateTakenMidRun",
     [](Program& p) {
         p.click("Button18");
         p.click("Button11");
         p.steps(3);
         const SimulatorState there = p.form.state();
         p.instructor.loadState(there, p.form.events().ticks(), QStringLiteral("chwila"));
     },
     "start state \"chwila\" {"},
};

class SelfContainedSession : public testing::TestWithParam<StartCase> {};

TEST_P(SelfContainedSession, ReplaysInAFreshProgramAndInSekvarTrace)
{
    Program original;
    GetParam().load(original);
    original.steps(4);
    original.click("Button12");
    original.steps(25);
    original.click("Button18");
    original.steps(30);
    original.click("Button11");
    original.steps(15);
    const std::string session = original.instructor.session().scenario();
    ASSERT_NE(session.find(std::string("\n") + GetParam().startLine), std::string::npos) << session;

    auto read = readScenarioScript(session);
    ASSERT_TRUE(read) << read.refusal()->text();
    Program fresh;
    QSignalSpy finished(&fresh.instructor, &Instructor::replayFinished);
    // Flat out, time would go on at once: it stops where the replay ends.
    QObject::connect(&fresh.instructor, &Instructor::replayFinished, [&] { fresh.instructor.clock().freeze(); });
    fresh.instructor.clock().setFlatOut(true);
    fresh.instructor.clock().run();
    fresh.instructor.play(*std::move(read));
    for (int expiry = 0; expiry < 100 && finished.isEmpty(); ++expiry)
        fresh.instructor.clock().expire();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(fresh.form.state() == original.form.state()) << session;
    EXPECT_EQ(fresh.instructor.logText(), original.instructor.logText()) << session;
    EXPECT_EQ(fresh.form.events().ticks(), original.form.events().ticks());

    const Traced trace = traced(session);
    EXPECT_TRUE(trace.state == original.form.state()) << session;
    EXPECT_EQ(trace.log, original.instructor.logText()) << session;
}

INSTANTIATE_TEST_SUITE_P(Station, SelfContainedSession, testing::ValuesIn(kStarts), test::caseName);

// A start line that names no state it can have stops the replay before
// anything is played, and leaves the run as it was.
TEST(SelfContainedSession, ReplayOfABadStartFailsAndChangesNothing)
{
    Program program;
    program.steps(3);
    const SimulatorState before = program.form.state();
    QSignalSpy failed(&program.instructor, &Instructor::replayFailed);
    ScenarioScript script;
    script.start = ScriptStart{{StartCommand::From::Ready, "", "nie-ma-takiego"}, 2};
    program.instructor.play(script);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString().toStdString(), "line 2: unknown ready state \"nie-ma-takiego\"");
    EXPECT_TRUE(program.form.state() == before);
    EXPECT_EQ(program.form.events().ticks(), 3);
}

}  // namespace
}  // namespace sekvar
