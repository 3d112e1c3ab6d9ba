#include "session/FaultSchedule.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace sekvar {
namespace {

using test::PrintTo;

SupplySwitching off(int k) { return {k, false}; }
SupplySwitching on(int k) { return {k, true}; }

struct ExpansionCase {
    const char* name;
    Fault fault;
    std::vector<TimedSwitching> switchings;
};

// A tick stands for 100 ms and a part of one counts whole: 30 ms lasts 1 tick, 250 ms lasts 3. In
// the three-dip flicker each dip lasts 200 ms and starts 500 ms after the one before, so off falls
// at 20, 25 and 30, and on two ticks after each.
const ExpansionCase kExpansions[] = {
    {"LossOfU1", {FaultKind::Loss, 1, 7}, {{7, off(1)}}},
    {"ReturnOfU3", {FaultKind::Return, 3, 0}, {{0, on(3)}}},
    {"Dip300msAtTick50", {FaultKind::Dip, 2, 50, 300}, {{50, off(2)}, {53, on(2)}}},
    {"DipShorterThanATickLastsOne", {FaultKind::Dip, 1, 10, 30}, {{10, off(1)}, {11, on(1)}}},
    {"DipRoundsUpToWholeTicks", {FaultKind::Dip, 1, 10, 250}, {{10, off(1)}, {13, on(1)}}},
    {"FlickerThreeDips",
     {FaultKind::Flicker, 3, 20, 200, 3, 500},
     {{20, off(3)}, {22, on(3)}, {25, off(3)}, {27, on(3)}, {30, off(3)}, {32, on(3)}}},
    {"FlickerOfOneDipIsADip", {FaultKind::Flicker, 2, 5, 100, 1, 0}, {{5, off(2)}, {6, on(2)}}},
};

class FaultExpansion : public testing::TestWithParam<ExpansionCase> {};

TEST_P(FaultExpansion, MakesItsSwitchingsAtTheirTicksAndTheScheduleHandsThemOutThere)
{
    const ExpansionCase& c = GetParam();
    ASSERT_FALSE(faultProblem(c.fault));
    EXPECT_EQ(expandFault(c.fault), c.switchings);

    // Asked tick by tick, the schedule hands out each switching at its tick, once.
    FaultSchedule schedule;
    ASSERT_NE(schedule.add(c.fault), 0);
    std::vector<TimedSwitching> handedOut;
    // Goes five ticks past the last switching, so that one handed out late or twice shows up. A
    // row needs at least one switching for back().
    for (long long tick = 0; tick <= c.switchings.back().tick + 5; ++tick) {
        for (const SupplySwitching& s : schedule.dueAt(tick))
            handedOut.push_back({tick, s});
    }
    EXPECT_EQ(handedOut, c.switchings);
    EXPECT_TRUE(schedule.pending().empty());
}

INSTANTIATE_TEST_SUITE_P(FaultSchedule, FaultExpansion, testing::ValuesIn(kExpansions), test::caseName);

struct RefusalCase {
    const char* name;
    Fault fault;
};

// In the last row the second dip would start 300 ms after the first, on tick 4, just where the
// first ends. The dips of a flicker need a gap between them.
const RefusalCase kRefusals[] = {
    {"NoSupplyU0", {FaultKind::Loss, 0, 1}},
    {"NoSupplyU4", {FaultKind::Return, 4, 1}},
    {"BeforeTheStart", {FaultKind::Loss, 1, -1}},
    {"DipOfNoTime", {FaultKind::Dip, 1, 1, 0}},
    {"FlickerOfNoDips", {FaultKind::Flicker, 1, 1, 100, 0, 500}},
    {"FlickerWhoseDipsTouch", {FaultKind::Flicker, 1, 1, 300, 2, 300}},
};

class FaultRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(FaultRefusal, IsNotScheduled)
{
    EXPECT_TRUE(faultProblem(GetParam().fault));
    FaultSchedule schedule;
    EXPECT_EQ(schedule.add(GetParam().fault), 0);
    EXPECT_TRUE(schedule.pending().empty());
}

INSTANTIATE_TEST_SUITE_P(FaultSchedule, FaultRefusal, testing::ValuesIn(kRefusals), test::caseName);

TEST(FaultSchedule, ASeedGivesTheSameTickWithinTheWindow)
{
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const long long tick = drawTick(100, 160, seed);
        EXPECT_GE(tick, 100);
        EXPECT_LE(tick, 160);
        EXPECT_EQ(drawTick(100, 160, seed), tick);
    }
    // The standard fixes the engine's first output, so these hold on every platform.
    EXPECT_EQ(drawTick(0, 999, 5489), static_cast<long long>(14514284786278117030ULL % 1000));
    EXPECT_EQ(drawTick(42, 42, 7), 42);
}

TEST(FaultSchedule, SeedsSpreadOverTheWindow)
{
    std::vector<bool> seen(10);
    for (std::uint64_t seed = 1; seed <= 200; ++seed)
        seen[static_cast<std::size_t>(drawTick(0, 9, seed))] = true;
    // Both ends belong to the window: a draw that never gave 0 or 9 would mark fewer than ten.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 10);
}

