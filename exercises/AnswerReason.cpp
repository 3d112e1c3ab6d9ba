#include "AnswerReason.h"

#include "automation/Tick.h"
#include "automation/TickLength.h"
#include "automation/TransferRules.h"
#include "diagram/TimeInWords.h"
#include "events/RuleWords.h"
#include "insight/NextSwitching.h"

#include <algorithm>

namespace sekvar {

namespace {

std::string msText(long long ticks) { return std::to_string(ticks * kTickMs) + " ms"; }

// The tick after `asked` in which the rule's condition comes to hold (0: it
// holds already), played on a copy by the core's own tick; at most `by`.
long long ticksUntilHolds(const SimulatorState& asked, const TransferRule& rule, long long by)
{
    SimulatorState future = asked;
    for (long long tick = 0; tick < by; ++tick) {
        if (Holds(rule, future))
            return tick;
        Tick(future);
    }
    return by;
}

}  // namespace

std::string answerReason(const SimulatorState& asked)
{
    if (!asked.AutoMode)
        return "automat nic nie przełączy: praca ręczna";
    if (asked.InternalBlock)
        return "automat nic nie przełączy: blokada wewnętrzna";
    const std::optional<NextSwitching> next = nextSwitching(asked);
    if (!next)
        return "automat nic nie przełączy: warunek żadnej reguły nie zostanie spełniony";
    const TransferRule& rule = TransferRules().at(static_cast<std::size_t>(next->rule - 1));
    // The rules run after the voltages are judged within a tick: a condition
    // that comes to hold in a tick is counted in that same tick.
    const long long holdsIn = ticksUntilHolds(asked, rule, next->ticks);
    const long long counted = next->ticks - std::max(holdsIn, 1LL) + 1;
    // The counter is shared by the rules of a kind and may have counted before.
    const std::string delay = rule.closes ? "zwłoki zamknięcia " + std::to_string(asked.CloseDelayMs) + " ms"
                                          : "zwłoki otwarcia " + std::to_string(asked.OpenDelayMs) + " ms";
    std::string text = ruleInWords(next->rule) + "; ";
    text += holdsIn == 0 ? "warunek spełniony już w chwili pytania, potem "
                         : "warunek spełniony po " + msText(holdsIn) + " (wykrycie zmian napięć), od tego taktu ";
    text += std::string(rule.closes ? "licznik zamknięć" : "licznik otwarć") + " liczy "
            + diagram::tickCountInWords(counted) + " do " + delay;
    text += "; razem " + msText(next->ticks) + " (" + diagram::tickCountInWords(next->ticks) + ") od pytania";
    return text;
}

}  // namespace sekvar
