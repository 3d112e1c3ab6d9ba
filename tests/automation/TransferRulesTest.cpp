// When the transfer rules act: nothing without AutomatActive, the incomers
// closed one after another, an incomer opened at its tick with thresholds of
// 0 and 1, the couplers not needed opened after a closing by hand, and the
// view that hears the rules act. Driven through the window-free tick unless
// only the rules matter.

#include "automation/TransferRules.h"
#include "automation/Tick.h"

#include "BreakerEvents.h"
#include "PreparedState.h"
#include "StateText.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sekvar {
namespace {

using namespace test;
using test::PrintTo;  // a case prints as its name

using Number = SimulatorState::Number;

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
