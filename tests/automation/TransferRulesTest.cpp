// Edge cases of the transfer rules: the shared delay counters, thresholds of 0
// and 1, rules that count together, counts kept across pauses, and delays
// changed while a count runs. Driven through the window-free tick unless only
// the rules matter.

#include "automation/TransferRules.h"
#include "automation/Tick.h"

#include "PreparedState.h"
#include "StateText.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace sekvar {
namespace {

using namespace test;
using test::PrintTo;  // a case prints as its name

using Number = SimulatorState::Number;

// The breakers changed at each tick, by tick number counted from 1, as
// "+W4" (closed) and "-W3" (opened) in the order of the breakers.
using Events = std::map<int, std::string>;

// Runs whole ticks and reports at which of them breakers changed.
Events run(SimulatorState& s, int ticks)
{
    Events events;
    for (int tick = 1; tick <= ticks; ++tick) {
        const SimulatorState before = s;
        Tick(s);
        if (const std::string changed = changes(before, s); !changed.empty())
            events[tick] = changed;
    }
    return events;
}

// ---------------------------------------------------------------------------

// With AutomatActive false no rule holds in any state, and with thresholds of 0
// any rule that did hold would act at once.
TEST(TransferRules, AutomatActiveFalseMovesNothingAndKeepsCounters)
{
    for (int inputs = 0; inputs < (1 << 9); ++inputs) {
        SimulatorState s;
        s.UpsSupply = inputs & 1;
        for (int k = 1; k <= kSupplies; ++k)
            s.VoltageValid[k] = (inputs >> k) & 1;
        for (int j = 1; j <= kBreakers; ++j)
            s.BreakerClosed[j] = (inputs >> (3 + j)) & 1;
        s.AutomatActive = false;
        s.OpenTicks = 2;
        s.CloseTicks = 1;
        for (const TransferRule& rule : TransferRules())
            ASSERT_FALSE(Holds(rule, s)) << "inputs " << inputs;
        const SimulatorState before = s;
        ApplyTransferRules(s);
        ASSERT_TRUE(s == before) << "inputs " << inputs;
    }
}

// ---------------------------------------------------------------------------
// Putting the automat into operation with all voltages present and all breakers
// open: W1, W2, W3 close one after another, each enabling the next.

struct StartCase {
    const char* name;
    Number closeDelayMs;
    Events events;  // tick 1 is the first tick with AutomatActive true
};

class AutomatPutIntoOperation : public testing::TestWithParam<StartCase> {};

TEST_P(AutomatPutIntoOperation, ClosesTheIncomersOneAfterAnother)
{
    const StartCase& c = GetParam();
    SimulatorState s = prepared("111", "", false);
    s.CloseDelayMs = c.closeDelayMs;
    s.OpenDelayMs = 300;
    s.AutoMode = true;  // "Praca automatyczna" clicked
    EXPECT_EQ(run(s, 40), c.events);
    EXPECT_EQ(closedSet(s), "123");
}

INSTANTIATE_TEST_SUITE_P(TransferRules, AutomatPutIntoOperation,
                         testing::Values(StartCase{"CloseDelay0AllInOneTick", 0, {{1, "+W1 +W2 +W3"}}},
                                         StartCase{"CloseDelay100AllInOneTick", 100, {{1, "+W1 +W2 +W3"}}},
                                         StartCase{"CloseDelay200", 200, {{2, "+W1"}, {3, "+W2"}, {4, "+W3"}}},
                                         StartCase{"CloseDelay300", 300, {{3, "+W1"}, {5, "+W2"}, {7, "+W3"}}},
                                         StartCase{"CloseDelay1000", 1000, {{10, "+W1"}, {19, "+W2"}, {28, "+W3"}}}),
                         test::caseName);

// ---------------------------------------------------------------------------
// The loss of one supply in normal operation: its incomer opens at the T-th
// tick with the voltage lost, except for U2, where rules 24 and 26 both count.

struct IncomerOpeningCase {
    const char* name;
    int supply;
    Number openDelayMs;
    int openingTick;  // counted from the first tick with the voltage lost
};

class LossInNormalOperation : public testing::TestWithParam<IncomerOpeningCase> {};

TEST_P(LossInNormalOperation, OpensTheIncomerAtItsTick)
{
    const IncomerOpeningCase& c = GetParam();
    SimulatorState s = prepared("111", "123");
    s.OpenDelayMs = c.openDelayMs;
    s.CloseDelayMs = 10000;  // keeps the following coupler closing out of the way
    s.SupplyOn[c.supply] = false;
    const Events expected = {{c.openingTick, "-W" + std::to_string(c.supply)}};
    EXPECT_EQ(run(s, c.openingTick), expected);
    EXPECT_EQ(s.OpenTicks, 0);
}

INSTANTIATE_TEST_SUITE_P(TransferRules, LossInNormalOperation,
                         testing::Values(IncomerOpeningCase{"LossOfU2OpenDelay100", 2, 100, 1},
                                         IncomerOpeningCase{"LossOfU2OpenDelay200", 2, 200, 1},
                                         IncomerOpeningCase{"LossOfU2OpenDelay300", 2, 300, 2},
                                         IncomerOpeningCase{"LossOfU2OpenDelay400", 2, 400, 2},
                                         IncomerOpeningCase{"LossOfU2OpenDelay500", 2, 500, 3},
                                         IncomerOpeningCase{"LossOfU2OpenDelay1000", 2, 1000, 5},
                                         IncomerOpeningCase{"LossOfU2OpenDelay0", 2, 0, 1},
                                         IncomerOpeningCase{"LossOfU1OpenDelay300", 1, 300, 3},
                                         IncomerOpeningCase{"LossOfU3OpenDelay300", 3, 300, 3},
                                         IncomerOpeningCase{"LossOfU1OpenDelay0", 1, 0, 1},
                                         IncomerOpeningCase{"LossOfU3OpenDelay1000", 3, 1000, 10}),
                         test::caseName);

// With all four delays at 0 a transfer and the return each take two ticks: the
// closing rules come before the opening rules, so a closing that an opening
// enables comes one tick later.
TEST(TransferRules, AllDelaysZeroTransferAndReturnOfU1)
{
    SimulatorState s = prepared("111", "123");
    s.SupplyOn[1] = false;
    EXPECT_EQ(run(s, 10), (Events{{1, "-W1"}, {2, "+W4"}}));
    s.SupplyOn[1] = true;
    EXPECT_EQ(run(s, 10), (Events{{1, "-W4"}, {2, "+W1"}}));
    EXPECT_EQ(closedSet(s), "123");
}

// Detection and the rules together: with a loss delay of 500 ms, V1 turns false
// at the fifth tick after the click; W1 opens at the third tick that counts,
// and W4 closes CloseDelayTicks later.
TEST(TransferRules, LossOfU1WithLossDelay)
{
    SimulatorState s = prepared("111", "123");
    s.LossDelayMs = 500;
    s.OpenDelayMs = 300;
    s.CloseDelayMs = 200;
    s.SupplyOn[1] = false;
    EXPECT_EQ(run(s, 4), Events{});
    EXPECT_TRUE(s.VoltageValid[1]);
    EXPECT_EQ(run(s, 1), Events{});
    EXPECT_FALSE(s.VoltageValid[1]);
    EXPECT_EQ(s.OpenTicks, 1);
    EXPECT_EQ(run(s, 20), (Events{{2, "-W1"}, {4, "+W4"}}));
    EXPECT_EQ(closedSet(s), "234");
}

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
// All five breakers closed by hand in manual operation, then automatic
// operation with OpenDelayTicks 3.

struct ClosedByHandCase {
    const char* name;
    const char* supplies;
    Events events;  // tick 1 is the first tick with AutomatActive true
    const char* closedAfter;
};

class AllClosedByHand : public testing::TestWithParam<ClosedByHandCase> {};

TEST_P(AllClosedByHand, AutomaticOperationOpensTheCouplersNotNeeded)
{
    const ClosedByHandCase& c = GetParam();
    SimulatorState s = prepared(c.supplies, "", false);
    s.OpenDelayMs = 300;
    s.CloseDelayMs = 200;
    for (int j = 1; j <= kBreakers; ++j)
        s.BreakerClosed[j] = true;  // the manual buttons, AutomatActive being false
    EXPECT_EQ(run(s, 5), Events{}) << "manual operation";

    s.AutoMode = true;
    EXPECT_EQ(run(s, 30), c.events);
    EXPECT_EQ(closedSet(s), c.closedAfter);
}

INSTANTIATE_TEST_SUITE_P(TransferRules, AllClosedByHand,
                         testing::Values(ClosedByHandCase{"AllVoltagesPresent", "111", {{3, "-W4"}, {5, "-W5"}}, "123"},
                                         ClosedByHandCase{"U1Lost", "011", {{3, "-W5"}, {6, "-W1"}}, "234"}),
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

// The view hears of each rule that switches a breaker, in the order of the
// pass, with the breaker already switched; the same pass without a view
// leaves the same state.
TEST(TransferRulesView, HearsTheActingRulesInOrderAndChangesNothing)
{
    struct Recorder : NullTickView {
        std::vector<std::string> heard;
        void ruleActed(const SimulatorState& s, int rule) override
        {
            const TransferRule& r = TransferRules()[static_cast<std::size_t>(rule - 1)];
            heard.push_back(std::to_string(rule) + (s.BreakerClosed[r.target] == r.closes ? " switched" : " not yet"));
        }
    };
    // U2 and U3 lost with W1 and W3 closed and W2 open: in one pass rule 16
    // closes W4 and then rule 31 opens W3; rules that merely count stay silent.
    SimulatorState s;
    s.AutomatActive = true;
    s.VoltageValid[1] = true;
    s.BreakerClosed[1] = s.BreakerClosed[3] = true;
    const SimulatorState start = s;
    SimulatorState plain = s;
    Recorder view;
    ApplyTransferRules(s, view);
    ApplyTransferRules(plain);
    EXPECT_EQ(view.heard, (std::vector<std::string>{"16 switched", "31 switched"}));
    EXPECT_EQ(s, plain);

    // With longer delays the same rules only count, and nothing is heard.
    SimulatorState counting = start;
    counting.OpenDelayTicks = counting.CloseDelayTicks = 5;
    view.heard.clear();
    ApplyTransferRules(counting, view);
    EXPECT_TRUE(view.heard.empty());
    EXPECT_EQ(counting.CloseTicks + counting.OpenTicks, 2);
}

}  // namespace
}  // namespace sekvar
