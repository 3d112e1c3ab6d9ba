// The rule pass visits only the rules that hold, from a table of them by the
// nine inputs: for every value of the inputs it acts as visiting every rule
// of the table in order does.

#include "automation/TransferRules.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace sekvar {
namespace {

// Hears which rules act, in order.
struct ActedRules : NullTickView {
    std::vector<int> rules;
    void ruleActed(const SimulatorState&, int rule) override { rules.push_back(rule); }
};

// The pass as the table describes it: every rule in order, each seeing the
// breakers the rules before it switched.
std::vector<int> passByTheTable(SimulatorState& s)
{
    std::vector<int> acted;
    if (!s.AutomatActive)
        return acted;
    for (int n = 1; n <= kTransferRuleCount; ++n) {
        const TransferRule& rule = TransferRules()[static_cast<std::size_t>(n - 1)];
        if (!Holds(rule, s))
            continue;
        auto& counter = rule.closes ? s.CloseTicks : s.OpenTicks;
        if (++counter >= (rule.closes ? s.CloseDelayTicks : s.OpenDelayTicks)) {
            s.BreakerClosed[rule.target] = rule.closes;
            counter = 0;
            acted.push_back(n);
        }
    }
    return acted;
}

// Every value of the nine inputs, with counters short of, at and past their
// thresholds: the pass switches the breakers, counts and tells the rules as
// visiting every rule of the table in order does.
TEST(TransferRulePass, ActsAsEveryRuleVisitedInOrder)
{
    for (unsigned inputs = 0; inputs < (1u << kRuleInputs); ++inputs) {
        for (const auto& [open, close, openAt, closeAt] :
             {std::array{0, 0, 0, 0}, std::array{0, 0, 3, 2}, std::array{2, 1, 3, 2}, std::array{5, 5, 1, 1}}) {
            SimulatorState s;
            s.AutomatActive = true;
            s.UpsSupply = (inputs & 1u) != 0;
            for (int k = 1; k <= kSupplies; ++k)
                s.VoltageValid[k] = (inputs >> k & 1u) != 0;
            for (int j = 1; j <= kBreakers; ++j)
                s.BreakerClosed[j] = (inputs >> (3 + j) & 1u) != 0;
            s.OpenTicks = open;
            s.CloseTicks = close;
            s.OpenDelayTicks = openAt;
            s.CloseDelayTicks = closeAt;
            SimulatorState expected = s;
            const std::vector<int> expectedRules = passByTheTable(expected);
            ActedRules view;
            ApplyTransferRules(s, view);
            ASSERT_EQ(view.rules, expectedRules) << "inputs " << inputs << ", counters " << open << "/" << close;
            ASSERT_TRUE(s == expected) << "inputs " << inputs << ", counters " << open << "/" << close;
        }
    }
}

}  // namespace
}  // namespace sekvar
