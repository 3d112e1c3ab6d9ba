// Properties of the rule table as a whole, checked over every combination of
// V1..V3, UpsSupply and the 32 breaker configurations with AutomatActive true:
// which rules hold together, that no action joins two supplies, and that every
// configuration settles without a cycle to the configuration its voltages call for.

#include "automation/Switchboard.h"
#include "automation/TransferRules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace sekvar {
namespace {

using Number = SimulatorState::Number;

// Bit k-1 of `voltages` is Vk; bit j-1 of `closed` is Wj.
struct Inputs {
    int voltages;
    bool ups;
    int closed;
};

std::vector<Inputs> everyInput()
{
    std::vector<Inputs> all;
    for (int voltages = 0; voltages < 8; ++voltages) {
        for (const bool ups : {false, true}) {
            for (int closed = 0; closed < 32; ++closed)
                all.push_back({voltages, ups, closed});
        }
    }
    return all;
}

SimulatorState stateOf(const Inputs& in)
{
    SimulatorState s;
    s.AutomatActive = true;
    s.UpsSupply = in.ups;
    for (int k = 1; k <= kSupplies; ++k)
        s.VoltageValid[k] = (in.voltages >> (k - 1)) & 1;
    for (int j = 1; j <= kBreakers; ++j)
        s.BreakerClosed[j] = (in.closed >> (j - 1)) & 1;
    return s;
}

int closedOf(const SimulatorState& s)
{
    int closed = 0;
    for (int j = 1; j <= kBreakers; ++j)
        closed |= s.BreakerClosed[j] << (j - 1);
    return closed;
}

std::string closedSet(int closed)
{
    std::string result;
    for (int j = 1; j <= kBreakers; ++j) {
        if ((closed >> (j - 1)) & 1)
            result += static_cast<char>('0' + j);
    }
    return result.empty() ? "none" : "W" + result;
}

// "011" for V1 false, V2 and V3 true.
std::string voltagesOf(int voltages)
{
    std::string v;
    for (int k = 1; k <= kSupplies; ++k)
        v += ((voltages >> (k - 1)) & 1) ? '1' : '0';
    return v;
}

std::string describe(const Inputs& in)
{
    std::string text = "V";
    text += voltagesOf(in.voltages);
    text += in.ups ? " UPS, closed " : ", closed ";
    text += closedSet(in.closed);
    return text;
}

int closedMask(const char* breakers)
{
    int closed = 0;
    for (const char* b = breakers; *b; ++b)
        closed |= 1 << (*b - '1');
    return closed;
}

const TransferRule& ruleNumber(int number) { return TransferRules()[static_cast<std::size_t>(number - 1)]; }

// The rules (numbered from 1) that hold in the state.
std::vector<int> holding(const SimulatorState& s)
{
    std::vector<int> numbers;
    for (int number = 1; number <= kTransferRuleCount; ++number) {
        if (Holds(ruleNumber(number), s))
            numbers.push_back(number);
    }
    return numbers;
}

// The configuration the rules lead to, for the given voltages; -1 is "as before".
int settledFor(int voltages, bool ups)
{
    const std::map<std::string, const char*> closedWhenSettled = {
        // V1 V2 V3, closed breakers
        {"111", "123"}, {"011", "234"}, {"101", "134"}, {"110", "125"},
        {"100", "14"},  {"010", "24"},  {"001", "35"},  {"000", ""},
    };
    if (voltages == 0 && !ups)
        return -1;  // no rule holds at all
    return closedMask(closedWhenSettled.at(voltagesOf(voltages)));
}

// ---------------------------------------------------------------------------
// The form of the table.

TEST(RuleTable, ClosingRulesFirstThenOpeningRules)
{
    ASSERT_EQ(TransferRules().size(), 42u);
    for (int number = 1; number <= kTransferRuleCount; ++number) {
        EXPECT_EQ(ruleNumber(number).closes, number <= 18) << "rule " << number;
        EXPECT_GE(ruleNumber(number).target, 1) << "rule " << number;
        EXPECT_LE(ruleNumber(number).target, kBreakers) << "rule " << number;
    }
}

// Every rule holds somewhere, only with its target in the opposite state, so
// a rule that acts always changes its breaker.
TEST(RuleTable, EveryRuleRequiresItsTargetInTheOppositeState)
{
    for (int number = 1; number <= kTransferRuleCount; ++number) {
        const TransferRule& rule = ruleNumber(number);
        int statesHeld = 0;
        for (const Inputs& in : everyInput()) {
            const SimulatorState s = stateOf(in);
            if (!Holds(rule, s))
                continue;
            ++statesHeld;
            EXPECT_NE(s.BreakerClosed[rule.target], rule.closes) << "rule " << number << " in " << describe(in);
        }
        EXPECT_GT(statesHeld, 0) << "rule " << number << " never holds";
    }
}

// Only rules 23, 28, 32, 35 and 42 test UpsSupply, each with all voltages lost;
// every other rule needs some voltage, so a total loss without UPS holds none.
TEST(RuleTable, OnlyTheTotalLossRulesTestUpsSupply)
{
    const std::set<int> upsRules = {23, 28, 32, 35, 42};
    for (int number = 1; number <= kTransferRuleCount; ++number) {
        const TransferRule& rule = ruleNumber(number);
        bool testsUps = false;
        for (const Inputs& in : everyInput()) {
            SimulatorState s = stateOf(in);
            const bool holds = Holds(rule, s);
            s.UpsSupply = !s.UpsSupply;
            testsUps = testsUps || holds != Holds(rule, s);
            if (holds && upsRules.count(number)) {
                EXPECT_TRUE(in.ups && in.voltages == 0) << "rule " << number << " in " << describe(in);
            }
            if (holds && !upsRules.count(number)) {
                EXPECT_NE(in.voltages, 0) << "rule " << number << " in " << describe(in);
            }
        }
        EXPECT_EQ(testsUps, upsRules.count(number) == 1) << "rule " << number;
    }
}

// ---------------------------------------------------------------------------
// Rules that hold together: exactly these pairs, each in exactly its states,
// and never three rules. The first eight are two rules of one kind, which both
// advance the shared counter in one pass. The last five are a closing and an
// opening rule, each on its own counter; they follow from the rule table too.

struct Pair {
    int first;
    int second;
    const char* voltages;  // V1 V2 V3
    const char* breakers;  // W1..W5, '-' either
    bool oneCounter;
};

const std::vector<Pair> kPairs = {
    {7, 8, "010", "00000", true},     // close W2, close W2
    {14, 16, "101", "10000", true},   // close W3, close W4
    {24, 26, "101", "11100", true},   // open W2, open W2
    {25, 26, "101", "01-0-", true},   // open W2, open W2
    {26, 37, "100", "-1-01", true},   // open W2, open W5
    {30, 40, "010", "0-111", true},   // open W3, open W5
    {31, 37, "100", "-0101", true},   // open W3, open W5
    {31, 41, "100", "-0111", true},   // open W3, open W5
    {6, 29, "110", "10100", false},   // close W2, open W3
    {7, 30, "010", "001-0", false},   // close W2, open W3
    {8, 21, "010", "10000", false},   // close W2, open W1
    {15, 30, "010", "01100", false},  // close W4, open W3
    {16, 31, "100", "10100", false},  // close W4, open W3
};

bool matches(const Pair& pair, const Inputs& in)
{
    if (voltagesOf(in.voltages) != pair.voltages)
        return false;
    for (int j = 1; j <= kBreakers; ++j) {
        const char required = pair.breakers[j - 1];
        if (required != '-' && required != (((in.closed >> (j - 1)) & 1) ? '1' : '0'))
            return false;
    }
    return true;
}

TEST(RulesHoldingTogether, AreExactlyTheListedPairsInTheirStates)
{
    for (const Inputs& in : everyInput()) {
        const std::vector<int> rules = holding(stateOf(in));
        const Pair* listed = nullptr;
        for (const Pair& pair : kPairs) {
            if (matches(pair, in)) {
                EXPECT_EQ(listed, nullptr) << describe(in) << " is listed twice";
                listed = &pair;
            }
        }
        if (listed) {
            EXPECT_EQ(rules, (std::vector<int>{listed->first, listed->second})) << describe(in);
        } else {
            EXPECT_LE(rules.size(), 1u) << describe(in) << ": rules " << testing::PrintToString(rules);
        }
    }
}

TEST(RulesHoldingTogether, OnlyTheFirstEightShareACounter)
{
    for (const Pair& pair : kPairs) {
        EXPECT_EQ(ruleNumber(pair.first).closes == ruleNumber(pair.second).closes, pair.oneCounter)
            << pair.first << " and " << pair.second;
    }
}

// ---------------------------------------------------------------------------
// No action joins two supplies: from every configuration in which no group of
// connected sections holds two closed incomers, neither any single action of a
// rule that holds nor any step of a pass in which every rule that holds acts
// makes such a group.

TEST(NoActionJoinsSupplies, SingleActions)
{
    for (const Inputs& in : everyInput()) {
        if (joinsSupplies(stateOf(in).BreakerClosed))
            continue;
        for (const int number : holding(stateOf(in))) {
            const TransferRule& rule = ruleNumber(number);
            SimulatorState s = stateOf(in);
            s.BreakerClosed[rule.target] = rule.closes;
            EXPECT_FALSE(joinsSupplies(s.BreakerClosed))
                << "rule " << number << " in " << describe(in) << " gives " << closedSet(closedOf(s));
        }
    }
}

TEST(NoActionJoinsSupplies, WithinAPass)
{
    for (const Inputs& in : everyInput()) {
        if (joinsSupplies(stateOf(in).BreakerClosed))
            continue;
        // The pass rule by rule, thresholds 1: every rule that holds acts at once.
        SimulatorState stepwise = stateOf(in);
        for (int number = 1; number <= kTransferRuleCount; ++number) {
            const TransferRule& rule = ruleNumber(number);
            if (!Holds(rule, stepwise))
                continue;
            stepwise.BreakerClosed[rule.target] = rule.closes;
            EXPECT_FALSE(joinsSupplies(stepwise.BreakerClosed))
                << "after rule " << number << " of the pass from " << describe(in);
        }
        SimulatorState pass = stateOf(in);
        pass.OpenDelayTicks = pass.CloseDelayTicks = 1;
        ApplyTransferRules(pass);
        EXPECT_EQ(closedSet(closedOf(pass)), closedSet(closedOf(stepwise))) << "pass from " << describe(in);
    }
}

// ---------------------------------------------------------------------------
// With the voltages and UpsSupply held, every configuration, whatever the
// thresholds and the partial counts, settles to the configuration of its
// voltages, in which no rule holds, and never runs in a cycle.

TEST(Settling, EveryConfigurationSettlesWithoutACycle)
{
    constexpr int kPassLimit = 500;
    const std::vector<std::pair<Number, Number>> startCounts = {{0, 0}, {1, 0}, {0, 2}, {3, 3}};
    for (const Inputs& in : everyInput()) {
        const int settled = settledFor(in.voltages, in.ups);
        for (Number openThreshold = 0; openThreshold <= 4; ++openThreshold) {
            for (Number closeThreshold = 0; closeThreshold <= 4; ++closeThreshold) {
                for (const auto& [openTicks, closeTicks] : startCounts) {
                    SimulatorState s = stateOf(in);
                    s.OpenDelayTicks = openThreshold;
                    s.CloseDelayTicks = closeThreshold;
                    s.OpenTicks = openTicks;
                    s.CloseTicks = closeTicks;
                    std::set<std::tuple<int, Number, Number>> seen;
                    int passes = 0;
                    while (!holding(s).empty() && passes < kPassLimit) {
                        const bool fresh = seen.insert({closedOf(s), s.OpenTicks, s.CloseTicks}).second;
                        ASSERT_TRUE(fresh) << "cycle from " << describe(in) << " at " << closedSet(closedOf(s))
                                           << ", thresholds " << openThreshold << "/" << closeThreshold;
                        ApplyTransferRules(s);
                        ++passes;
                    }
                    const auto context = [&] {
                        return describe(in) + ", thresholds open " + std::to_string(openThreshold) + " close "
                               + std::to_string(closeThreshold) + ", counts " + std::to_string(openTicks) + "/"
                               + std::to_string(closeTicks);
                    };
                    ASSERT_LT(passes, kPassLimit) << "not settled from " << context();
                    ASSERT_EQ(closedSet(closedOf(s)), closedSet(settled == -1 ? in.closed : settled))
                        << "settled from " << context();
                }
            }
        }
    }
}

// Where nothing is left to do, the counters keep their partial counts.
TEST(Settling, SettledConfigurationsHoldNoRuleAndKeepTheCounts)
{
    for (int voltages = 0; voltages < 8; ++voltages) {
        for (const bool ups : {false, true}) {
            const int settled = settledFor(voltages, ups);
            if (settled == -1)
                continue;
            SimulatorState s = stateOf({voltages, ups, settled});
            s.OpenDelayTicks = s.CloseDelayTicks = 5;
            s.OpenTicks = 3;
            s.CloseTicks = 2;
            const SimulatorState before = s;
            ApplyTransferRules(s);
            EXPECT_TRUE(s == before) << describe({voltages, ups, settled});
        }
    }
}

}  // namespace
}  // namespace sekvar
