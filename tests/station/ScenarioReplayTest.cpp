// Scenarios replayed in the window by the instructor: flat out, each example
// ends in sekvar-trace's state and look, and the log and the diagram that
// follow the run tell the example's timeline and draw its diagram; at a pace,
// the clicks come at their ticks, with freeze and step; a click the window
// cannot take stops the replay there, as a state loaded does; and each click
// is shown on its button for a moment, then the window looks as it would
// without the replay.

#include "station/ScenarioReplay.h"
#include "station/Instructor.h"

#include "PlayedRun.h"
#include "TestInputs.h"
#include "diagram/SvgPainter.h"
#include "diagram/TimingDiagram.h"
#include "playback/TraceJson.h"
#include "tests/support/CaseName.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace sekvar {
namespace {

using test::script;

using Ns = TickPacer::Nanoseconds;
constexpr Ns kMs = 1'000'000;

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The device window with the instructor, on the test's own clock.
class ReplayTest : public testing::Test {
protected:
    Ns now = 0;
    TForm1 form;
    Instructor instructor{form.simulation(), form, [this] { return now; }};
    QSignalSpy finished{&instructor, &Instructor::replayFinished};
    QSignalSpy failed{&instructor, &Instructor::replayFailed};

    void expireAt(Ns ms)
    {
        now = ms * kMs;
        instructor.clock().expire();
    }

    QAbstractButton* button(const char* name) { return form.findChild<QAbstractButton*>(QString::fromLatin1(name)); }

