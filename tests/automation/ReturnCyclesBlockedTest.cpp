// The voltages the rules may count on while return cycles are blocked: a
// voltage counts only through its own closed incomer, a change between two
// ticks counts from the next tick on, and automatic operation with all
// incomers open closes nothing.

#include "automation/Tick.h"

#include "PreparedState.h"
#include "StateText.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace sekvar {
namespace {

using namespace test;
using test::PrintTo;  // a case prints as its name

struct BlockedVoltageCase {
    const char* name;
    const char* supplies;
    const char* closed;
    bool returnCyclesBlocked;
    const char* seen;
    const char* valid;
};

class ReturnCyclesBlocked : public testing::TestWithParam<BlockedVoltageCase> {};

TEST_P(ReturnCyclesBlocked, CountsAVoltageOnlyThroughItsClosedIncomer)
{
    const BlockedVoltageCase& c = GetParam();
    SimulatorState s = prepared(c.supplies, c.closed, false);
    s.ReturnCyclesBlocked = c.returnCyclesBlocked;
    Tick(s);
    EXPECT_EQ(seenSet(s), c.seen);
    EXPECT_EQ(validSet(s), c.valid);
}

INSTANTIATE_TEST_SUITE_P(Tick, ReturnCyclesBlocked,
                         testing::Values(BlockedVoltageCase{"W1OpenU1Present", "100", "", true, "100", "000"},
                                         BlockedVoltageCase{"W1ClosedU1Present", "100", "1", true, "100", "100"},
                                         BlockedVoltageCase{"W1ClosedU1Lost", "011", "1", true, "011", "000"},
                                         BlockedVoltageCase{"OnlyTheOwnIncomerCounts", "111", "345", true, "111",
                                                            "001"},
                                         BlockedVoltageCase{"AllIncomersClosed", "101", "12345", true, "101", "101"},
                                         BlockedVoltageCase{"NotBlockedAllOpen", "111", "", false, "111", "111"}),
                         test::caseName);

// A change between two ticks counts for VoltageValid from the next tick on.
struct BlockedChangeCase {
    const char* name;
    void (*click)(SimulatorState&);
};

class ReturnCyclesBlockedChange : public testing::TestWithParam<BlockedChangeCase> {};

TEST_P(ReturnCyclesBlockedChange, ActsAtTheNextTick)
{
    SimulatorState s = prepared("111", "", false);
    s.ReturnCyclesBlocked = true;
    Tick(s);
    ASSERT_EQ(validSet(s), "000");

    GetParam().click(s);
    EXPECT_EQ(validSet(s), "000") << "before the tick";
    Tick(s);
    EXPECT_EQ(validSet(s)[0], '1');
}

INSTANTIATE_TEST_SUITE_P(
    Tick, ReturnCyclesBlockedChange,
    testing::Values(BlockedChangeCase{"W1ClosedByHand", [](SimulatorState& s) { s.BreakerClosed[1] = true; }},
                    BlockedChangeCase{"BlockingSwitchedOff", [](SimulatorState& s) { s.ReturnCyclesBlocked = false; }}),
    test::caseName);

TEST(ReturnCyclesBlocked, AutomaticOperationWithAllIncomersOpenClosesNothing)
{
    SimulatorState s = prepared("111", "", false);
    s.ReturnCyclesBlocked = true;
    s.AutoMode = true;
    for (int tick = 1; tick <= 50; ++tick) {
        Tick(s);
        ASSERT_EQ(closedSet(s), "") << "tick " << tick;
    }
    EXPECT_TRUE(s.AutomatActive);
    EXPECT_EQ(seenSet(s), "111");
}

}  // namespace
}  // namespace sekvar
