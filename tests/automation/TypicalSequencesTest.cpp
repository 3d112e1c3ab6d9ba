// The twenty typical sequences of the automat, each played through the real
// window-free tick and checked tick by tick: at every tick exactly the listed
// breakers change, and nothing else changes afterwards.
//
// Common to all: OpenDelayMs 300 and CloseDelayMs 200 (thresholds 3 and 2),
// loss and return delays of 0 ms, so that the voltages change at the first
// tick after the supplies are switched (tick n, offset 0 below), and both
// counters 0 at the start.

#include "automation/Tick.h"
#include "automation/TransferRules.h"

#include "StateText.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace sekvar {
namespace {

using namespace test;
using test::PrintTo;  // a case prints as its name

constexpr bool Close = true;
constexpr bool Open = false;

// One operation of a sequence: at tick n + tick, breaker W`breaker` closes or
// opens; `rule` is the rule that performs it.
struct Operation {
    int tick;
    int breaker;
    bool closes;
    int rule;
};

struct Sequence {
    const char* name;
    const char* suppliesBefore;  // U1 U2 U3 switched on before the change, "111"
    const char* closedBefore;    // the breakers closed before, "123" is W1, W2, W3
    bool automaticBefore;        // automatic operation already on before tick n
    const char* suppliesFromN;   // U1 U2 U3 switched on from tick n
    const char* validFromN;      // V1 V2 V3 from tick n
    bool returnCyclesBlocked;
    bool ups;
    std::vector<Operation> operations;
    const char* closedAfter;
    // A second change of the supplies at tick n + laterTick, if any.
    int laterTick = 0;
    const char* laterSupplies = nullptr;
    const char* laterValid = nullptr;
};

constexpr int kTicksWatched = 50;  // long enough for every sequence to settle

// The operations of each tick as changes() writes them.
std::map<int, std::string> expectedChanges(std::vector<Operation> operations)
{
    std::sort(operations.begin(), operations.end(), [](const Operation& a, const Operation& b) {
        return std::tie(a.tick, a.breaker) < std::tie(b.tick, b.breaker);
    });
    std::map<int, std::string> result;
    for (const Operation& op : operations) {
        std::string& text = result[op.tick];
        if (!text.empty())
            text += ' ';
        text += (op.closes ? "+W" : "-W") + std::to_string(op.breaker);
    }
    return result;
}

// The rule named for an operation is one that performs it: its action is the
// operation's, and it holds in the state in which it acts, that is after the
// tick with its own operation and those of later rules of the same tick undone.
void expectRulePerforms(const Operation& op, const std::vector<Operation>& operations, const SimulatorState& after)
{
    const TransferRule& rule = TransferRules()[static_cast<std::size_t>(op.rule - 1)];
    EXPECT_EQ(rule.target, op.breaker) << "rule " << op.rule;
    EXPECT_EQ(rule.closes, op.closes) << "rule " << op.rule;
    SimulatorState acting = after;
    for (const Operation& other : operations) {
        if (other.tick == op.tick && other.rule >= op.rule)
            acting.BreakerClosed[other.breaker] = !other.closes;
    }
    EXPECT_TRUE(Holds(rule, acting)) << "rule " << op.rule << " at tick n+" << op.tick;
}

void setSupplies(SimulatorState& s, const char* supplies)
{
    for (int k = 1; k <= kSupplies; ++k)
        s.SupplyOn[k] = supplies[k - 1] == '1';
}

class TypicalSequence : public testing::TestWithParam<Sequence> {};

TEST_P(TypicalSequence, SwitchesTheBreakersTickByTick)
{
    const Sequence& c = GetParam();

    // The situation before: the voltages recognised, the start configuration
    // settled, no rule holding, both counters 0.
    SimulatorState s;
    setSupplies(s, c.suppliesBefore);
    for (int k = 1; k <= kSupplies; ++k)
        s.VoltageSeen[k] = s.SupplyOn[k];
    for (const char* b = c.closedBefore; *b; ++b)
        s.BreakerClosed[*b - '0'] = true;
    s.AutoMode = s.AutomatActive = c.automaticBefore;
    s.ReturnCyclesBlocked = c.returnCyclesBlocked;
    s.UpsSupply = c.ups;
    s.OpenDelayMs = 300;
    s.CloseDelayMs = 200;
    s.DisplayValid = true;
    Tick(s);
    ASSERT_EQ(closedSet(s), c.closedBefore) << "the start configuration moved";
    for (const TransferRule& rule : TransferRules())
        ASSERT_FALSE(Holds(rule, s)) << "a rule holds in the start configuration";
    ASSERT_EQ(s.OpenTicks, 0);
    ASSERT_EQ(s.CloseTicks, 0);

    // The change, then tick n and the ticks after it.
    setSupplies(s, c.suppliesFromN);
    s.AutoMode = true;
    const std::map<int, std::string> expected = expectedChanges(c.operations);
    for (int tick = 0; tick < kTicksWatched; ++tick) {
        if (c.laterSupplies && tick == c.laterTick)
            setSupplies(s, c.laterSupplies);
        const SimulatorState before = s;
        Tick(s);
        if (tick == 0) {
            ASSERT_TRUE(s.AutomatActive);
            EXPECT_EQ(validSet(s), c.validFromN) << "at tick n";
        }
        if (c.laterSupplies && tick == c.laterTick) {
            EXPECT_EQ(validSet(s), c.laterValid) << "at tick n+" << tick;
        }
        const auto it = expected.find(tick);
        EXPECT_EQ(changes(before, s), it == expected.end() ? "" : it->second) << "at tick n+" << tick;
        for (const Operation& op : c.operations) {
            if (op.tick == tick)
                expectRulePerforms(op, c.operations, s);
        }
    }
    EXPECT_EQ(closedSet(s), c.closedAfter);
    for (const TransferRule& rule : TransferRules())
        EXPECT_FALSE(Holds(rule, s)) << "a rule still holds at the end";
}

INSTANTIATE_TEST_SUITE_P(
    TransferRules, TypicalSequence,
    testing::Values(
        // n is the first tick with AutomatActive true.
        Sequence{"AutomatPutIntoOperation",
                 "111",
                 "",
                 false,
                 "111",
                 "111",
                 false,
                 false,
                 {{1, 1, Close, 1}, {2, 2, Close, 6}, {3, 3, Close, 12}},
                 "123"},
        Sequence{
            "LossOfU1", "111", "123", true, "011", "011", false, false, {{2, 1, Open, 19}, {4, 4, Close, 15}}, "234"},
        Sequence{
            "ReturnOfU1", "011", "234", true, "111", "111", false, false, {{2, 4, Open, 33}, {4, 1, Close, 1}}, "123"},
        // V1 stays false: W1 is open.
        Sequence{"ReturnOfU1WithReturnCyclesBlocked", "011", "234", true, "111", "011", true, false, {}, "234"},
        // Rules 24 and 26 both count.
        Sequence{
            "LossOfU2", "111", "123", true, "101", "101", false, false, {{1, 2, Open, 24}, {3, 4, Close, 16}}, "134"},
        Sequence{
            "ReturnOfU2", "101", "134", true, "111", "111", false, false, {{2, 4, Open, 33}, {4, 2, Close, 6}}, "123"},
        Sequence{
            "LossOfU3", "111", "123", true, "110", "110", false, false, {{2, 3, Open, 29}, {4, 5, Close, 18}}, "125"},
        Sequence{
            "ReturnOfU3", "110", "125", true, "111", "111", false, false, {{2, 5, Open, 36}, {4, 3, Close, 12}}, "123"},
        Sequence{"LossOfU1AndU2",
                 "111",
                 "123",
                 true,
                 "001",
                 "001",
                 false,
                 false,
                 {{2, 1, Open, 20}, {4, 2, Open, 25}, {6, 5, Close, 17}},
                 "35"},
        Sequence{"ReturnOfU1AndU2",
                 "001",
                 "35",
                 true,
                 "111",
                 "111",
                 false,
                 false,
                 {{2, 5, Open, 36}, {4, 1, Close, 1}, {5, 2, Close, 6}},
                 "123"},
        Sequence{"LossOfU2AndU3",
                 "111",
                 "123",
                 true,
                 "100",
                 "100",
                 false,
                 false,
                 {{2, 2, Open, 26}, {4, 4, Close, 16}, {4, 3, Open, 31}},
                 "14"},
        Sequence{"ReturnOfU2AndU3",
                 "100",
                 "14",
                 true,
                 "111",
                 "111",
                 false,
                 false,
                 {{2, 4, Open, 33}, {4, 2, Close, 6}, {5, 3, Close, 12}},
                 "123"},
        Sequence{"LossOfU1AndU3",
                 "111",
                 "123",
                 true,
                 "010",
                 "010",
                 false,
                 false,
                 {{2, 1, Open, 21}, {4, 4, Close, 15}, {4, 3, Open, 30}},
                 "24"},
        Sequence{"ReturnOfU1AndU3",
                 "010",
                 "24",
                 true,
                 "111",
                 "111",
                 false,
                 false,
                 {{2, 4, Open, 33}, {4, 1, Close, 1}, {5, 3, Close, 12}},
                 "123"},
        Sequence{"TotalLossWithUps",
                 "111",
                 "123",
                 true,
                 "000",
                 "000",
                 false,
                 true,
                 {{2, 1, Open, 23}, {4, 2, Open, 28}, {6, 3, Open, 32}},
                 ""},
        Sequence{"ReturnOfAllAfterTotalLossWithUps",
                 "000",
                 "",
                 true,
                 "111",
                 "111",
                 false,
                 true,
                 {{1, 1, Close, 1}, {2, 2, Close, 6}, {3, 3, Close, 12}},
                 "123"},
        Sequence{"TotalLossWithoutUpsAndLaterReturn",
                 "111",
                 "123",
                 true,
                 "000",
                 "000",
                 false,
                 false,
                 {},
                 "123",
                 20,
                 "111",
                 "111"},
        Sequence{"LossOfU1WhileU3Lost",
                 "110",
                 "125",
                 true,
                 "010",
                 "010",
                 false,
                 false,
                 {{2, 1, Open, 21}, {4, 5, Open, 39}, {6, 4, Close, 15}},
                 "24"},
        Sequence{"LossOfU3WhileU1Lost", "011", "234", true, "010", "010", false, false, {{2, 3, Open, 30}}, "24"},
        // W2 opens three ticks after W4: rule 25 comes before rule 34.
        Sequence{"LossOfU2WhileU1Lost",
                 "011",
                 "234",
                 true,
                 "001",
                 "001",
                 false,
                 false,
                 {{2, 4, Open, 34}, {5, 2, Open, 25}, {7, 5, Close, 17}},
                 "35"}),
    test::caseName);

}  // namespace
}  // namespace sekvar
