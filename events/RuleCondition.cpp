/*
 * Finds a rule by its number and lays its condition out bit by bit beside a set of inputs.
 */
#include "RuleCondition.h"

#include "RuleWords.h"

namespace sekvar {

const TransferRule& transferRule(int number) { return TransferRules().at(static_cast<std::size_t>(number - 1)); }

std::string ruleInputName(int bit)
{
    if (bit == kUpsInputBit)
        return "UPS";
    // Supply bits equal supply numbers, while breaker bits lie 3 higher: bit 3 is U3, bit 4 is W1
    // and bit 8 is W5.
    return bit < breakerInputBit(1) ? supplyName(bit) : breakerName(bit - breakerInputBit(0));
}

std::array<RuleInputCheck, kRuleInputs> ruleCondition(int rule, std::uint16_t inputs)
{
    const TransferRule& r = transferRule(rule);
    const auto bitOf = [](std::uint16_t bits, int bit) { return (bits >> bit & 1u) != 0; };
    std::array<RuleInputCheck, kRuleInputs> checks{};
    for (int bit = 0; bit < kRuleInputs; ++bit)
        checks[static_cast<std::size_t>(bit)] = {bit, bitOf(r.tested, bit), bitOf(r.required, bit), bitOf(inputs, bit)};
    return checks;
}

}  // namespace sekvar
