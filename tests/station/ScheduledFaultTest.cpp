#include "station/FaultDock.h"
#include "station/Instructor.h"
#include "station/StationWindow.h"
#include "tests/support/CaseName.h"

#include "playback/ScenarioPlayer.h"
#include "playback/TraceJson.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace sekvar {
namespace {

// The device window in normal operation, all supplies on and the automat
// switched on, with the instructor beside it and time frozen, so that the
// test steps it tick by tick.
class ScheduledFault : public testing::Test {
protected:
    TickPacer::Nanoseconds now = 0;
    TForm1 form;
    Instructor instructor{form.simulation(), form, [this] { return now; }};

    void SetUp() override
    {
        for (const char* name : {"Button11", "Button13", "Button15", "Button18"})
            form.findChild<QAbstractButton*>(name)->click();
    }

    // Steps the clock to `ticks` played, noting whether Uk was on after each tick.
    std::vector<bool> stepTo(long long ticks, int k)
    {
        std::vector<bool> on;
        while (instructor.clock().ticks() < ticks) {
            instructor.clock().step();
            on.push_back(form.state().SupplyOn[k]);
        }
        return on;
    }

    // The session's clicks on `name`, by the ticks played before them.
    std::vector<long long> clickTicks(const std::string& name) const
    {
        const SessionRecording& session = instructor.session();
        std::vector<long long> ticks;
        for (const SessionRecording::Click& click : session.clicks())
            if (std::string(controlOf(click.input).name) == name)
                ticks.push_back(click.tick);
        return ticks;
    }

