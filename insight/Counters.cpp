#include "Counters.h"

#include "automation/TickLength.h"
#include "automation/TransferRules.h"

#include <algorithm>

namespace sekvar {

namespace {

// The ticks until `count`, growing by `pace` a tick, reaches `threshold`
// (taken as at least 1, as the tick compares); 0 when it has.
long long ticksLeft(long long count, long long threshold, long long pace)
{
    const long long missing = std::max(threshold, 1LL) - count;
    return missing <= 0 ? 0 : (missing + pace - 1) / pace;
}

CounterGauge sharedCounter(const SimulatorState& s, bool closing)
{
    int holding = 0;
    for (const TransferRule& rule : TransferRules()) {
        if (rule.closes == closing && Holds(rule, s))
            ++holding;
    }
    const auto count = closing ? s.CloseTicks : s.OpenTicks;
    const auto threshold = closing ? s.CloseDelayTicks : s.OpenDelayTicks;
    return {count, threshold, ticksLeft(count, threshold, std::max(holding, 1)) * kTickMs, holding > 0};
}

}  // namespace

SupplyCounter supplyCounter(const SimulatorState& s, int k)
{
    const bool loss = !s.SupplyOn[k];
    const auto count = loss ? s.LossTicks[k] : s.ReturnTicks[k];
    const auto threshold = loss ? s.LossDelayTicks : s.ReturnDelayTicks;
    // It waits while VoltageSeen still differs from the switch; only a tick
    // changes VoltageSeen, so then at least the next tick is left.
    const bool counting = s.VoltageSeen[k] == loss;
    const long long left = counting ? std::max(ticksLeft(count, threshold, 1), 1LL) : 0;
    return {loss, {count, threshold, left * kTickMs, counting}};
}

CounterGauge openingCounter(const SimulatorState& s) { return sharedCounter(s, false); }
CounterGauge closingCounter(const SimulatorState& s) { return sharedCounter(s, true); }

}  // namespace sekvar
