// Voltage detection, one supply driven tick by tick: VoltageSeen and
// VoltageValid follow the switch after the loss or return delay, with the
// delay of the same tick, the counters count the ticks in the present state,
// and they hold at their largest value instead of overflowing.

#include "automation/Tick.h"

#include "PreparedState.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace sekvar {
namespace {

using namespace test;
using test::PrintTo;  // a case prints as its name

using Number = SimulatorState::Number;
// The limit is taken from the counter's own type, so the saturation cases below keep testing the
// real upper end if SimulatorState::Number changes its width.
constexpr Number kMaxCount = std::numeric_limits<Number>::max();

// Builds the long stretches of a script. `count` must not be negative, because the cast would turn
// it into a huge length. Both strings of a case must come out equally long: "1" + repeat(101, '0')
// has 102 characters, and so has "1" + repeat(99, '1') + "00".
std::string repeat(int count, char c) { return std::string(static_cast<std::size_t>(count), c); }

// ---------------------------------------------------------------------------
// Voltage detection, one supply driven tick by tick.

struct DelayChange {
    // The new delays are set just before the tick with this index, so that tick is already judged
    // by them.
    int beforeTick;  // index into the script, counted from 0
    // Both delays are replaced together, so a case that changes one must repeat the other: {7,
    // 200, 0} lowers the loss delay and keeps the return delay at 0.
    Number lossMs;
    Number returnMs;
};

// A script with one character per tick in both strings. Character t of `supplyOn` is set before
// tick t, and character t of `seen` is the result after it. A delay of 500 ms needs a count of 5,
// so "1000000" gives "1111100": the fifth tick without the supply, index 5, is the first to show
// the loss.
struct DetectionCase {
    const char* name;
    Number lossMs;
    Number returnMs;
    std::string supplyOn;  // the supply's switch at each tick, '1' on
    std::string seen;      // VoltageSeen expected after each tick
    // Left empty, the two delays above hold for the whole script.
    std::vector<DelayChange> changes = {};
};

// The surroundings in which detection must work the same: manual operation
// with every breaker open, and automatic operation blocked by InternalBlock
// with every breaker closed and return cycles blocked.
void setSurroundings(SimulatorState& s, bool blocked)
{
    // One flag drives all three: true means automatic operation requested but held back by the
    // block, false means plain manual operation. Neither surrounding lets the automat move a
    // breaker, so the breaker positions stay as set here for the whole script.
    s.AutoMode = s.InternalBlock = s.ReturnCyclesBlocked = blocked;
    // Closed breakers matter once return cycles are blocked: a returning supply whose breaker is
    // open would then keep VoltageValid false, as in the typical sequence
    // ReturnOfU1WithReturnCyclesBlocked, and the test could not expect it to equal VoltageSeen.
    // Breakers are numbered from 1, so index 0 is not set.
    for (int j = 1; j <= kBreakers; ++j)
        s.BreakerClosed[j] = blocked;
}

// How many ticks, up to and including `tick`, the script has stayed as it is at `tick`.
Number runLength(const std::string& script, std::size_t tick)
{
    // Derives the expected counter from the script alone, independently of the code under test. In
    // "11011" at tick 4 it counts indices 4 and 3, stops at the 0 of index 2 and returns 2. At
    // tick 0 it returns 1.
    Number length = 0;
    // The index is tested against 0 before it is lowered, so index 0 is still compared. After that
    // the test fails first and the wrapped unsigned index is never used to read the script.
    for (std::size_t t = tick + 1; t-- > 0 && script[t] == script[tick];)
        ++length;
    return length;
}

// The parameterised cases run under the suite name Tick/VoltageDetection, so the plain TEST of the
// same name further down forms a suite of its own and does not use this fixture.
class VoltageDetection : public testing::TestWithParam<DetectionCase> {};

// Plays the same script for each supply in both surroundings, always from a fresh state, and
// compares flags and counters after every tick. The checks are ASSERTs because a deviation at one
// tick would carry over into the following ones; the first one ends the test, and the trace names
// the supply and the surroundings.
TEST_P(VoltageDetection, FollowsTheSwitchAfterTheDelay)
{
    const DetectionCase& c = GetParam();
    // Both strings are indexed with the same t below, so a shorter `seen` would be read past its
    // end.
    ASSERT_EQ(c.supplyOn.size(), c.seen.size());
    for (int k = 1; k <= kSupplies; ++k) {
        for (const bool blocked : {false, true}) {
            SCOPED_TRACE("U" + std::to_string(k) + (blocked ? ", automat blocked, breakers closed" : ", manual"));
            // A new state for each run, so no count is carried over from the supply or the
            // surroundings before. The checks rely on its counters starting at 0 and its voltages
            // as not seen: the first tick must give a count of exactly 1.
            SimulatorState s;
            setSurroundings(s, blocked);
            s.LossDelayMs = c.lossMs;
            s.ReturnDelayMs = c.returnMs;
            for (std::size_t t = 0; t < c.supplyOn.size(); ++t) {
                // Changes go in before the tick they are listed for. With 300 ms raised to 500
                // before index 3, the count of 3 reached there no longer suffices, and the loss
                // shows only at index 5, with count 5.
                for (const DelayChange& change : c.changes) {
                    if (change.beforeTick == static_cast<int>(t)) {
                        s.LossDelayMs = change.lossMs;
                        s.ReturnDelayMs = change.returnMs;
                    }
                }
                const bool on = c.supplyOn[t] == '1';
                // The switch must be set before Tick, since the result expected at index t already
                // includes this tick.
                s.SupplyOn[k] = on;
                Tick(s);

                const bool seen = c.seen[t] == '1';
                ASSERT_EQ(s.VoltageSeen[k], seen) << "tick index " << t;
                // VoltageValid must equal VoltageSeen here because neither surrounding has a
                // reason to withhold it: either return cycles are free, or the breakers are
                // closed.
                ASSERT_EQ(s.VoltageValid[k], seen) << "tick index " << t;
                // The running counter counts the ticks in the present state; the other is 0.
                const Number count = runLength(c.supplyOn, t);
                // A change of the switch clears the opposite counter at once, even when the flag
                // has not followed yet. In "100001" the loss count is 4 at index 4; at index 5 it
                // is 0 and the return count is 1.
                ASSERT_EQ(s.ReturnTicks[k], on ? count : 0) << "tick index " << t;
                ASSERT_EQ(s.LossTicks[k], on ? 0 : count) << "tick index " << t;
                // The other supplies stay off and are counted on their own.
                for (int other = 1; other <= kSupplies; ++other) {
                    if (other == k)
                        continue;
                    // They were never switched on, so they must stay unseen whatever the return
                    // delay is, including 0.
                    ASSERT_FALSE(s.VoltageSeen[other]) << "U" << other << ", tick index " << t;
                    // Off since the first tick, they have a loss count of t + 1: 1 at index 0, 5
                    // at index 4. This would fail if the driven supply's switching reset or
                    // advanced a neighbour's counter.
                    ASSERT_EQ(s.LossTicks[other], static_cast<Number>(t + 1)) << "U" << other << ", tick index " << t;
                }
            }
        }
    }
}

// Adjacent literals join into one script; they are split where the phase changes, so that the
// parts of `supplyOn` and `seen` can be compared in pairs. The cases sit on both sides of each
// threshold. A delay of 0 behaves like 100 ms and acts at the first tick. The two lowered loss
// delays both act at index 7, where the count is 7: once far above the new threshold of 2 and once
// exactly at 7, so the comparison has to be "at least", not "equal".
INSTANTIATE_TEST_SUITE_P(Tick, VoltageDetection,
                         testing::Values(DetectionCase{"LossDelay0ActsAtFirstTick", 0, 0,
                                                       "1"
                                                       "000",
                                                       "1"
                                                       "000"},
                                         DetectionCase{"LossDelay100ActsAtFirstTick", 100, 0,
                                                       "1"
                                                       "000",
                                                       "1"
                                                       "000"},
                                         DetectionCase{"LossDelay500ActsAtFifthTick", 500, 0,
                                                       "1"
                                                       "000000",
                                                       "1"
                                                       "111100"},
                                         DetectionCase{"LossDelay10000ActsAt100thTickNot99th", 10000, 0,
                                                       "1" + repeat(101, '0'), "1" + repeat(99, '1') + "00"},
                                         DetectionCase{"ReturnDelay0ActsAtFirstTick", 0, 0,
                                                       "00"
                                                       "111",
                                                       "00"
                                                       "111"},
                                         DetectionCase{"ReturnDelay100ActsAtFirstTick", 0, 100,
                                                       "00"
                                                       "111",
                                                       "00"
                                                       "111"},
                                         DetectionCase{"ReturnDelay300ActsAtThirdTick", 0, 300,
                                                       "111"
                                                       "0"
                                                       "1111",
                                                       "001"
                                                       "0"
                                                       "0011"},
                                         DetectionCase{"ReturnDelay10000ActsAt100thTickNot99th", 0, 10000,
                                                       repeat(101, '1'), repeat(99, '0') + "11"},
                                         // Back on before the loss delay has run out: nothing happens, and the
                                         // next loss waits the full delay again.
                                         DetectionCase{"OffAndOnBeforeLossDelay", 500, 0,
                                                       "1"
                                                       "0000"
                                                       "1"
                                                       "000000",
                                                       "1"
                                                       "1111"
                                                       "1"
                                                       "111100"},
                                         DetectionCase{"OnAndOffBeforeReturnDelay", 0, 300,
                                                       "11"
                                                       "0"
                                                       "1111",
                                                       "00"
                                                       "0"
                                                       "0011"},
                                         // Thresholds are those of the same tick; a running count is not reset.
                                         DetectionCase{"LoweredLossDelayActsAtNextTick",
                                                       1000,
                                                       0,
                                                       "1"
                                                       "000000"
                                                       "0",
                                                       "1"
                                                       "111111"
                                                       "0",
                                                       {{7, 200, 0}}},
                                         DetectionCase{"LossDelayLoweredToCountPlusOneActsAtNextTick",
                                                       1000,
                                                       0,
                                                       "1"
                                                       "000000"
                                                       "0",
                                                       "1"
                                                       "111111"
                                                       "0",
                                                       {{7, 700, 0}}},
                                         DetectionCase{"RaisedLossDelayLengthensTheWait",
                                                       300,
                                                       0,
                                                       "1"
                                                       "00"
                                                       "0000",
                                                       "1"
                                                       "11"
                                                       "1100",
                                                       {{3, 500, 0}}},
                                         DetectionCase{"LoweredReturnDelayActsAtNextTick",
                                                       0,
                                                       1000,
                                                       "111111"
                                                       "1",
                                                       "000000"
                                                       "1",
                                                       {{6, 0, 200}}},
                                         DetectionCase{"RaisedReturnDelayLengthensTheWait",
                                                       0,
                                                       300,
                                                       "11"
                                                       "1111",
                                                       "00"
                                                       "0011",
                                                       {{2, 0, 500}}},
                                         // Beyond the threshold the counter goes on and the flag is kept.
                                         DetectionCase{"LossCounterKeepsCountingBeyondThreshold", 1000, 0,
                                                       "1" + repeat(50, '0'), "1" + repeat(9, '1') + repeat(41, '0')},
                                         DetectionCase{"ReturnCounterKeepsCountingBeyondThreshold", 0, 300,
                                                       repeat(50, '1'), "00" + repeat(48, '1')}),
                         test::caseName);

// A supply switched off and on again between two ticks leaves no trace.
TEST(VoltageDetection, SwitchingBetweenTwoTicksLeavesNoTrace)
{
    // Two equal states are ticked side by side and compared as a whole, so a difference in a
    // counter or a breaker would show as well as one in the voltages.
    SimulatorState flicked = prepared("111", "123", true);
    SimulatorState steady = flicked;
    // Off and on again with no tick between them: at the next tick the switch reads as before, so
    // neither the loss count may start nor the return count begin anew.
    flicked.SupplyOn[2] = false;
    flicked.SupplyOn[2] = true;
    Tick(flicked);
    Tick(steady);
    EXPECT_TRUE(flicked == steady);
}

// ---------------------------------------------------------------------------
// The counters of detection hold at their largest value instead of overflowing.

struct SaturationCase {
    // The supply's switch is the same for all supplies and stays put, so just one counter runs in
    // each case. The two tick values are what the counters hold before the first tick; the running
    // one starts at the maximum or one below it.
    const char* name;
    bool supplyOn;
    Number lossTicks;
    Number returnTicks;
};

class CounterSaturation : public testing::TestWithParam<SaturationCase> {};

// Two ticks are needed for the case that starts one below: the first reaches the maximum, the
// second must stay there. The case that starts at the maximum must hold at both.
TEST_P(CounterSaturation, HoldsAtTheLargestValue)
{
    const SaturationCase& c = GetParam();
    SimulatorState s = prepared(c.supplyOn ? "111" : "000", "", false);
    // The threshold of 100 ticks lies far below the maximum, so a held counter still counts as
    // past the delay and the flag keeps agreeing with the switch.
    s.LossDelayMs = s.ReturnDelayMs = 10000;
    for (int k = 1; k <= kSupplies; ++k) {
        // Set after prepared() and before the first tick, replacing whatever counts the prepared
        // state came with.
        s.LossTicks[k] = c.lossTicks;
        s.ReturnTicks[k] = c.returnTicks;
    }
    for (int tick = 1; tick <= 2; ++tick) {
        Tick(s);
        for (int k = 1; k <= kSupplies; ++k) {
            // The counter of the state that is not present must be 0 after each tick, while the
            // running one is held at the maximum.
            EXPECT_EQ(s.LossTicks[k], c.supplyOn ? 0 : kMaxCount) << "U" << k << ", tick " << tick;
            EXPECT_EQ(s.ReturnTicks[k], c.supplyOn ? kMaxCount : 0) << "U" << k << ", tick " << tick;
            EXPECT_EQ(s.VoltageSeen[k], c.supplyOn) << "U" << k << ", tick " << tick;
        }
    }
}

// Each counter is tried from both starting points, because holding at the limit and stepping onto
// it without going past are separate conditions.
INSTANTIATE_TEST_SUITE_P(Tick, CounterSaturation,
                         testing::Values(SaturationCase{"LossTicksReachesMaximum", false, kMaxCount - 1, 0},
                                         SaturationCase{"LossTicksStaysAtMaximum", false, kMaxCount, 0},
                                         SaturationCase{"ReturnTicksReachesMaximum", true, 0, kMaxCount - 1},
                                         SaturationCase{"ReturnTicksStaysAtMaximum", true, 0, kMaxCount}),
                         test::caseName);

}  // namespace
}  // namespace sekvar
