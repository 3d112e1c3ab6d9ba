// Backtrack in the window: a random session taken back to a random tick
// shows the state a fresh run of the same session had there, and its look,
// pixel for pixel, and going on
// from it leaves the session, the log and the diagram as if the run had
// stopped there; the run then goes on as a fresh one would. While the run is
// shown back, the device's buttons and time do nothing, and returning to the
// end shows the run as it stood.

#include "station/BacktrackBar.h"
#include "station/Instructor.h"
#include "station/StationWindow.h"

#include "events/TimelineExport.h"
#include "tests/session/RandomSession.h"
#include "tests/support/CaseName.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <QImage>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace sekvar {
namespace {

// A step of a session: a click on a control, or ticks played.
using Step = std::variant<std::string, int>;

std::vector<Step> randomSteps(unsigned seed, int count)
{
    test::RandomSession session(seed);
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) {
        if (session.clickNext())
            steps.emplace_back(session.nextClick());
        else
            steps.emplace_back(session.nextTicks());
    }
    return steps;
}

// The device window with the instructor beside it, time frozen and stepped.
struct Station {
    TickPacer::Nanoseconds now = 0;
    TForm1 form;
    Instructor instructor{form.simulation(), form, [this] { return now; }};

    void click(const std::string& name) { form.findChild<QAbstractButton*>(QString::fromStdString(name))->click(); }
    void tick() { instructor.clock().step(); }

    // Plays `steps`, stopping once `last` ticks are played and their clicks made.
    void play(const std::vector<Step>& steps, long long last = LLONG_MAX)
    {
        for (const Step& step : steps) {
            if (const auto* name = std::get_if<std::string>(&step)) {
                click(*name);
                continue;
            }
            for (int i = 0; i < std::get<int>(step); ++i) {
                if (instructor.clock().ticks() == last)
                    return;
                tick();
            }
        }
    }
};

void expectSameRun(Station& a, Station& b)
{
    EXPECT_EQ(a.form.state(), b.form.state());
    EXPECT_EQ(a.form.shownPage(), b.form.shownPage());
    EXPECT_EQ(a.instructor.clock().ticks(), b.instructor.clock().ticks());
    EXPECT_EQ(a.instructor.logText(), b.instructor.logText());
    EXPECT_EQ(a.instructor.session().scenario(), b.instructor.session().scenario());
    const DiagramRecorder& ra = a.instructor.recorder();
    const DiagramRecorder& rb = b.instructor.recorder();
    EXPECT_EQ(ra.ticks(), rb.ticks());
    const std::vector<TimelineChange> ca = ra.changes().all(), cb = rb.changes().all();
    ASSERT_EQ(ca.size(), cb.size());
    for (std::size_t i = 0; i < ca.size(); ++i) {
        EXPECT_EQ(ca[i].tick, cb[i].tick) << "change " << i;
        EXPECT_EQ(ca[i].sample, cb[i].sample) << "change " << i;
    }
    ASSERT_EQ(ra.switchings().size(), rb.switchings().size());
    for (std::size_t i = 0; i < ra.switchings().size(); ++i)
        EXPECT_EQ(ra.switchings()[i].tick, rb.switchings()[i].tick) << "switching " << i;
}

class RewindRandomSession : public testing::TestWithParam<unsigned> {};

