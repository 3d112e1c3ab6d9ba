// A session recorded while it is played, written as a scenario and played
// again by sekvar-trace's player on a fresh window, ends in the same state
// and look and tells the same timeline; the recording keeps the clicks, and
// nothing per tick.

#include "session/SessionRecording.h"

#include "events/TimelineExport.h"
#include "events/TimelineWriter.h"
#include "playback/ScenarioPlayer.h"
#include "playback/TraceJson.h"
#include "tests/support/CaseName.h"
#include "window/TForm1.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

namespace sekvar {
namespace {

using test::PrintTo;

// A fresh window with the session's timeline and recording listening from its start.
struct RecordedRun {
    RecordedRun()
        : heard{form.events().subscribe(log), form.events().subscribe(recording)}
    {}

    void play(const std::string& script)
    {
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            const auto error = player.play(line);
            ASSERT_FALSE(error) << line << ": " << *error;
        }
    }

    TForm1 form;
    TimelineWriter log;
    SessionRecording recording;
    std::ostringstream out;
    ScenarioPlayer player{form.simulation(), out, false};
    std::array<EventStream::Subscription, 2> heard;
};

struct SessionCase {
    const char* name;
    std::string script;
};

class RecordedSession : public testing::TestWithParam<SessionCase> {};

TEST_P(RecordedSession, PlaysAgainToTheSameStateLookAndTimeline)
{
    RecordedRun original;
    original.play(GetParam().script);
    const std::string session = original.recording.scenario();

    RecordedRun replayed;
    replayed.play(session);
    EXPECT_EQ(replayed.player.ticks(), original.player.ticks()) << session;
    EXPECT_TRUE(replayed.form.state() == original.form.state()) << session;
    EXPECT_EQ(traceJson(replayed.form.simulation(), replayed.player.ticks()),
              traceJson(original.form.simulation(), original.player.ticks()));
    EXPECT_EQ(timelineText(replayed.log.entries()), timelineText(original.log.entries())) << session;
    // The replay's own recording is the session again, word for word.
    EXPECT_EQ(replayed.recording.scenario(), session);
}

// The recording holds a click per click and nothing per tick, however long the run.
TEST_P(RecordedSession, KeepsTheClicksAndNothingPerTick)
{
    RecordedRun run;
    run.play(GetParam().script);
    std::istringstream lines(GetParam().script);
    std::size_t clicks = 0;
    for (std::string word; lines >> word;)
        if (word == "click" && lines >> word)
            ++clicks;
    EXPECT_EQ(run.recording.clicks().size(), clicks);
    EXPECT_EQ(run.recording.ticks(), run.player.ticks());
}

INSTANTIATE_TEST_SUITE_P(
    Session, RecordedSession,
    testing::Values(
        SessionCase{"NothingPlayed", ""},
        SessionCase{"ClicksAtTickZeroOnly", "click Button11\nclick Button13\nclick Button12\n"},
        SessionCase{"AutomaticLossOfU2",
                    "click Button11\nclick Button13\nclick Button15\nclick Button18\ntick 6\nclick Button14\n"
                    "tick 8\n"},
        SessionCase{"SettingsOnThePagesThenLossAndReturn",
                    "click BitBtn2\nclick BitBtn2\nclick BitBtn1\nclick BitBtn4\nclick BitBtn4\nclick BitBtn2\n"
                    "click BitBtn1\ntick 2\nclick Button11\nclick Button13\nclick Button15\ntick\nclick Button18\n"
                    "tick 12\nclick Button12\ntick 7\nclick Button11\ntick 20\nclick SpeedButton2\n"
                    "click SpeedButton1\ntick 3\nclick SpeedButton4\nclick Button17\ntick\nclick Button6\n"},
        SessionCase{"LongIdleStretchesAroundClicks",
                    "tick 300\nclick Button11\nclick Button13\nclick Button15\nclick Button18\ntick 1000000\n"
                    "tick 150000\nclick Button12\ntick 40\nclick Button11\ntick 5\n"},
        SessionCase{"TotalLossOnTheUps",
                    "click Button11\nclick Button13\nclick Button15\nclick Button18\ntick 3\nclick Button12\n"
                    "click Button14\nclick Button16\ntick 30\nclick Button15\ntick 25\n"}),
    test::caseName);

TEST(SessionRecording, WritesTheRunAsAScenario)
{
    RecordedRun run;
    run.play("tick 3\nclick Button11\nclick Button11\ntick 2\n");
    EXPECT_EQ(run.recording.scenario(),
              "# Sesja symulatora (kliknięcia: 2, takty: 5)\ntick 3\n"
              "# \"Zał. U1\"\nclick Button11\n# \"Zał. U1\"\nclick Button11\ntick 2\nstate\n");
}

// An exercise's hints and answers are written where they came among the
// clicks and ticks; the players skip them, so the session plays the same run.
TEST(SessionRecording, WritesHintsAndAnswersInTheirPlaces)
{
    RecordedRun run;
    run.recording.answer("16");
    run.play("tick 2\n");
    run.recording.hint();
    run.play("click Button11\n");
    run.recording.answer("W4");
    run.recording.hint();
    run.play("click Button13\ntick 3\n");
    run.recording.answer("brak");
    run.play("tick\n");
    const std::string session = run.recording.scenario();
    EXPECT_EQ(session, "# Sesja symulatora (kliknięcia: 2, takty: 6)\nanswer 16\ntick 2\nhint\n"
                       "# \"Zał. U1\"\nclick Button11\nanswer W4\nhint\n# \"Zał. U2\"\nclick Button13\n"
                       "tick 3\nanswer brak\ntick\nstate\n");

    RecordedRun replayed;
    replayed.play(session);
    EXPECT_EQ(replayed.player.ticks(), run.player.ticks());
    EXPECT_TRUE(replayed.form.state() == run.form.state());
    EXPECT_EQ(timelineText(replayed.log.entries()), timelineText(run.log.entries()));
}

// Taken back to a tick, the session forgets the hints and answers after it too.
TEST(SessionRecording, TruncatedForgetsHintsAndAnswersAfterTheTick)
{
    RecordedRun run;
    run.play("click Button11\ntick 2\n");
    run.recording.hint();
    run.play("tick\n");
    run.recording.answer("300");
    run.play("click Button13\ntick\n");
    run.recording.truncate(2);
    EXPECT_EQ(run.recording.scenario(),
              "# Sesja symulatora (kliknięcia: 1, takty: 2)\n# \"Zał. U1\"\nclick Button11\ntick 2\nhint\nstate\n");
    run.recording.restart(0);
    EXPECT_TRUE(run.recording.exerciseInputs().empty());
}

// sekvar-trace's player reads the lines and plays and prints nothing for
// them, neither the state nor the timeline.
TEST(SessionRecording, PlayerSkipsHintsAndAnswers)
{
    TForm1 form;
    std::ostringstream out;
    TimelineWriter timeline(&out);
    const auto heard = form.events().subscribe(timeline);
    ScenarioPlayer player(form.simulation(), out);
    for (const char* line : {"hint", "answer W4", "answer 16", "answer 300", "answer brak"})
        EXPECT_EQ(player.play(line), std::nullopt) << line;
    EXPECT_EQ(player.play("answer W7").value_or(""),
              "bad answer \"W7\": expected W1 to W5, a rule number, ms from 0 to 1000000 or \"brak\"");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(player.ticks(), 0);
    EXPECT_TRUE(timeline.entries().empty());
}

// Started mid-run, a recording counts its ticks from where it started.
TEST(SessionRecording, CountsFromItsStart)
{
    RecordedRun run;
    run.play("tick 10\n");
    run.recording.restart(run.form.events().ticks());
    run.play("tick 2\nclick Button11\ntick\n");
    ASSERT_EQ(run.recording.clicks().size(), 1u);
    EXPECT_EQ(run.recording.clicks()[0].tick, 2);
    EXPECT_EQ(run.recording.ticks(), 3);
}

}  // namespace
}  // namespace sekvar
