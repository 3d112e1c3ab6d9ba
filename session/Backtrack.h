#pragma once

#include "SessionRecording.h"
#include "automation/SimulatorState.h"
#include "events/Events.h"

#include <cstddef>
#include <vector>

namespace sekvar {

// Backtrack over a whole session: the state at any tick played so far,
// recomputed from the session's clicks (the SessionRecording, the run's one
// click log), not kept per tick. It saves the state every `interval` ticks
// as the run goes (a checkpoint); the state at a tick is the nearest
// checkpoint at or before it, then the core played forward, the ticks by
// Tick() and the clicks by applyInput() in their order.
//
// Ticks count from the session's start: tick 0 is the starting state. The
// state "at tick T" is the one after T ticks and every click made before tick
// T + 1, as the window shows it while it waits for its next tick.
//
// It is fed live, by onTick() or as a listener of the simulation's event
// stream, after the session it reads. The clicks of hidden controls are
// never played and so never heard.
class Backtrack : public EventListener {
public:
    // Every 4096 ticks: a day's session (864,000 ticks) keeps 211 states of a
    // few hundred bytes, and a rewind plays at most 4095 ticks, well under a
    // millisecond with the core's tens of nanoseconds a tick.
    static constexpr long long kCheckpointInterval = 4096;

    // The session, which must outlive it, starts from `start`.
    explicit Backtrack(const SessionRecording& session, const SimulatorState& start,
                       long long interval = kCheckpointInterval);

    // Forgets the saved states: the session starts again from `start`.
    void restart(const SimulatorState& start);

    // Tick number `tick` of the session (the first is 1) played, ending in `after`.
    // Ticks come in turn, each once.
    void onTick(const SimulatorState& after, long long tick);

    // The state at `tick`, clamped to the session: below 0 is tick 0, beyond
    // ticks() is the last tick played.
    SimulatorState stateAt(long long tick) const;

    // Forgets the checkpoints after `tick` (clamped as stateAt does); the
    // session forgets its clicks after it. The run goes on from
    // stateAt(tick) with the next tick numbered tick + 1.
    void truncate(long long tick);

    long long ticks() const { return m_ticks; }
    std::size_t checkpointCount() const { return m_checkpoints.size(); }
    long long interval() const { return m_interval; }
    // The memory the checkpoints take, the states' texts included.
    std::size_t bytes() const;

    void clicked(const ClickEvent&) override {}
    void ruleActed(const RuleActedEvent&) override {}
    void ticked(const TickEvent& event) override { onTick(event.after, event.tick - m_session.start()); }

private:
    using Click = SessionRecording::Click;
    using Clicks = std::vector<Click>;

    // Plays the clicks from `next` that come at `tick`; returns the first after them.
    Clicks::const_iterator playClicks(SimulatorState& state, long long tick, Clicks::const_iterator next) const;

    const SessionRecording& m_session;
    long long m_interval;
    long long m_ticks = 0;
    // Checkpoint i is the state after i * m_interval ticks, before that tick's clicks.
    std::vector<SimulatorState> m_checkpoints;
};

}  // namespace sekvar
