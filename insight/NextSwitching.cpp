#include "NextSwitching.h"

#include "automation/Switchboard.h"
#include "automation/Tick.h"
#include "automation/TickLength.h"
#include "automation/TransferRules.h"

#include <algorithm>

namespace sekvar {

namespace {

// Hears the first rule that acts and nothing else.
class FirstActionView : public NullTickView {
public:
    void ruleActed(const SimulatorState&, int rule) override
    {
        if (m_rule == 0)
            m_rule = rule;
    }
    int rule() const { return m_rule; }

private:
    int m_rule = 0;
};

// A delay setting as the next tick will count it: in ticks, at least one.
long long delayTicks(SimulatorState::Number ms) { return std::max<long long>(ms / kTickMs, 1); }

// Nothing more can change for the rules: every voltage is seen as switched
// (so detection, and with it VoltageValid, stays as it is while the breakers
// do) and no rule holds, so no counter moves and no breaker switches.
bool settled(const SimulatorState& s)
{
    for (int k = 1; k <= kSupplies; ++k) {
        if (s.VoltageSeen[k] != s.SupplyOn[k])
            return false;
    }
    const auto& rules = TransferRules();
    return std::none_of(rules.begin(), rules.end(), [&](const TransferRule& rule) { return Holds(rule, s); });
}

}  // namespace

long long nextSwitchingHorizon(const SimulatorState& s)
{
    // Read from the settings, not from the thresholds: the next tick converts
    // them first, and each counts as at least one tick, as the tick compares.
    //
    // Left alone, the rules' inputs are final by tick D, the longer of the
    // loss and return delays: by then every voltage whose switch differs from
    // the automat's view has reached its threshold, AutomatActive has followed
    // the mode since tick 1, and VoltageValid, which follows VoltageSeen and
    // the incomers, stays put until a breaker switches. So whatever holds at
    // tick D holds at every tick after it; its shared counter, at 1 or more
    // after tick D and up by at least one a tick, reaches T, the longer of the
    // opening and closing delays, by tick D + T - 1 at the latest, whatever it
    // held before. No first switching comes later: at most 199 ticks.
    return std::max(delayTicks(s.LossDelayMs), delayTicks(s.ReturnDelayMs))
           + std::max(delayTicks(s.OpenDelayMs), delayTicks(s.CloseDelayMs)) - 1;
}

std::optional<NextSwitching> nextSwitching(const SimulatorState& s)
{
    // The next tick makes AutomatActive follow AutoMode and InternalBlock
    // before the rules run; blocked there, the automat stays blocked untouched.
    if (!s.AutoMode || s.InternalBlock)
        return std::nullopt;

    SimulatorState future = s;
    FirstActionView view;
    const long long horizon = nextSwitchingHorizon(s);
    for (long long tick = 1; tick <= horizon; ++tick) {
        Tick(future, view);
        if (view.rule() != 0) {
            const TransferRule& rule = TransferRules()[static_cast<std::size_t>(view.rule() - 1)];
            return NextSwitching{view.rule(), rule.target, rule.closes, tick};
        }
        if (settled(future))
            return std::nullopt;
    }
    return std::nullopt;
}

std::string nextSwitchingText(const std::optional<NextSwitching>& next)
{
    if (!next)
        return "brak";
    return breakerName(next->breaker) + (next->closes ? ": zamknięcie" : ": otwarcie") + ", reguła "
           + std::to_string(next->rule) + ", za " + std::to_string(next->ms()) + " ms";
}

}  // namespace sekvar
