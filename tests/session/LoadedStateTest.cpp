// A loaded state shows at once: the device window looks as the window that
// played its way there, and the station's log and diagram go on from it.

#include "automation/Tick.h"
#include "events/TimelineWriter.h"
#include "playback/ScenarioPlayer.h"
#include "session/ReadyStates.h"
#include "session/StateFile.h"
#include "station/Instructor.h"
#include "station/StationWindow.h"
#include "window/TForm1.h"

#include "tests/support/CaseName.h"
#include "tests/window/FormFixture.h"

#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>

namespace sekvar {
namespace {

std::string scenarioOf(std::string_view file)
{
    std::ifstream in(std::string(SEKVAR_STATES_DIR) + "/" + std::string(file) + ".in");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void play(TForm1& form, const std::string& scenario)
{
    std::ostringstream out;
    ScenarioPlayer player(form.simulation(), out, false);
    std::istringstream lines(scenario);
    for (std::string line; std::getline(lines, line);)
        ASSERT_FALSE(player.play(line)) << line;
}

// Scenarios that end in different looks: every ready state's, one ended on a
// settings page, and one in manual mode with breakers closed by hand.
struct LookCase {
    const char* name;
    std::string scenario;
};

std::vector<LookCase> lookCases()
{
    std::vector<LookCase> cases;
    const char* names[] = {"NormalOperation",   "Section2FromU1ThroughW4",        "Section2FromU3ThroughW5", "OnlyU3",
                           "UpsAfterTotalLoss", "ReturnCyclesBlockedVoltageBack", "InternalBlocking"};
    for (std::size_t i = 0; i < readyStates().size(); ++i)
        cases.push_back({names[i], scenarioOf(readyStates()[i].file)});
    cases.push_back({"OnTheUpsPage",
                     "click Button11\ntick 3\nclick BitBtn4\nclick BitBtn2\nclick BitBtn2\nclick BitBtn2\n"
                     "click BitBtn2\nclick BitBtn2\nclick BitBtn2\nclick BitBtn2\nclick BitBtn1\ntick 2\n"});
    cases.push_back(
        {"ManualWithBreakersByHand", "click Button13\nclick Button3\nclick Button9\ntick 2\nclick Button17\ntick\n"});
    return cases;
}

// What the user sees of the window: a hidden shape's fill is never seen (it
// is set again when the shape shows), so a hidden control is only "hidden".
test::Looks seen(const TForm1& form)
{
    test::Looks looks = test::looksUnder(&form);
    for (auto& [name, look] : looks) {
        if (look.starts_with("hidden"))
            look = "hidden";
    }
    return looks;
}

class LoadedLook : public testing::TestWithParam<LookCase> {};

TEST_P(LoadedLook, IsTheLookOfTheWindowThatPlayedThere)
{
    TForm1 playedForm;
    play(playedForm, GetParam().scenario);
    TForm1 loaded;
    loaded.loadState(playedForm.state(), playedForm.events().ticks());

    EXPECT_EQ(loaded.state(), playedForm.state());  // nothing changed by showing it
    EXPECT_EQ(loaded.events().ticks(), playedForm.events().ticks());
    EXPECT_EQ(seen(loaded), seen(playedForm))
        << "loaded, where it differs from played: "
        << testing::PrintToString(test::changedLooks(seen(playedForm), seen(loaded)));
    EXPECT_EQ(loaded.lcdImage()->texts(), playedForm.lcdImage()->texts());
    EXPECT_EQ(loaded.lcdImage()->spokenText(), playedForm.lcdImage()->spokenText());

    // Both go on alike.
    for (int i = 0; i < 30; ++i) {
        playedForm.Timer1Timer();
        loaded.Timer1Timer();
    }
    EXPECT_EQ(loaded.state(), playedForm.state());
    EXPECT_EQ(seen(loaded), seen(playedForm));
}

INSTANTIATE_TEST_SUITE_P(LoadedState, LoadedLook, testing::ValuesIn(lookCases()), test::caseName);

// A state saved between a click and the next tick shows all it holds at once,
// where the window that played it shows some of it only at that tick: after
// the tick both look alike.
TEST(LoadedState, AStateBetweenAClickAndTheTickLooksAsThatTickShowsIt)
{
    TForm1 playedForm;
    play(playedForm, "click Button11\nclick Button18\ntick 4\nclick Button12\nclick Button17\nclick BitBtn2\n");
    TForm1 loaded;
    loaded.loadState(playedForm.state(), playedForm.events().ticks());
    EXPECT_EQ(loaded.state(), playedForm.state());
    EXPECT_NE(seen(loaded), seen(playedForm));  // the page shown at once, before the tick
    playedForm.Timer1Timer();
    loaded.Timer1Timer();
    EXPECT_EQ(loaded.state(), playedForm.state());
    EXPECT_EQ(seen(loaded), seen(playedForm));
    EXPECT_EQ(loaded.lcdImage()->texts(), playedForm.lcdImage()->texts());
}

// The station follows the run from the loaded tick on.
class LoadedStation : public testing::Test {
protected:
    TickPacer::Nanoseconds now = 0;
    TForm1 form;
    Instructor instructor{form.simulation(), form, [this] { return now; }};
};

TEST_F(LoadedStation, TheLogAndTheDiagramStartAgainAtTheLoadedTick)
{
    play(form, "click Button11\nclick Button18\ntick 12\n");
    ASSERT_GT(instructor.log().entries().size(), 3u);
    TForm1 there;
    play(there, scenarioOf("sekcja-2-z-u1-przez-w4"));
    const long long tick = there.events().ticks();

    instructor.loadState(there.state(), tick, QStringLiteral("sekcja-2-z-u1-przez-w4.json"));
    ASSERT_EQ(instructor.log().entries().size(), 1u);
    EXPECT_EQ(instructor.log().entries()[0].line(), timelineLine(tick, "wczytano stan: sekcja-2-z-u1-przez-w4.json"));
    EXPECT_EQ(instructor.recorder().ticks(), tick);
    ASSERT_EQ(instructor.recorder().changes().size(), 1u);
    EXPECT_EQ(instructor.recorder().changes().front().tick, tick);
    EXPECT_EQ(instructor.recorder().changes().front().sample, timelineSampleOf(there.state()));
    EXPECT_TRUE(instructor.recorder().switchings().empty());

    // U2 comes back: the return cycle closes W2 and opens W4, logged at their ticks after the loaded one.
    play(form, "click Button13\ntick 20\n");
    EXPECT_EQ(instructor.clock().ticks(), tick + 20);
    EXPECT_EQ(instructor.log().entries()[1].tick, tick);
    EXPECT_EQ(instructor.log().entries()[1].kind, TimelineKind::Click);
    ASSERT_FALSE(instructor.recorder().switchings().empty());
    EXPECT_GT(instructor.recorder().switchings().front().tick, tick);
    EXPECT_EQ(instructor.recorder().ticks(), tick + 20);
}

TEST_F(LoadedStation, TheMenuOfReadyStatesLoadsEachFromTheResources)
{
    instructor.openStation();
    StationWindow* station = instructor.station();
    ASSERT_NE(station, nullptr);
    auto* menu = station->findChild<QMenu*>(QStringLiteral("ReadyStatesMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), static_cast<qsizetype>(readyStates().size()));
    for (std::size_t i = 0; i < readyStates().size(); ++i) {
        const ReadyState& ready = readyStates()[i];
        QAction* action = menu->actions().at(static_cast<qsizetype>(i));
        EXPECT_EQ(action->iconText().toStdString(), ready.title);  // the title, without its mnemonic
        action->trigger();
        const StateFileResult file =
            readStateFile(std::string(SEKVAR_STATES_DIR) + "/" + std::string(ready.file) + ".json");
        ASSERT_TRUE(file);
        EXPECT_EQ(form.state(), file->state) << ready.title;
        EXPECT_EQ(form.events().ticks(), file->tick) << ready.title;
        EXPECT_EQ(instructor.log().entries().back().text, "wczytano stan: " + std::string(ready.title));
    }
}

}  // namespace
}  // namespace sekvar