TEST_P(RewindRandomSession, ShowsAndGoesOnAsAFreshRunToThatTick)
{
    const std::vector<Step> steps = randomSteps(GetParam(), 300);
    const std::vector<Step> after = randomSteps(GetParam() + 1000, 100);
    Station whole;
    whole.play(steps);
    const long long end = whole.instructor.clock().ticks();
    ASSERT_GT(end, 0);
    std::mt19937 random(GetParam());
    const long long tick = std::uniform_int_distribution<long long>(0, end - 1)(random);

    Station fresh;
    fresh.play(steps, tick);
    whole.instructor.rewind(tick);
    ASSERT_EQ(whole.instructor.rewoundTo(), tick);
    EXPECT_EQ(whole.form.state(), fresh.form.state()) << "shown back to tick " << tick << " of " << end;
    EXPECT_EQ(whole.form.shownPage(), fresh.form.shownPage());
    // The window shows what the fresh run, stopped there, shows: pixel for pixel.
    EXPECT_TRUE(whole.form.simulation().shownLook() == fresh.form.simulation().shownLook());
    EXPECT_EQ(whole.form.grab().toImage(), fresh.form.grab().toImage()) << "shown back to tick " << tick;
    EXPECT_EQ(whole.instructor.shownRecorder().changes().size(), fresh.instructor.recorder().changes().size());

    whole.instructor.continueFromHere();
    EXPECT_FALSE(whole.instructor.rewoundTo());
    expectSameRun(whole, fresh);

    whole.play(after);
    fresh.play(after);
    expectSameRun(whole, fresh);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RewindRandomSession, testing::Range(1u, 41u));

class Rewind : public testing::Test {
protected:
    Station station;
    Instructor& instructor = station.instructor;

    void SetUp() override
    {
        // Normal operation, then a loss of U2 that the automat answers.
        for (const char* name : {"Button11", "Button13", "Button15", "Button18"})
            station.click(name);
        for (int i = 0; i < 20; ++i)
            station.tick();
        station.click("Button14");
        for (int i = 0; i < 80; ++i)
            station.tick();
    }
};

TEST_F(Rewind, TheDeviceIgnoresClicksAndTimeStandsStillWhileShownBack)
{
    instructor.clock().run();
    instructor.rewind(30);
    const SimulatorState shown = station.form.state();
    const std::size_t clicks = instructor.session().clicks().size();
    station.click("Button12");
    station.click("Button17");
    EXPECT_EQ(station.form.state(), shown);
    EXPECT_EQ(instructor.session().clicks().size(), clicks);
    EXPECT_FALSE(instructor.clock().running());
    EXPECT_FALSE(instructor.actions().runFreeze->isEnabled());
    EXPECT_FALSE(instructor.actions().step->isEnabled());
}

TEST_F(Rewind, ReturningToTheEndShowsTheRunAsItStoodAndLetsTimeGoOn)
{
    const SimulatorState end = station.form.state();
    const std::string log = instructor.logText();
    instructor.clock().run();
    instructor.rewind(10);
    instructor.rewind(60);
    EXPECT_NE(station.form.state(), end);
    instructor.returnToEnd();
    EXPECT_FALSE(instructor.rewoundTo());
    EXPECT_EQ(station.form.state(), end);
    EXPECT_EQ(instructor.clock().ticks(), 100);
    EXPECT_EQ(instructor.logText(), log);
    EXPECT_TRUE(instructor.clock().running());
    station.click("Button12");  // the device acts again
    EXPECT_FALSE(station.form.state().SupplyOn[1]);
}

// Ticks owed by the running clock are played as it freezes for the rewind:
// the end returned to holds them.
TEST_F(Rewind, TicksOwedWhenTakenBackBelongToTheEnd)
{
    instructor.clock().run();
    station.now += 250'000'000;  // two ticks owed at ×1, the timer not yet expired
    instructor.rewind(10);
    EXPECT_EQ(instructor.backtrack().ticks(), 102);
    instructor.returnToEnd();
    EXPECT_EQ(station.form.state(), instructor.backtrack().stateAt(102));
    EXPECT_EQ(instructor.clock().ticks(), 102);
}

TEST_F(Rewind, ATickAtTheEndOrBeyondIsTheRunAsItStands)
{
    instructor.rewind(50);
    instructor.rewind(100);
    EXPECT_FALSE(instructor.rewoundTo());
    instructor.rewind(5000);
    EXPECT_FALSE(instructor.rewoundTo());
    instructor.rewind(-3);
    EXPECT_EQ(instructor.rewoundTo(), 0);
}