    // The clicks the window's listeners heard, as "Button11@3".
    std::vector<std::string> clicksHeard() const
    {
        std::vector<std::string> heard;
        const SessionRecording& session = instructor.session();
        for (const SessionRecording::Click& click : session.clicks())
            heard.push_back(std::string(controlOf(click.input).name) + "@" + std::to_string(click.tick));
        return heard;
    }
};

class ReplayExample : public ReplayTest, public testing::WithParamInterface<const char*> {};

// What the run shows when the replay is over, taken then: flat out, time goes on at once.
struct RunAtTheEnd {
    SimulatorState state;
    std::string json;
    std::string log;
    std::string svg;
};

TEST_P(ReplayExample, FlatOutEndsAsSekvarTraceEnds)
{
    const std::string example = std::string(SEKVAR_EXAMPLES_DIR) + "/" + GetParam();
    auto read = readScenarioFile(example + ".in");
    ASSERT_TRUE(read) << read.refusal()->text();
    std::optional<RunAtTheEnd> end;
    QObject::connect(&instructor, &Instructor::replayFinished, [&] {
        const DiagramRecorder& recorder = instructor.recorder();
        end = RunAtTheEnd{form.state(), traceJson(form.simulation(), form.events().ticks()), instructor.logText(),
                          diagram::timingDiagramSvg(diagram::describeTimingDiagram(recorder.changes(), recorder.ticks(),
                                                                                   recorder.switchings()))};
    });
    instructor.clock().setFlatOut(true);
    instructor.clock().run();
    instructor.play(*std::move(read));
    for (int expiry = 0; expiry < 1000 && !end; ++expiry)
        expireAt(0);
    ASSERT_TRUE(end);
    EXPECT_TRUE(failed.isEmpty());

    test::PlayedRun traced;
    std::ifstream in(example + ".in");
    traced.play(in);
    EXPECT_TRUE(end->state == traced.form.state());
    EXPECT_EQ(end->json, traceJson(traced.form.simulation(), traced.player.ticks()));
    EXPECT_EQ(end->log, fileText(example + ".txt"));
    EXPECT_EQ(end->svg, fileText(example + ".svg"));
}

INSTANTIATE_TEST_SUITE_P(Station, ReplayExample,
                         testing::Values("loss-and-return-of-u1", "loss-of-u2", "total-loss-with-ups"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

// At ×1 a tick comes each 100 ms and the clicks after it; frozen, F10 plays
// one tick and its clicks; once over, the run goes on live.
TEST_F(ReplayTest, ClicksComeAtTheirTicksAtThePace)
{
    instructor.clock().run();
    instructor.play(script("tick 3\nclick Button11\ntick 2\nclick Button13\nclick Button15\n"));
    expireAt(250);
    EXPECT_EQ(form.events().ticks(), 2);
    EXPECT_TRUE(clicksHeard().empty());
    expireAt(300);
    EXPECT_EQ(clicksHeard(), (std::vector<std::string>{"Button11@3"}));
    instructor.clock().freeze();
    expireAt(2000);
    instructor.clock().step();
    EXPECT_EQ(clicksHeard().size(), 1u);
    EXPECT_TRUE(finished.isEmpty());
    instructor.clock().step();
    EXPECT_EQ(clicksHeard(), (std::vector<std::string>{"Button11@3", "Button13@5", "Button15@5"}));
    EXPECT_EQ(finished.size(), 1);
    EXPECT_FALSE(instructor.replay()->playing());
    instructor.clock().run();
    expireAt(2500);
    EXPECT_EQ(form.events().ticks(), 10);
    EXPECT_EQ(clicksHeard().size(), 3u);
}

// Clicks before the first tick play at once, even with time frozen.
TEST_F(ReplayTest, ClicksAtTickZeroPlayAtOnce)
{
    instructor.play(script("click Button11\nclick Button13\ntick\n"));
    EXPECT_EQ(clicksHeard(), (std::vector<std::string>{"Button11@0", "Button13@0"}));
    EXPECT_TRUE(form.state().SupplyOn[1]);
    EXPECT_TRUE(finished.isEmpty());
    instructor.clock().step();
    EXPECT_EQ(finished.size(), 1);
}

// Only playing can tell that a control is hidden: the replay stops at that
// click with sekvar-trace's message, and plays nothing after it.
TEST_F(ReplayTest, HiddenControlStopsTheReplay)
{
    instructor.clock().setFlatOut(true);
    instructor.clock().run();
    instructor.play(script("click Button18\ntick\n# hidden in automatic operation\nclick Button8\ntick 5\n"
                           "click Button11\n"));
    expireAt(0);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.front().front().toString(), QStringLiteral("line 4: control \"Button8\" is hidden"));
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(clicksHeard(), (std::vector<std::string>{"Button18@0"}));
    EXPECT_FALSE(form.state().SupplyOn[1]);
}

// A state loaded while a replay plays ends it there: none of its clicks
// plays on the state loaded.
TEST_F(ReplayTest, LoadingAStateStopsTheReplay)
{
    QSignalSpy stopped{&instructor, &Instructor::replayStopped};
    instructor.play(script("click Button11\ntick 3\nclick Button13\ntick\n"));
    instructor.clock().step();
    instructor.loadState(SimulatorState{}, 50, QStringLiteral("stan.json"));
    ASSERT_EQ(stopped.size(), 1);
    EXPECT_EQ(stopped.front().front().toLongLong(), 1);
    for (int tick = 0; tick < 5; ++tick)
        instructor.clock().step();
    EXPECT_TRUE(clicksHeard().empty());
    EXPECT_FALSE(form.state().SupplyOn[2]);
    EXPECT_TRUE(finished.isEmpty());
}

// Only the last click is shown pressed, for a moment; then, or when the
// replay goes, the window looks as if the clicks had come from the mouse.
TEST_F(ReplayTest, ClickShownPressedForAMoment)
{
    instructor.play(script("click Button11\nclick Button13\ntick\n"));
    ScenarioReplay* replay = instructor.replay();
    EXPECT_FALSE(button("Button11")->isDown());
    EXPECT_TRUE(button("Button13")->isDown());
    EXPECT_EQ(replay->highlighted(), button("Button13"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !button("Button13")->isDown(); }, 10'000));
    EXPECT_EQ(replay->highlighted(), nullptr);

    TForm1 twin;
    twin.simulation().setTimeRunning(false);  // as the replay's, whose time stands still
    for (const char* name : {"Button11", "Button13"})
        twin.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
    EXPECT_EQ(form.grab().toImage(), twin.grab().toImage());

    instructor.play(script("click Button15\n"));
    EXPECT_TRUE(button("Button15")->isDown());
    instructor.play(script(""));  // the last replay goes
    EXPECT_FALSE(button("Button15")->isDown());
}

}  // namespace
}  // namespace sekvar
