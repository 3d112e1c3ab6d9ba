/*
 * Builds the sentence for a rule from its bit masks in the rule table. The tested inputs are first
 * sorted into lists by the value they must have, then each list that is not empty becomes one
 * part, and the parts are joined behind the rule's number and action.
 */
#include "RuleWords.h"

#include "RuleCondition.h"

#include <vector>

namespace sekvar {

std::string ruleInWords(int number)
{
    const TransferRule& rule = transferRule(number);
    const auto tested = [&](int bit) { return (rule.tested >> bit & 1u) != 0; };
    const auto required = [&](int bit) { return (rule.required >> bit & 1u) != 0; };

    // Filled in rising order of number, so the names in each part come out sorted.
    std::vector<std::string> absent, present, closed, open;
    for (int k = 1; k <= kSupplies; ++k) {
        if (tested(voltageInputBit(k)))
            (required(voltageInputBit(k)) ? present : absent).push_back(supplyName(k));
    }
    for (int j = 1; j <= kBreakers; ++j) {
        if (j != rule.target && tested(breakerInputBit(j)))
            (required(breakerInputBit(j)) ? closed : open).push_back(breakerName(j));
    }

    std::vector<std::string> parts;
    if (!absent.empty())
        parts.push_back("brak " + listedInWords(absent));
    if (!present.empty())
        parts.push_back(listedInWords(present) + " obecne");
    if (tested(kUpsInputBit))
        parts.push_back(required(kUpsInputBit) ? "zasilanie z UPS" : "bez zasilania z UPS");
    // The ending follows the count: "W4 zamknięty" for one, "W4 i W5 zamknięte" for more.
    if (!closed.empty())
        parts.push_back(listedInWords(closed) + (closed.size() == 1 ? " zamknięty" : " zamknięte"));
    if (!open.empty())
        parts.push_back(listedInWords(open) + (open.size() == 1 ? " otwarty" : " otwarte"));

    std::string text = "reguła ";
    text += std::to_string(number);
    text += rule.closes ? ": zamknięcie " : ": otwarcie ";
    text += breakerName(rule.target);
    text += " - ";
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i > 0 ? ", " : "") + parts[i];
    return text;
}

}  // namespace sekvar
