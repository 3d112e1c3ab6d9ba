#pragma once

#include "Events.h"

#include <vector>

namespace sekvar {

// The longest delay the keypad sets on pages 1..4 (0..10000 ms), in ticks.
constexpr SimulatorState::Number kLongestDelayTicks = 10000 / 100;

// Samples hold the counters up to this value. It is at least the top of any
// counter scale of the diagram, which ends a quarter above the highest
// threshold of the run (the diagram asserts it), so a held count is drawn
// where the full one would be; and a supply that stays off (or on) stops
// changing the samples once its count passes the cap.
constexpr SimulatorState::Number kCounterCap = kLongestDelayTicks + kLongestDelayTicks / 4;

// What the timing diagram needs of the state at one moment, the counters held at kCounterCap.
struct TimelineSample {
    Numbered<bool, kSupplies> SupplyOn;
    Numbered<bool, kSupplies> VoltageSeen;
    Numbered<bool, kSupplies> VoltageValid;
    Numbered<SimulatorState::Number, kSupplies> LossTicks;
    Numbered<SimulatorState::Number, kSupplies> ReturnTicks;
    Numbered<bool, kBreakers> BreakerClosed;
    bool AutoMode = false;
    bool AutomatActive = false;
    SimulatorState::Number LossDelayTicks = 0;
    SimulatorState::Number ReturnDelayTicks = 0;
    SimulatorState::Number OpenDelayTicks = 0;
    SimulatorState::Number CloseDelayTicks = 0;
    SimulatorState::Number OpenTicks = 0;
    SimulatorState::Number CloseTicks = 0;

    bool operator==(const TimelineSample&) const = default;
};

// The sample of the state `s`.
TimelineSample timelineSampleOf(const SimulatorState& s);

// The sample from `tick` on, until the next change.
struct TimelineChange {
    long long tick;
    TimelineSample sample;
};

// A breaker switched by a rule at a tick.
struct RuleSwitching {
    long long tick;
    int rule;
    int breaker;
    bool closes;
};

// Keeps what the timing diagram of a run needs, listening from its start:
// the samples of the state as they change, and every breaker a rule switched.
// The samples grow with the changes of the picture, not with the ticks.
class DiagramRecorder : public EventListener {
public:
    // `start` is the state at tick `tick` (0 for a run from the start, or
    // that of a saved state the run goes on from), before any event.
    explicit DiagramRecorder(const SimulatorState& start, long long tick = 0);

    long long ticks() const { return m_ticks; }
    const std::vector<RuleSwitching>& switchings() const { return m_switchings; }
    // The samples of the run as changes: the sample at tick 0, then one entry
    // for each tick from which the sample differs from the one before; the
    // last one holds until now. Kept as the events come, so a live view reads
    // it without copying; it changes with the next event.
    const std::vector<TimelineChange>& changes() const { return m_changes; }

    // The recorder as it stood at tick `tick` of this run, where the state
    // was `state`: what it kept of the ticks before, and the state then.
    DiagramRecorder until(long long tick, const SimulatorState& state) const;

    void clicked(const ClickEvent& event) override;
    void ruleActed(const RuleActedEvent& event) override;
    void ticked(const TickEvent& event) override;

private:
    void settle();

    // The samples before each tick, as changes, and the sample now if it
    // differs from the last of them: that entry alone is provisional.
    std::vector<TimelineChange> m_changes;
    bool m_provisional = false;
    TimelineSample m_now;  // the sample after the last event
    long long m_ticks = 0;
    std::vector<RuleSwitching> m_switchings;
};

}  // namespace sekvar
