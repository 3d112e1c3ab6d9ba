#pragma once

#include "SimulatorState.h"
#include "TickView.h"

#include <array>
#include <cstdint>

namespace sekvar {

// One switching rule of the automat: when AutomatActive holds and every tested
// input has its required value, the rule counts once on the shared counter of
// its kind and, at the threshold, closes or opens its target breaker.
struct TransferRule {
    bool closes;           // a closing rule (CloseTicks) or an opening rule (OpenTicks)
    int target;            // breaker 1..5
    std::uint16_t tested;  // bit i: input i is tested (0 UpsSupply, 1..3 V1..V3, 4..8 W1..W5)
    std::uint16_t required;
};

constexpr int kTransferRuleCount = 42;
const std::array<TransferRule, kTransferRuleCount>& TransferRules();

constexpr int kRuleInputs = 9;  // UpsSupply, V1, V2, V3, W1, W2, W3, W4, W5

// The inputs the rules test, as the bits of TransferRule::tested: UpsSupply,
// VoltageValid[1..3] and BreakerClosed[1..5].
std::uint16_t ruleInputs(const SimulatorState& state);

// Whether the rule's condition holds in the state as it stands.
bool Holds(const TransferRule& rule, const SimulatorState& state);

// Step h: applies the rules once, in order; each action is seen by the rules after it.
// The view hears of every rule that switches a breaker, in the order they act;
// without a view, a NullTickView hears them.
void ApplyTransferRules(SimulatorState& state, TickView& view);
void ApplyTransferRules(SimulatorState& state);

}  // namespace sekvar
