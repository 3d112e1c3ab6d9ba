// The transfer rules' shared delay counters: a partial count kept while no
// rule of its kind holds and across pauses, a delay changed while a count
// runs, rules that count together, and the counts kept where no rule holds
// and through a total loss. Driven through the window-free tick.

#include "automation/TransferRules.h"
#include "automation/Tick.h"

#include "BreakerEvents.h"
#include "PreparedState.h"
#include "StateText.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace sekvar {
namespace {

using namespace test;
using test::PrintTo;  // a case prints as its name

using Number = SimulatorState::Number;

// ---------------------------------------------------------------------------
// A partial count is kept while no rule of its kind holds and is continued by
// the next rule of that kind, whatever its target.

TEST(TransferRules, KeptCountIsContinuedByTheNextRuleOfItsKind)
{
    SimulatorState s = prepared("111", "123");
    s.OpenDelayMs = 500;
    s.SupplyOn[1] = false;
    EXPECT_EQ(run(s, 3), Events{});
    EXPECT_EQ(s.OpenTicks, 3);

    s.SupplyOn[1] = true;
    EXPECT_EQ(run(s, 20), Events{});
    EXPECT_EQ(s.OpenTicks, 3);

    s.SupplyOn[3] = false;
    EXPECT_EQ(run(s, 2), (Events{{2, "-W3"}}));
    EXPECT_EQ(s.OpenTicks, 0);
}

struct PauseCase {
    const char* name;
    void (*pause)(SimulatorState&);
    void (*resume)(SimulatorState&);
};

class PauseOfAutomatActive : public testing::TestWithParam<PauseCase> {};

TEST_P(PauseOfAutomatActive, KeepsTheCountAndGoesOnAfterwards)
{
    const PauseCase& c = GetParam();
    SimulatorState s = prepared("111", "123");
    s.OpenDelayMs = 500;
    s.CloseTicks = 1;  // a partial count of the other kind, kept as well
    s.CloseDelayMs = 500;
    s.SupplyOn[1] = false;
    EXPECT_EQ(run(s, 2), Events{});
    ASSERT_EQ(s.OpenTicks, 2);

    c.pause(s);
    EXPECT_EQ(run(s, 30), Events{});
    EXPECT_FALSE(s.AutomatActive);
    EXPECT_EQ(s.OpenTicks, 2);
    EXPECT_EQ(s.CloseTicks, 1);

    c.resume(s);
    EXPECT_EQ(run(s, 3), (Events{{3, "-W1"}}));
}

INSTANTIATE_TEST_SUITE_P(TransferRules, PauseOfAutomatActive,
                         testing::Values(PauseCase{"ManualOperation", [](SimulatorState& s) { s.AutoMode = false; },
                                                   [](SimulatorState& s) { s.AutoMode = true; }},
                                         PauseCase{"InternalBlock", [](SimulatorState& s) { s.InternalBlock = true; },
                                                   [](SimulatorState& s) { s.InternalBlock = false; }}),
                         test::caseName);

// ---------------------------------------------------------------------------
// The threshold is the one of the current tick: a delay changed while W1's
// opening is being counted for the loss of U1.

struct DelayChangeCase {
    const char* name;
    Number openDelayMs;
    int ticksBeforeChange;
    Number changedToMs;
    int openingTick;  // counted from the first tick with V1 false
};

class DelayChangedDuringCount : public testing::TestWithParam<DelayChangeCase> {};

TEST_P(DelayChangedDuringCount, CountsAgainstTheNewThreshold)
{
    const DelayChangeCase& c = GetParam();
    SimulatorState s = prepared("111", "123");
    s.OpenDelayMs = c.openDelayMs;
    s.CloseDelayMs = 10000;
    s.SupplyOn[1] = false;
    EXPECT_EQ(run(s, c.ticksBeforeChange), Events{});
    s.OpenDelayMs = c.changedToMs;
    const Events expected = {{c.openingTick - c.ticksBeforeChange, "-W1"}};
    EXPECT_EQ(run(s, c.openingTick - c.ticksBeforeChange), expected);
}

INSTANTIATE_TEST_SUITE_P(TransferRules, DelayChangedDuringCount,
                         testing::Values(DelayChangeCase{"LoweredBelowCountActsAtOnce", 1000, 6, 200, 7},
                                         DelayChangeCase{"LoweredToCountPlusOneActsAtOnce", 1000, 6, 700, 7},
                                         DelayChangeCase{"LoweredTo0ActsAtOnce", 1000, 6, 0, 7},
                                         DelayChangeCase{"LoweredAboveCountWaitsForIt", 1000, 6, 900, 9},
                                         DelayChangeCase{"RaisedLengthensTheWait", 300, 2, 500, 5}),
                         test::caseName);

// ---------------------------------------------------------------------------
// V1 true, V2 false, V3 true with only W1 closed: rules 14 (close W3) and 16
// (close W4) share CloseTicks; whichever brings it to the threshold acts.

struct SharedCountCase {
    const char* name;
    Number closeDelayMs;
    Events events;
};

class Rules14And16 : public testing::TestWithParam<SharedCountCase> {};

TEST_P(Rules14And16, ShareTheClosingCount)
{
    const SharedCountCase& c = GetParam();
    SimulatorState s = prepared("101", "1");
    s.CloseDelayMs = c.closeDelayMs;
    EXPECT_EQ(run(s, 30), c.events);
    EXPECT_EQ(closedSet(s), "134");
}

INSTANTIATE_TEST_SUITE_P(TransferRules, Rules14And16,
                         testing::Values(SharedCountCase{"CloseDelay0", 0, {{1, "+W3 +W4"}}},
                                         SharedCountCase{"CloseDelay100", 100, {{1, "+W3 +W4"}}},
                                         SharedCountCase{"CloseDelay200W4First", 200, {{1, "+W4"}, {3, "+W3"}}},
                                         SharedCountCase{"CloseDelay300W3First", 300, {{2, "+W3"}, {4, "+W4"}}}),
                         test::caseName);

// ---------------------------------------------------------------------------
// States in which no rule holds: nothing moves, however long they last, and
// both counters keep the partial counts they had.

struct QuietCase {
    const char* name;
    const char* supplies;
    const char* closed;
    bool ups;
};

class NoRuleHolds : public testing::TestWithParam<QuietCase> {};

TEST_P(NoRuleHolds, NothingMovesAndCountersAreKept)
{
    const QuietCase& c = GetParam();
    SimulatorState s = prepared(c.supplies, c.closed);
    s.UpsSupply = c.ups;
    s.OpenDelayMs = s.CloseDelayMs = 500;
    s.OpenTicks = 2;
    s.CloseTicks = 1;
    EXPECT_EQ(run(s, 50), Events{});
    EXPECT_EQ(s.OpenTicks, 2);
    EXPECT_EQ(s.CloseTicks, 1);
}

INSTANTIATE_TEST_SUITE_P(TransferRules, NoRuleHolds,
                         testing::Values(QuietCase{"TotalLossWithoutUpsNormalOperation", "000", "123", false},
                                         QuietCase{"TotalLossWithoutUpsAllClosed", "000", "12345", false},
                                         QuietCase{"TotalLossWithoutUpsAfterTransfer", "000", "234", false},
                                         QuietCase{"TotalLossWithUpsAllOpen", "000", "", true},
                                         QuietCase{"SettledNormalOperation", "111", "123", true},
                                         QuietCase{"SettledAfterLossOfU1", "011", "234", false},
                                         QuietCase{"SettledAfterLossOfU2AndU3", "100", "14", false}),
                         test::caseName);

// A total loss without UPS in the middle of a count: the count survives it.
TEST(TransferRules, TotalLossWithoutUpsKeepsARunningCount)
{
    SimulatorState s = prepared("111", "123");
    s.OpenDelayMs = 500;
    s.SupplyOn[1] = false;
    EXPECT_EQ(run(s, 2), Events{});
    s.SupplyOn[2] = s.SupplyOn[3] = false;
    EXPECT_EQ(run(s, 50), Events{});
    EXPECT_EQ(s.OpenTicks, 2);
    s.SupplyOn[2] = s.SupplyOn[3] = true;  // back to the loss of U1 alone
    EXPECT_EQ(run(s, 3), (Events{{3, "-W1"}}));
}

}  // namespace
}  // namespace sekvar