    // The log's lines of `kind` that hold `text`, by their ticks.
    std::vector<long long> logTicks(TimelineKind kind, const std::string& text) const
    {
        std::vector<long long> ticks;
        for (const TimelineEntry& entry : instructor.log().entries())
            if (entry.kind == kind && entry.text.find(text) != std::string::npos)
                ticks.push_back(entry.tick);
        return ticks;
    }
};

// The session records a fault's switchings as the clicks they are made of,
// for a saved session to replay; the log tells them as the fault.
TEST_F(ScheduledFault, ADipActsAtItsExactTicksAsClicksTheLogTellsAsTheFault)
{
    ASSERT_NE(instructor.scheduleFault({FaultKind::Dip, 2, 50, 300}), 0);
    const std::vector<bool> on = stepTo(60, 2);
    // Off before the 51st tick, on again before the 54th: three ticks, 300 ms, without U2.
    for (std::size_t i = 0; i < on.size(); ++i) {
        const long long tick = static_cast<long long>(i) + 1;
        EXPECT_EQ(on[i], tick <= 50 || tick > 53) << "after tick " << tick;
    }
    EXPECT_EQ(clickTicks("Button14"), std::vector<long long>{50});
    EXPECT_EQ(clickTicks("Button13"), (std::vector<long long>{0, 53}));
    EXPECT_EQ(logTicks(TimelineKind::Fault, "zakłócenie: zanik U2"), std::vector<long long>{50});
    EXPECT_EQ(logTicks(TimelineKind::Fault, "zakłócenie: powrót U2"), std::vector<long long>{53});
    EXPECT_EQ(logTicks(TimelineKind::Click, "(Button13)"), std::vector<long long>{0});
    EXPECT_TRUE(logTicks(TimelineKind::Click, "(Button14)").empty());
    EXPECT_TRUE(instructor.faults().pending().empty());

    // The saved session replays the fault's clicks to the same state.
    TForm1 fresh;
    std::ostringstream out;
    ScenarioPlayer player{fresh.simulation(), out, false};
    std::istringstream lines(instructor.session().scenario());
    for (std::string line; std::getline(lines, line);) {
        const auto error = player.play(line);
        ASSERT_FALSE(error) << line << ": " << *error;
    }
    EXPECT_EQ(player.ticks(), instructor.clock().ticks());
    EXPECT_TRUE(fresh.state() == form.state());
    EXPECT_EQ(traceJson(fresh.simulation(), player.ticks()), traceJson(form.simulation(), instructor.clock().ticks()));
}

TEST_F(ScheduledFault, AFlickerSwitchesEachDipAndTheAutomatSeesTheLoss)
{
    ASSERT_NE(instructor.scheduleFault({FaultKind::Flicker, 1, 10, 200, 3, 1000}), 0);
    stepTo(60, 1);
    EXPECT_EQ(clickTicks("Button12"), (std::vector<long long>{10, 20, 30}));
    EXPECT_EQ(clickTicks("Button11"), (std::vector<long long>{0, 12, 22, 32}));
    EXPECT_TRUE(form.state().SupplyOn[1]);
}

TEST_F(ScheduledFault, ACancelledFaultNeverActs)
{
    const int loss = instructor.scheduleFault({FaultKind::Loss, 1, 5});
    const int dip = instructor.scheduleFault({FaultKind::Dip, 3, 5, 500});
    ASSERT_TRUE(instructor.cancelFault(loss));
    const std::vector<bool> on = stepTo(20, 1);
    EXPECT_EQ(on, std::vector<bool>(20, true));
    EXPECT_TRUE(clickTicks("Button12").empty());
    EXPECT_EQ(clickTicks("Button16"), std::vector<long long>{5});
    EXPECT_FALSE(instructor.cancelFault(dip));  // it has acted
}

// A loaded state is another run, on ticks of its own: a fault timed on the
// run before would act at once or never when it meant to.
TEST_F(ScheduledFault, ALoadedStateForgetsTheFaults)
{
    instructor.scheduleFault({FaultKind::Loss, 1, 50});
    instructor.loadState(form.state(), 1000, QStringLiteral("stan"));
    EXPECT_TRUE(instructor.faults().pending().empty());
    const std::vector<bool> on = stepTo(1010, 1);
    EXPECT_EQ(on, std::vector<bool>(10, true));
}

// Under an information page the supply buttons cannot be clicked: the fault
// waits for the page to close and then acts as its click, so that the saved
// session replays it at the tick it acted.
TEST_F(ScheduledFault, UnderAnInformationPageActsWhenThePageCloses)
{
    ASSERT_NE(instructor.scheduleFault({FaultKind::Loss, 2, 5}), 0);
    form.findChild<QAbstractButton*>("SpeedButton1")->click();
    EXPECT_EQ(stepTo(10, 2), std::vector<bool>(10, true));
    form.findChild<QAbstractButton*>("SpeedButton4")->click();
    stepTo(11, 2);
    EXPECT_FALSE(form.state().SupplyOn[2]);
    EXPECT_EQ(clickTicks("Button14"), std::vector<long long>{10});
}

// The dock schedules what its form says, lists it and cancels the selected one.
TEST_F(ScheduledFault, TheDockAddsListsAndCancels)
{
    instructor.openStation();
    auto* dock = instructor.station()->findChild<FaultDock*>();
    ASSERT_NE(dock, nullptr);
    auto* kind = dock->findChild<QComboBox*>("faultKind");
    auto* supply = dock->findChild<QComboBox*>("faultSupply");
    auto* list = dock->findChild<QListWidget*>("faultList");
    kind->setCurrentIndex(2);  // Zapad
    supply->setCurrentIndex(1);
    dock->findChild<QDoubleSpinBox*>("faultAfter")->setValue(2.0);
    dock->findChild<QPushButton*>("faultAdd")->click();
    ASSERT_EQ(instructor.faults().pending().size(), 1u);
    const Fault fault = instructor.faults().pending().front().fault;
    EXPECT_EQ(fault.kind, FaultKind::Dip);
    EXPECT_EQ(fault.supply, 2);
    EXPECT_EQ(fault.tick, 20);
    EXPECT_EQ(list->count(), 1);

    // A random time: the tick the shown seed draws from the window.
    dock->findChild<QRadioButton*>("faultAtRandom")->setChecked(true);
    const int seed = dock->findChild<QSpinBox*>("faultSeed")->value();
    dock->findChild<QPushButton*>("faultAdd")->click();
    ASSERT_EQ(instructor.faults().pending().size(), 2u);
    EXPECT_EQ(instructor.faults().pending().back().fault.tick, drawTick(10, 100, static_cast<std::uint64_t>(seed)));
    EXPECT_NE(dock->findChild<QSpinBox*>("faultSeed")->value(), seed);  // the next fault its own seed
    EXPECT_EQ(list->count(), 2);

    list->setCurrentRow(0);
    dock->findChild<QPushButton*>("faultCancel")->click();
    ASSERT_EQ(instructor.faults().pending().size(), 1u);
    EXPECT_EQ(list->count(), 1);
    EXPECT_NE(instructor.faults().pending().front().fault.tick, 20);
}

struct WindowCase {
    const char* name;
    double from;
    double to;
    const char* listed;   // the fault as listed, or "" when refused
    const char* problem;  // the reason shown, or ""
};

const WindowCase kWindowCases[] = {
    {"forward", 1.0, 10.0, "Zanik U1, takt %1 (losowo w 1,0–10,0 s, ziarno %2)", ""},
    {"oneMoment", 2.5, 2.5, "Zanik U1, takt %1 (losowo w 2,5–2,5 s, ziarno %2)", ""},
    {"reversed", 10.0, 1.0, "", "Okno losowania jest odwrócone: koniec (1,0 s) przed początkiem (10,0 s)."},
};

// The Polish locale, while it lives; the one before it again afterwards.
class PolishLocale {
public:
    PolishLocale() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    ~PolishLocale() { QLocale::setDefault(m_before); }

private:
    QLocale m_before;
};

// The fault form under a Polish locale, on the window's instructor with time at tick 0.
class FaultWindow : public testing::TestWithParam<WindowCase> {
protected:
    PolishLocale polish;  // before the widgets, which take the locale as they are made
    TForm1 form;
    Instructor instructor{form.simulation(), form, [] { return TickPacer::Nanoseconds(0); }};
    FaultDock dock{instructor};
};

// A random window is taken forward or as one moment, and refused reversed
// with its reason; every number of the form has the locale's decimal comma.
TEST_P(FaultWindow, IsTakenForwardAndRefusedReversed)
{
    const WindowCase& c = GetParam();
    dock.findChild<QRadioButton*>("faultAtRandom")->setChecked(true);
    auto* from = dock.findChild<QDoubleSpinBox*>("faultFrom");
    auto* to = dock.findChild<QDoubleSpinBox*>("faultTo");
    from->setValue(c.from);
    to->setValue(c.to);
    EXPECT_EQ(from->text(), QLocale().toString(c.from, 'f', 1) + QStringLiteral(" s"));
    const int seed = dock.findChild<QSpinBox*>("faultSeed")->value();
    dock.findChild<QPushButton*>("faultAdd")->click();
    const bool added = !instructor.faults().pending().empty();
    const auto* problem = dock.findChild<QLabel*>("faultProblem");
    EXPECT_EQ(problem->text(), QString::fromUtf8(c.problem));
    EXPECT_EQ(problem->accessibleDescription(), problem->text());
    const auto* list = dock.findChild<QListWidget*>("faultList");
    if (*c.listed == '\0') {
        EXPECT_FALSE(added);
        EXPECT_EQ(list->count(), 0);
        return;
    }
    ASSERT_TRUE(added);
    const long long tick = instructor.faults().pending().front().fault.tick;
    EXPECT_EQ(tick, drawTick(std::llround(c.from * 10), std::llround(c.to * 10), static_cast<std::uint64_t>(seed)));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QString::fromUtf8(c.listed).arg(tick).arg(seed));
}

INSTANTIATE_TEST_SUITE_P(FaultDock, FaultWindow, testing::ValuesIn(kWindowCases), test::caseName);

}  // namespace
}  // namespace sekvar
