#include "clock/TickPacer.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace sekvar {
namespace {

using test::PrintTo;
using Ns = TickPacer::Nanoseconds;

constexpr Ns kMs = 1'000'000;

struct SpeedCase {
    const char* name;
    int index;
    Ns interval;  // between two ticks, in real time
};

const SpeedCase kSpeedCases[] = {
    {"tenth", 0, 1000 * kMs}, {"quarter", 1, 400 * kMs}, {"half", 2, 200 * kMs},   {"normal", 3, 100 * kMs},
    {"double", 4, 50 * kMs},  {"fivefold", 5, 20 * kMs}, {"tenfold", 6, 10 * kMs},
};

class PacerSpeed : public testing::TestWithParam<SpeedCase> {};

// Each speed spaces the ticks by 100 ms of simulated time in its real time,
// and owes a tick exactly when its interval has passed.
TEST_P(PacerSpeed, SpacesTicksByTheSpeed)
{
    const SpeedCase& c = GetParam();
    TickPacer pacer;
    pacer.setSpeed(c.index, 0);
    pacer.run(0);
    EXPECT_EQ(pacer.untilNextTick(0), c.interval);
    EXPECT_EQ(pacer.takeOwed(c.interval - 1), 0);
    EXPECT_EQ(pacer.takeOwed(c.interval), 1);
    EXPECT_EQ(pacer.untilNextTick(c.interval), c.interval);
    EXPECT_EQ(pacer.takeOwed(10 * c.interval), 9);
}

INSTANTIATE_TEST_SUITE_P(Pacer, PacerSpeed, testing::ValuesIn(kSpeedCases), test::caseName);

struct WakeCase {
    const char* name;
    std::vector<Ns> wakes;  // the times the timer fires, in ms
};

const WakeCase kWakeCases[] = {
    {"onTime", {100, 200, 300, 400, 500}},
    {"late", {130, 260, 390, 520, 650, 780}},
    {"early", {99, 100, 199, 200, 299, 300}},
    {"oneLongStall", {100, 5'000, 5'100}},
    {"jittery", {97, 104, 310, 311, 402, 999, 1'001, 1'099}},
};

class PacerWakes : public testing::TestWithParam<WakeCase> {};

// However the timer fires, the ticks played are those due by the last
// wake-up: none is lost and none is doubled.
TEST_P(PacerWakes, PlaysEveryTickDueOnce)
{
    TickPacer pacer;
    pacer.run(0);
    long long played = 0;
    for (Ns wake : GetParam().wakes)
        played += pacer.takeOwed(wake * kMs);
    EXPECT_EQ(played, GetParam().wakes.back() / 100);
}

INSTANTIATE_TEST_SUITE_P(Pacer, PacerWakes, testing::ValuesIn(kWakeCases), test::caseName);

TEST(Pacer, OwesNothingWhileFrozen)
{
    TickPacer pacer;
    EXPECT_EQ(pacer.takeOwed(10'000 * kMs), 0);
    pacer.run(0);
    pacer.freeze(250 * kMs);
    EXPECT_EQ(pacer.takeOwed(60'000 * kMs), 0);
    pacer.run(90'000 * kMs);
    EXPECT_EQ(pacer.takeOwed(90'000 * kMs), 2);  // owed before the freeze, not lost
    EXPECT_EQ(pacer.untilNextTick(90'000 * kMs), 50 * kMs);
}

// Half a tick run before a freeze or a change of speed is not run again:
// the tick comes after the other half.
TEST(Pacer, KeepsThePartOfATickAlreadyRun)
{
    TickPacer pacer;
    pacer.run(0);
    pacer.freeze(50 * kMs);
    pacer.run(1'000 * kMs);
    EXPECT_EQ(pacer.untilNextTick(1'000 * kMs), 50 * kMs);

    pacer.setSpeed(6, 1'020 * kMs);  // 70 ms of the tick run, 30 ms left at ×10
    EXPECT_EQ(pacer.untilNextTick(1'020 * kMs), 3 * kMs);
    EXPECT_EQ(pacer.takeOwed(1'023 * kMs), 1);
    EXPECT_EQ(pacer.takeOwed(1'033 * kMs), 1);
}

TEST(Pacer, ChangingSpeedKeepsTicksOwed)
{
    TickPacer pacer;
    pacer.run(0);
    pacer.setSpeed(0, 350 * kMs);  // three ticks due at ×1, not yet taken
    EXPECT_EQ(pacer.untilNextTick(350 * kMs), 0);
    EXPECT_EQ(pacer.takeOwed(350 * kMs), 3);
}

struct SpeedNameCase {
    const char* name;
    const char* text;
    int index;  // -1: not a speed
};

const SpeedNameCase kSpeedNames[] = {
    {"tenth", "0.1", 0},  {"quarter", "0.25", 1}, {"one", "1", 3},      {"ten", "10", 6},
    {"three", "3", -1},   {"empty", "", -1},      {"word", "fast", -1}, {"trailing", "2x", -1},
    {"comma", "0,5", -1}, {"negative", "-1", -1}, {"max", "max", -1},
};

class SpeedNames : public testing::TestWithParam<SpeedNameCase> {};

TEST_P(SpeedNames, AreTheSpeedsOfTheTable)
{
    const SpeedNameCase& c = GetParam();
    EXPECT_EQ(speedNamed(c.text).value_or(-1), c.index);
}

INSTANTIATE_TEST_SUITE_P(Pacer, SpeedNames, testing::ValuesIn(kSpeedNames), test::caseName);

}  // namespace
}  // namespace sekvar
