// A run heard from the window's events and written back as a scenario plays
// again to the very same window: the writer and the stream fit together.

#include "events/Events.h"
#include "playback/ScenarioPlayer.h"
#include "playback/TraceJson.h"
#include "scenario/ScenarioWriter.h"
#include "window/TForm1.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace sekvar {
namespace {

// Writes what it hears as a scenario.
class ScenarioRecording : public EventListener {
public:
    explicit ScenarioRecording(std::ostream& out)
        : writer(out)
    {}

    void clicked(const ClickEvent& e) override { writer.click(e.control, e.caption); }
    void ruleActed(const RuleActedEvent&) override {}
    void ticked(const TickEvent&) override { writer.tick(); }

    ScenarioWriter writer;
};

// Plays `script` on a fresh window; returns what it printed, the window's JSON at the end.
std::string played(const std::string& script, std::ostream* recording = nullptr)
{
    TForm1 form;
    std::ostringstream out, recorded;
    ScenarioRecording recorder(recorded);
    EventStream::Subscription heard;
    if (recording)
        heard = form.events().subscribe(recorder);
    ScenarioPlayer player(form.simulation(), out, false);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const auto error = player.play(line);
        EXPECT_FALSE(error) << line << ": " << *error;
    }
    recorder.writer.finish();
    if (recording)
        *recording << recorded.str();
    return traceJson(form.simulation(), player.ticks());
}

TEST(RecordedScenario, PlaysAgainToTheSameWindow)
{
    // Settings on pages 1..7, automatic operation, the loss and return of U1
    // and U2, the information pages, and back to manual operation.
    const std::string script = "click BitBtn2\nclick BitBtn1\nclick BitBtn1\nclick BitBtn2\nclick BitBtn1\n"
                               "click BitBtn2\nclick BitBtn2\nclick BitBtn1\nclick BitBtn2\nclick BitBtn2\n"
                               "click BitBtn2\nclick BitBtn1\nclick BitBtn2\ntick 2\n"
                               "click Button11\nclick Button13\nclick Button15\ntick\nclick Button18\ntick 12\n"
                               "click Button12\ntick 7\nclick Button14\ntick 9\nclick Button11\nclick Button13\n"
                               "tick 20\nclick SpeedButton2\nclick SpeedButton1\ntick 3\nclick SpeedButton4\n"
                               "click Button17\ntick\nclick Button6\ntick 4\n";
    std::ostringstream recording;
    const std::string original = played(script, &recording);
    EXPECT_NE(recording.str().find("# \"Zał. U1\"\nclick Button11\n"), std::string::npos) << recording.str();
    EXPECT_NE(recording.str().find("tick 12\n"), std::string::npos) << recording.str();
    EXPECT_EQ(played(recording.str()), original) << recording.str();
}

}  // namespace
}  // namespace sekvar
