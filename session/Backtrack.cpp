#include "Backtrack.h"

#include "automation/Tick.h"
#include "simulation/Simulation.h"

#include <algorithm>

namespace sekvar {

Backtrack::Backtrack(const SessionRecording& session, const SimulatorState& start, long long interval)
    : m_session(session)
    , m_interval(std::max(interval, 1LL))
{
    restart(start);
}

void Backtrack::restart(const SimulatorState& start)
{
    m_ticks = 0;
    m_checkpoints.assign(1, start);
}

void Backtrack::onTick(const SimulatorState& after, long long tick)
{
    m_ticks = tick;
    // With two checkpoints at an interval of 4096 the next is due at tick 8192. Were that tick
    // skipped, no later one would match and stateAt() would index past the list.
    const long long next = static_cast<long long>(m_checkpoints.size()) * m_interval;
    if (tick == next)
        m_checkpoints.push_back(after);
}

Backtrack::Clicks::const_iterator Backtrack::playClicks(SimulatorState& state, long long tick,
                                                        Clicks::const_iterator next) const
{
    const Clicks& clicks = m_session.clicks();
    for (; next != clicks.end() && next->tick == tick; ++next)
        applyInput(state, next->input);
    return next;
}

SimulatorState Backtrack::stateAt(long long tick) const
{
    tick = std::clamp(tick, 0LL, m_ticks);
    const auto saved = static_cast<std::size_t>(tick / m_interval);
    const long long from = static_cast<long long>(saved) * m_interval;
    SimulatorState state = m_checkpoints[saved];
    const Clicks& clicks = m_session.clicks();
    auto next = std::lower_bound(clicks.begin(), clicks.end(), from,
                                 [](const Click& click, long long t) { return click.tick < t; });
    next = playClicks(state, from, next);
    for (long long t = from + 1; t <= tick; ++t) {
        Tick(state);
        next = playClicks(state, t, next);
    }
    return state;
}

void Backtrack::truncate(long long tick)
{
    tick = std::clamp(tick, 0LL, m_ticks);
    m_checkpoints.resize(static_cast<std::size_t>(tick / m_interval) + 1);
    m_ticks = tick;
}

namespace {

// A text's characters outside the string object itself (a short one sits inside).
std::size_t heapBytes(const std::string& text)
{
    const auto* object = reinterpret_cast<const char*>(&text);
    const bool inside = text.data() >= object && text.data() < object + sizeof(text);
    return inside ? 0 : text.capacity() + 1;
}

std::size_t heapBytes(const SimulatorState& s)
{
    std::size_t bytes = 0;
    for (const std::string* text : {&s.LossDelayText, &s.ReturnDelayText, &s.OpenDelayText, &s.CloseDelayText,
                                    &s.InternalBlockText, &s.ReturnBlockText, &s.UpsText, &s.StatusText})
        bytes += heapBytes(*text);
    return bytes;
}

}  // namespace

std::size_t Backtrack::bytes() const
{
    std::size_t bytes = sizeof(*this) + m_checkpoints.capacity() * sizeof(SimulatorState);
    for (const SimulatorState& state : m_checkpoints)
        bytes += heapBytes(state);
    return bytes;
}

}  // namespace sekvar