TEST_F(Rewind, FaultsAfterTheTickShownActAgainWhenTheRunGoesOn)
{
    ASSERT_NE(instructor.scheduleFault({FaultKind::Dip, 3, 110, 300}), 0);
    for (int i = 0; i < 20; ++i)
        station.tick();
    EXPECT_TRUE(instructor.faults().pending().empty());
    instructor.rewind(111);  // U3 off since 110, its return at 113 to come
    instructor.continueFromHere();
    ASSERT_EQ(instructor.faults().pending().size(), 1u);
    EXPECT_FALSE(instructor.cancelFault(instructor.faults().pending().front().id));
    EXPECT_FALSE(station.form.state().SupplyOn[3]);
    while (instructor.clock().ticks() < 113)
        station.tick();
    station.tick();
    EXPECT_TRUE(station.form.state().SupplyOn[3]);

    instructor.rewind(100);  // before the whole dip: it can be cancelled again
    instructor.continueFromHere();
    ASSERT_EQ(instructor.faults().pending().size(), 1u);
    EXPECT_TRUE(instructor.cancelFault(instructor.faults().pending().front().id));
}

TEST_F(Rewind, TheStationShowsTheLogAndTheDiagramUpToTheTickShown)
{
    instructor.openStation();
    StationWindow* window = instructor.station();
    auto* bar = window->findChild<BacktrackBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->slider()->maximum(), 100);
    EXPECT_EQ(bar->slider()->value(), 100);
    EXPECT_FALSE(bar->continueAction()->isEnabled());

    bar->slider()->setValue(25);
    EXPECT_EQ(instructor.rewoundTo(), 25);
    EXPECT_EQ(instructor.shownRecorder().ticks(), 25);
    EXPECT_TRUE(bar->continueAction()->isEnabled());

    bar->continueAction()->trigger();
    EXPECT_FALSE(instructor.rewoundTo());
    EXPECT_EQ(instructor.clock().ticks(), 25);
    EXPECT_EQ(instructor.recorder().ticks(), 25);
    for (const TimelineEntry& entry : instructor.log().entries())
        EXPECT_LE(entry.tick, 25);
    window->refresh();
    EXPECT_EQ(bar->slider()->maximum(), 25);
}

struct TimeLineKeyCase {
    const char* name;
    int from;  // the tick shown before the key, of 250
    Qt::Key key;
    std::optional<long long> shown;  // the tick shown after it, or nothing for the run as it stands
};

const TimeLineKeyCase kTimeLineKeyCases[] = {
    {"pageUpGoesBackTenSeconds", 250, Qt::Key_PageUp, 150},
    {"pageUpStopsAtTheStart", 40, Qt::Key_PageUp, 0},
    {"pageDownGoesOnTenSeconds", 50, Qt::Key_PageDown, 150},
    {"pageDownToTheEndIsLiveAgain", 200, Qt::Key_PageDown, std::nullopt},
    {"leftGoesBackATick", 250, Qt::Key_Left, 249},
    {"rightGoesOnATick", 100, Qt::Key_Right, 101},
    {"homeGoesToTheStart", 250, Qt::Key_Home, 0},
    {"endIsLiveAgain", 50, Qt::Key_End, std::nullopt},
};

class TimeLineKey : public Rewind, public testing::WithParamInterface<TimeLineKeyCase> {};

// The time line's keys move back in time to the left and with Page Up, on
// towards now to the right and with Page Down.
TEST_P(TimeLineKey, MovesTheTickShown)
{
    const TimeLineKeyCase& c = GetParam();
    for (int i = 0; i < 150; ++i)
        station.tick();
    instructor.openStation();
    auto* bar = instructor.station()->findChild<BacktrackBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->slider()->maximum(), 250);
    bar->slider()->setValue(c.from);
    QTest::keyClick(bar->slider(), c.key);
    EXPECT_EQ(instructor.rewoundTo(), c.shown);
    EXPECT_EQ(bar->slider()->value(), c.shown.value_or(250));
}

INSTANTIATE_TEST_SUITE_P(Rewind, TimeLineKey, testing::ValuesIn(kTimeLineKeyCases), test::caseName);

}  // namespace
}  // namespace sekvar