TEST(FaultSchedule, ACancelledFaultNeverActs)
{
    FaultSchedule schedule;
    const int kept = schedule.add({FaultKind::Loss, 1, 10});
    const int cancelled = schedule.add({FaultKind::Dip, 2, 10, 300});
    EXPECT_TRUE(schedule.cancel(cancelled));
    EXPECT_FALSE(schedule.cancel(cancelled));
    ASSERT_EQ(schedule.pending().size(), 1u);
    EXPECT_EQ(schedule.pending().front().id, kept);
    EXPECT_EQ(schedule.dueAt(10), std::vector<SupplySwitching>{off(1)});
    // The cancelled dip would have switched U2 on again here, at 10 + 300 / 100.
    EXPECT_TRUE(schedule.dueAt(13).empty());
}

TEST(FaultSchedule, AStartedFaultCannotBeCancelled)
{
    FaultSchedule schedule;
    const int dip = schedule.add({FaultKind::Dip, 2, 10, 300});
    // Called for its effect: handing out off(2) marks the dip as started. Cancelling it after that
    // would drop its second half and leave U2 off.
    schedule.dueAt(10);
    ASSERT_EQ(schedule.pending().size(), 1u);
    EXPECT_TRUE(schedule.pending().front().started);
    EXPECT_FALSE(schedule.cancel(dip));
    EXPECT_EQ(schedule.dueAt(13), std::vector<SupplySwitching>{on(2)});
}

TEST(FaultSchedule, MissedTicksAreHandedOutLateInOrderAndOnce)
{
    FaultSchedule schedule;
    schedule.add({FaultKind::Dip, 1, 10, 500});  // off 10, on 15
    schedule.add({FaultKind::Loss, 3, 12});
    schedule.add({FaultKind::Loss, 2, 10});
    EXPECT_EQ(schedule.dueAt(9), std::vector<SupplySwitching>{});
    // The order is by tick, not by fault: off(1) and off(2) belong to 10, off(3) to 12 and on(1)
    // to 15, though the dip of U1 was added first.
    EXPECT_EQ(schedule.dueAt(20), (std::vector<SupplySwitching>{off(1), off(2), off(3), on(1)}));
    EXPECT_TRUE(schedule.dueAt(20).empty());
    EXPECT_TRUE(schedule.pending().empty());
}

// Faults overlapping in time, one cancelled: handed out by tick, those of
// one tick in the order the faults were added; a rewind hands out again
// what came after it, and a fault none of whose switchings is due by then
// can be cancelled again. pending() changes only as a fault starts or ends.
TEST(FaultSchedule, OverlappingFaultsComeByTickAndAgainAfterARewind)
{
    FaultSchedule schedule;
    const int flicker = schedule.add({FaultKind::Flicker, 1, 10, 100, 3, 300});  // off 10, 13, 16; on 11, 14, 17
    schedule.add({FaultKind::Dip, 2, 11, 200});                                  // off 11, on 13
    const int cancelled = schedule.add({FaultKind::Loss, 3, 12});
    const int loss = schedule.add({FaultKind::Loss, 3, 13});
    ASSERT_TRUE(schedule.cancel(cancelled));
    const auto handOut = [&schedule](long long from) {
        std::vector<TimedSwitching> handedOut;
        for (long long tick = from; tick <= 20; ++tick) {
            const long long changes = schedule.changes();
            for (const SupplySwitching& s : schedule.dueAt(tick))
                handedOut.push_back({tick, s});
            EXPECT_EQ(schedule.changes() != changes, tick == 10 || tick == 11 || tick == 13 || tick == 17)
                << "at tick " << tick;
        }
        return handedOut;
    };
    const std::vector<TimedSwitching> all = {{10, off(1)}, {11, on(1)}, {11, off(2)}, {13, off(1)}, {13, on(2)},
                                             {13, off(3)}, {14, on(1)}, {16, off(1)}, {17, on(1)}};
    EXPECT_EQ(handOut(0), all);

    schedule.rewind(12);
    EXPECT_EQ(handOut(13), std::vector<TimedSwitching>(all.begin() + 3, all.end()));
    schedule.rewind(12);
    const std::vector<FaultSchedule::Entry> pending = schedule.pending();
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_TRUE(pending[0].started);
    EXPECT_TRUE(pending[1].started);
    EXPECT_FALSE(pending[2].started);
    EXPECT_FALSE(schedule.cancel(flicker));
    schedule.rewind(9);
    EXPECT_TRUE(schedule.cancel(flicker));
    EXPECT_TRUE(schedule.cancel(loss));
    EXPECT_EQ(schedule.dueAt(20), (std::vector<SupplySwitching>{off(2), on(2)}));
}

// Supply k is switched on by button 9 + 2k and off by the one after it, so U3 has 15 and 16.
TEST(FaultSchedule, ButtonsAreTheOperatorsSupplyButtons)
{
    EXPECT_EQ(on(1).button(), 11);
    EXPECT_EQ(off(1).button(), 12);
    EXPECT_EQ(on(3).button(), 15);
    EXPECT_EQ(off(3).button(), 16);
}

}  // namespace
}  // namespace sekvar
