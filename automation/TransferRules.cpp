#include "TransferRules.h"

#include <bit>

namespace sekvar {

namespace {

constexpr int kInputs = kRuleInputs;

// A rule written as in the rule table: nine requirements over
// UpsSupply, V1..V3 and W1..W5, each '1' (true), '0' (false) or '-' (not tested).
constexpr TransferRule rule(bool closes, int target, const char (&condition)[kInputs + 1])
{
    TransferRule r{closes, target, 0, 0};
    // The parameter's array type admits exactly nine characters plus the terminator, so a pattern
    // of another length does not compile. For "10001----" bits 0 to 4 are tested, giving tested =
    // 31 and required = 1 + 16 = 17.
    for (int i = 0; i < kInputs; ++i) {
        if (condition[i] == '-')
            continue;
        r.tested |= static_cast<std::uint16_t>(1u << i);
        if (condition[i] == '1')
            r.required |= static_cast<std::uint16_t>(1u << i);
    }
    return r;
}

constexpr bool Close = true;
constexpr bool Open = false;

//                                           U V V V W W W W W
//                                           P 1 2 3 1 2 3 4 5
constexpr std::array<TransferRule, kTransferRuleCount> kRules{{
    rule(Close, 1, "-1110--00"),  //  1
    rule(Close, 1, "-100000-0"),  //  2
    rule(Close, 1, "-1100-00-"),  //  3
    rule(Close, 1, "-10100-00"),  //  4
    rule(Close, 1, "-10100-10"),  //  5
    rule(Close, 2, "-11-10-00"),  //  6
    rule(Close, 2, "-01-00--0"),  //  7
    rule(Close, 2, "-010-0000"),  //  8
    rule(Close, 2, "-11010001"),  //  9
    rule(Close, 3, "-01101010"),  // 10
    rule(Close, 3, "-10110010"),  // 11
    rule(Close, 3, "-11111000"),  // 12
    rule(Close, 3, "-0010000-"),  // 13
    rule(Close, 3, "-10110000"),  // 14
    rule(Close, 4, "-01-01-00"),  // 15
    rule(Close, 4, "-10-10-00"),  // 16
    rule(Close, 5, "-00100100"),  // 17
    rule(Close, 5, "-11011000"),  // 18
    rule(Open, 1, "-0111--00"),   // 19
    rule(Open, 1, "-0011--0-"),   // 20
    rule(Open, 1, "-0101--0-"),   // 21
    rule(Open, 1, "-01-1--10"),   // 22
    rule(Open, 1, "10001----"),   // 23
    rule(Open, 2, "-10111100"),   // 24
    rule(Open, 2, "--0101-0-"),   // 25
    rule(Open, 2, "-10--1-0-"),   // 26
    rule(Open, 2, "-10--1-10"),   // 27
    rule(Open, 2, "100001---"),   // 28
    rule(Open, 3, "-110--10-"),   // 29
    rule(Open, 3, "-0100-1--"),   // 30
    rule(Open, 3, "-100-01--"),   // 31
    rule(Open, 3, "1000001--"),   // 32
    rule(Open, 4, "-11----1-"),   // 33
    rule(Open, 4, "-001---1-"),   // 34
    rule(Open, 4, "10000001-"),   // 35
    rule(Open, 5, "--11---01"),   // 36
    rule(Open, 5, "-100---01"),   // 37
    rule(Open, 5, "-101-0-01"),   // 38
    rule(Open, 5, "-0100-001"),   // 39
    rule(Open, 5, "-01----11"),   // 40
    rule(Open, 5, "-10----11"),   // 41
    rule(Open, 5, "100000001"),   // 42
}};

constexpr bool matches(const TransferRule& rule, std::uint16_t inputs)
{
    return (inputs & rule.tested) == rule.required;
}

// For each value of the inputs (as RuleInputs gives them), the rules whose
// condition holds: bit n - 1 for rule n. The pass visits these alone, so its
// cost follows the rules that hold, not the length of the table.
static_assert(kTransferRuleCount <= 64, "a rule's bit must fit in the mask");
constexpr auto kHoldingRules = [] {
    std::array<std::uint64_t, std::size_t{1} << kInputs> holding{};
    for (std::size_t inputs = 0; inputs < holding.size(); ++inputs) {
        for (std::size_t n = 0; n < kRules.size(); ++n) {
            if (matches(kRules[n], static_cast<std::uint16_t>(inputs)))
                holding[inputs] |= std::uint64_t{1} << n;
        }
    }
    return holding;
}();

}  // namespace

std::uint16_t ruleInputs(const SimulatorState& s)
{
    const bool values[kInputs] = {s.UpsSupply,        s.VoltageValid[1],  s.VoltageValid[2],
                                  s.VoltageValid[3],  s.BreakerClosed[1], s.BreakerClosed[2],
                                  s.BreakerClosed[3], s.BreakerClosed[4], s.BreakerClosed[5]};
    std::uint16_t bits = 0;
    for (int i = 0; i < kInputs; ++i)
        bits |= static_cast<std::uint16_t>(values[i] << i);
    return bits;
}

const std::array<TransferRule, kTransferRuleCount>& TransferRules() { return kRules; }

bool Holds(const TransferRule& rule, const SimulatorState& state)
{
    return state.AutomatActive && matches(rule, ruleInputs(state));
}

void ApplyTransferRules(SimulatorState& state, TickView& view)
{
    if (!state.AutomatActive)
        return;
    // The rules still to visit, in order, that hold for the inputs as they stand.
    std::uint64_t holding = kHoldingRules[ruleInputs(state)];
    while (holding != 0) {
        const int index = std::countr_zero(holding);
        holding &= holding - 1;
        const TransferRule& rule = kRules[static_cast<std::size_t>(index)];
        auto& counter = rule.closes ? state.CloseTicks : state.OpenTicks;
        const auto threshold = rule.closes ? state.CloseDelayTicks : state.OpenDelayTicks;
        if (++counter >= threshold) {
            state.BreakerClosed[rule.target] = rule.closes;
            counter = 0;
            // The rules after this one see the breaker switched.
            holding = kHoldingRules[ruleInputs(state)] & (~std::uint64_t{0} << (index + 1));
            view.ruleActed(state, index + 1);
        }
    }
}

void ApplyTransferRules(SimulatorState& state)
{
    NullTickView none;
    ApplyTransferRules(state, none);
}

}  // namespace sekvar
