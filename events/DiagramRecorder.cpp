#include "DiagramRecorder.h"

#include "automation/TransferRules.h"

#include <algorithm>

namespace sekvar {

namespace {

// The counts, each held at kCounterCap.
template <int N>
Numbered<SimulatorState::Number, N> capped(Numbered<SimulatorState::Number, N> counts)
{
    for (SimulatorState::Number& count : counts.items)
        count = std::min(count, kCounterCap);
    return counts;
}

}  // namespace

TimelineSample timelineSampleOf(const SimulatorState& s)
{
    return {s.SupplyOn,
            s.VoltageSeen,
            s.VoltageValid,
            capped(s.LossTicks),
            capped(s.ReturnTicks),
            s.BreakerClosed,
            s.AutoMode,
            s.AutomatActive,
            s.LossDelayTicks,
            s.ReturnDelayTicks,
            s.OpenDelayTicks,
            s.CloseDelayTicks,
            std::min(s.OpenTicks, kCounterCap),
            std::min(s.CloseTicks, kCounterCap)};
}

DiagramRecorder::DiagramRecorder(const SimulatorState& start, long long tick)
    : m_now(timelineSampleOf(start))
    , m_ticks(tick)
{
    settle();
}

// Live at tick T, the changes kept for good are those before it (each made
// when the tick after it was played); the state then is the provisional end.
DiagramRecorder DiagramRecorder::until(long long tick, const SimulatorState& state) const
{
    const auto switchingsEnd =
        std::partition_point(m_switchings.begin(), m_switchings.end(),
                             [tick](const RuleSwitching& switching) { return switching.tick <= tick; });
    DiagramRecorder earlier(state, tick);
    earlier.m_changes = m_changes.before(tick);
    earlier.m_switchings.assign(m_switchings.begin(), switchingsEnd);
    earlier.m_provisional = false;
    earlier.settle();
    return earlier;
}

void DiagramRecorder::clicked(const ClickEvent& event)
{
    m_now = timelineSampleOf(event.after);
    settle();
}

void DiagramRecorder::ruleActed(const RuleActedEvent& event)
{
    const TransferRule& rule = TransferRules().at(static_cast<std::size_t>(event.rule - 1));
    m_switchings.push_back({event.tick, event.rule, rule.target, rule.closes});
}

// The sample of the state as it stood before the tick, clicks included, is
// kept only if it differs from the last one kept.
void DiagramRecorder::ticked(const TickEvent& event)
{
    if (m_provisional) {
        m_changes.popBack();
        m_provisional = false;
    }
    const TimelineSample before = timelineSampleOf(event.before);
    if (m_changes.empty() || m_changes.back().sample != before)
        m_changes.push(event.tick - 1, before);
    m_now = timelineSampleOf(event.after);
    m_ticks = event.tick;
    settle();
}

std::size_t DiagramRecorder::bytes() const
{
    return sizeof(*this) + m_changes.bytes() - sizeof(m_changes) + m_switchings.capacity() * sizeof(RuleSwitching);
}

// Ends the changes with the sample now, for as long as it is the last.
void DiagramRecorder::settle()
{
    if (m_provisional) {
        m_changes.popBack();
        m_provisional = false;
    }
    if (m_changes.empty() || m_changes.back().sample != m_now) {
        m_changes.push(m_ticks, m_now);
        m_provisional = true;
    }
}

}  // namespace sekvar
