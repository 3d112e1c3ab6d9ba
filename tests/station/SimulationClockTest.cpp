#include "station/SimulationClock.h"

#include "tests/support/CaseName.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace sekvar {
namespace {

using test::PrintTo;
using Ns = TickPacer::Nanoseconds;

constexpr Ns kMs = 1'000'000;

// The window's clock on a clock of the test's own: time passes only when
// the test says, and the timer's expiries are the test's calls of expire().
class ClockTest : public testing::Test {
protected:
    Ns now = 0;
    TForm1 form;
    SimulationClock clock{form.simulation(), [this] { return now; }};

    void expireAt(Ns ms)
    {
        now = ms * kMs;
        clock.expire();
    }
};

TEST_F(ClockTest, WakesByItsTimer)
{
    EXPECT_FALSE(clock.timer()->isActive());  // time starts frozen
    clock.run();
    EXPECT_TRUE(clock.timer()->isActive());
    EXPECT_TRUE(clock.timer()->isSingleShot());
    clock.freeze();
    EXPECT_FALSE(clock.timer()->isActive());
}

TEST_F(ClockTest, FreezeStopsTicksOverManyExpiries)
{
    clock.run();
    expireAt(300);
    clock.freeze();
    for (Ns ms = 400; ms <= 60'000; ms += 100)
        expireAt(ms);
    EXPECT_EQ(clock.ticks(), 3);
    EXPECT_FALSE(clock.timer()->isActive());
}

TEST_F(ClockTest, StepPlaysExactlyOneTickWhileFrozen)
{
    clock.step();
    EXPECT_EQ(clock.ticks(), 1);
    clock.step();
    clock.step();
    EXPECT_EQ(clock.ticks(), 3);
    EXPECT_FALSE(clock.timer()->isActive());

    clock.run();
    clock.step();  // time runs: the step is the clock's
    EXPECT_EQ(clock.ticks(), 3);
}

struct IntervalCase {
    const char* name;
    int speed;
    int intervalMs;
};

const IntervalCase kIntervals[] = {
    {"tenth", 0, 1000}, {"quarter", 1, 400}, {"half", 2, 200},   {"normal", 3, 100},
    {"double", 4, 50},  {"fivefold", 5, 20}, {"tenfold", 6, 10},
};

class ClockSpeed : public ClockTest, public testing::WithParamInterface<IntervalCase> {};

// Each speed sets the timer to wake when a tick is due; a late expiry plays
// every tick owed by then, and the timer waits the rest of the next one.
TEST_P(ClockSpeed, SetsTheIntervalAndCatchesUpALateTimer)
{
    const IntervalCase& c = GetParam();
    clock.setSpeed(c.speed);
    clock.run();
    EXPECT_EQ(clock.timer()->interval(), c.intervalMs);
    expireAt(c.intervalMs);
    EXPECT_EQ(clock.ticks(), 1);
    EXPECT_EQ(clock.timer()->interval(), c.intervalMs);

    expireAt(c.intervalMs * 7 + c.intervalMs / 2);  // late by five and a half ticks
    EXPECT_EQ(clock.ticks(), 7);
    EXPECT_EQ(clock.timer()->interval(), c.intervalMs - c.intervalMs / 2);
    expireAt(c.intervalMs * 7 + c.intervalMs * 3 / 4);  // early: nothing is due
    EXPECT_EQ(clock.ticks(), 7);
}

INSTANTIATE_TEST_SUITE_P(Clock, ClockSpeed, testing::ValuesIn(kIntervals), test::caseName);

TEST_F(ClockTest, SpeedStepsStopAtTheEnds)
{
    for (int i = 0; i < 10; ++i)
        clock.faster();
    EXPECT_EQ(clock.speed(), static_cast<int>(kSpeeds.size()) - 1);
    for (int i = 0; i < 10; ++i)
        clock.slower();
    EXPECT_EQ(clock.speed(), 0);
}

// A click acts at once while time is frozen, as between two ticks; the tick
// shows the rest when time runs again.
TEST_F(ClockTest, ClicksActWhileFrozen)
{
    auto* u1On = form.findChild<QAbstractButton*>(QStringLiteral("Button11"));
    ASSERT_NE(u1On, nullptr);
    u1On->click();
    EXPECT_TRUE(form.state().SupplyOn[1]);
    EXPECT_FALSE(form.state().VoltageSeen[1]);
    clock.step();
    EXPECT_TRUE(form.state().VoltageSeen[1]);
}

// Flat out, an expiry plays a batch of ticks whatever the real time and
// wakes again as soon as the event loop has run; a speed chosen paces again.
TEST_F(ClockTest, FlatOutPlaysInBatchesAndYieldsBetween)
{
    clock.setFlatOut(true);
    clock.run();
    expireAt(0);  // no real time passes on the test's clock
    const long long batch = clock.ticks();
    EXPECT_GT(batch, 100);
    EXPECT_TRUE(clock.timer()->isActive());
    EXPECT_EQ(clock.timer()->interval(), 0);
    expireAt(0);
    EXPECT_EQ(clock.ticks(), 2 * batch);

    clock.slower();  // the fastest of the speeds, paced from now
    EXPECT_FALSE(clock.flatOut());
    EXPECT_EQ(clock.speed(), static_cast<int>(kSpeeds.size()) - 1);
    expireAt(95);
    EXPECT_EQ(clock.ticks(), 2 * batch + 9);
}

// Frozen while flat out, time stands still and F10 steps it, one tick each.
TEST_F(ClockTest, FlatOutFreezesAndSteps)
{
    clock.setFlatOut(true);
    clock.run();
    expireAt(0);
    const long long played = clock.ticks();
    clock.freeze();
    EXPECT_FALSE(clock.timer()->isActive());
    expireAt(1000);
    clock.step();
    EXPECT_EQ(clock.ticks(), played + 1);
    EXPECT_TRUE(clock.flatOut());
}

// The call after each tick comes after every tick the clock plays, before the next.
TEST_F(ClockTest, CallsAfterEveryTickItPlays)
{
    std::vector<long long> heard;
    clock.setAfterTick([&] { heard.push_back(form.events().ticks()); });
    clock.step();
    clock.run();
    expireAt(350);
    clock.freeze();
    clock.setAfterTick({});
    clock.step();
    EXPECT_EQ(heard, (std::vector<long long>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace sekvar
