// Whenever time stands still the device window shows the present state: the
// look the next tick would draw, with no tick played. Started paused, frozen,
// stepped, at a click or a key while frozen, at an exercise's question and
// at its end, and after a state is loaded, the window is painted as a fresh
// simulation put in the same state shows it, and its mimic and lamps tell
// the state itself, not the state of the tick before.

#include "station/ExerciseRun.h"
#include "station/Instructor.h"

#include "TestInputs.h"
#include "exercises/ExerciseReader.h"
#include "tests/support/CaseName.h"
#include "window/TForm1.h"
#include "window/widgets/LcdImage.h"

#include <QCoreApplication>
#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace sekvar {
namespace {

using Ns = TickPacer::Nanoseconds;
constexpr Ns kMs = 1'000'000;

struct Program {
    Ns now = 0;
    TForm1 form;
    Instructor instructor{form.simulation(), form, [this] { return now; }};

    void click(const char* name) { ASSERT_FALSE(form.simulation().click(name)) << name; }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i)
            instructor.clock().step();
    }
    // Time runs at its pace until `ms` of the test's clock, then freezes.
    void runUntil(Ns ms)
    {
        instructor.clock().run();
        for (Ns t = now / kMs; t <= ms; t += 10) {
            now = t * kMs;
            instructor.clock().expire();
        }
        instructor.clock().freeze();
    }
    void normalOperation()
    {
        for (const char* name : {"Button11", "Button13", "Button15", "Button18"})
            click(name);
    }
};

SimulatorState settled()
{
    Simulation simulation;
    for (const char* name : {"Button11", "Button13", "Button15", "Button18"})
        simulation.click(name);
    for (int i = 0; i < 30; ++i)
        simulation.tick();
    return simulation.state();
}

struct Moment {
    const char* name;
    std::function<void(Program&)> reach;
};

const Moment kMoments[] = {
    {"StartedPaused", [](Program&) {}},
    {"FrozenJustAfterALoss",
     [](Program& p) {
         p.normalOperation();
         p.runUntil(3000);
         p.click("Button14");
         p.runUntil(3150);  // the loss detected, W2 opening under way
     }},
    {"SteppedThroughATransfer",
     [](Program& p) {
         p.normalOperation();
         p.steps(30);
         p.click("Button12");
         p.steps(2);  // W1 opens in this tick: its symbol shows it at once
     }},
    {"ClickWhileFrozen",
     [](Program& p) {
         p.normalOperation();
         p.steps(30);
         p.click("Button17");
         p.click("Button2");
     }},
    {"KeyWhileFrozen",
     [](Program& p) {
         p.steps(3);
         p.click("BitBtn2");
         p.click("BitBtn1");
     }},
    {"QuestionWaits",
     [](Program& p) {
         p.instructor.startExercise(test::trialExercise("time 30 s\nfault loss U2 at 1 s\npredict at 1 s breaker 20\n"),
                                    settled(), 500);
         p.instructor.beginExercise({}, QDateTime::currentDateTime());
         p.instructor.clock().freeze();
         p.steps(15);
         ASSERT_NE(p.instructor.exercise()->monitor().question(), nullptr);
     }},
    {"ExerciseOver",
     [](Program& p) {
         p.instructor.startExercise(test::trialExercise("time 2 s\nfault loss U1 at 1 s\n"), settled(), 500);
         p.instructor.beginExercise({}, QDateTime::currentDateTime());
         p.instructor.clock().freeze();
         p.steps(25);
         ASSERT_TRUE(p.instructor.exercise()->monitor().over());
     }},
    {"StateLoaded", [](Program& p) { p.instructor.loadState(settled(), 40, QStringLiteral("stan")); }},
};

class PresentState : public testing::TestWithParam<Moment> {};

TEST_P(PresentState, IsWhatTheWindowShows)
{
    Program program;
    GetParam().reach(program);
    QCoreApplication::processEvents();
    ASSERT_FALSE(program.instructor.clock().running());
    const Simulation& simulation = program.form.simulation();
    const SimulatorState& s = simulation.state();

    // As a fresh simulation put in the same state, on the same page, shows it.
    Simulation fresh;
    fresh.loadState(s, simulation.ticks());
    fresh.showPage(simulation.page());
    fresh.setTimeRunning(false);
    EXPECT_TRUE(simulation.shownLook() == fresh.shownLook());

    // The mimic and the lamps tell the state itself.
    for (int j = 1; j <= kBreakers; ++j) {
        EXPECT_EQ(!program.form.shape(j)->isHidden(), s.BreakerClosed[j]) << "W" << j;
        EXPECT_EQ(program.form.shape(23 + j)->isHidden(), s.BreakerClosed[j]) << "W" << j;
    }
    for (int k = 1; k <= kSupplies; ++k)
        EXPECT_EQ(program.form.shape(11 + k)->fill(), s.SupplyOn[k] ? NamedColour::clRed : NamedColour::clLime)
            << "U" << k;
    EXPECT_EQ(program.form.lcdImage()->texts(), fresh.presentLook().lcdTexts);
    EXPECT_TRUE(program.form.lcdImage()->isDrawn());
}

INSTANTIATE_TEST_SUITE_P(Station, PresentState, testing::ValuesIn(kMoments), test::caseName);

}  // namespace
}  // namespace sekvar
