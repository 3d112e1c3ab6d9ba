#pragma once

#include "automation/TransferRules.h"

#include <array>
#include <cstdint>
#include <string>

namespace sekvar {

// The bits of ruleInputs() and of a rule's tested and required inputs.
constexpr int kUpsInputBit = 0;
constexpr int voltageInputBit(int k) { return k; }      // VoltageValid[1..3]
constexpr int breakerInputBit(int j) { return 3 + j; }  // BreakerClosed[1..5]

// Rule number 1..42 of the rule table.
const TransferRule& transferRule(int number);

// "UPS", "U1".."U3" (their VoltageValid) and "W1".."W5", by input bit.
std::string ruleInputName(int bit);

// One input of a rule's condition against the inputs it was checked with.
struct RuleInputCheck {
    int bit;
    bool tested;    // the rule looks at this input at all
    bool required;  // the value it requires; false when not tested
    bool actual;

    bool matches() const { return !tested || required == actual; }
};

// The rule's whole condition against `inputs` (bits as ruleInputs() sets
// them), one check per input in bit order: UPS, U1..U3, W1..W5.
std::array<RuleInputCheck, kRuleInputs> ruleCondition(int rule, std::uint16_t inputs);

}  // namespace sekvar
