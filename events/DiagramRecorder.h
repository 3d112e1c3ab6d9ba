#pragma once

#include "Events.h"
#include "TimelineChanges.h"

#include <vector>

namespace sekvar {

// The sample of the state `s`.
TimelineSample timelineSampleOf(const SimulatorState& s);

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
    // The tick the recorder started at: the run's first, or a loaded state's.
    long long startTick() const { return m_changes.front().tick; }
    // The samples of the run as changes: the sample at the start, then one
    // entry for each tick from which the sample differs from the one before;
    // the last one holds until now. Kept as the events come, so a live view
    // reads it without copying; it changes with the next event.
    const TimelineChanges& changes() const { return m_changes; }
    // The memory the changes and switchings take.
    std::size_t bytes() const;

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
    TimelineChanges m_changes;
    bool m_provisional = false;
    TimelineSample m_now;  // the sample after the last event
    long long m_ticks = 0;
    std::vector<RuleSwitching> m_switchings;
};

}  // namespace sekvar
