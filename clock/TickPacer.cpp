/*
 * Converts real time into simulated ticks at a chosen speed. Callers pass in the time; takeOwed()
 * hands out ticks that have come due and untilNextTick() says how long to wait. Every change of
 * state or speed first goes through restart(), which settles the time so far under the old
 * settings.
 */
#include "TickPacer.h"

#include <charconv>
#include <cmath>

namespace sekvar {

std::optional<int> speedNamed(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so "2x" is refused. The result is an index into kSpeeds,
    // not the factor.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
        if (kSpeeds[i] == value)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

TickPacer::Nanoseconds TickPacer::simulatedSinceStart(Nanoseconds now) const
{
    const double real = static_cast<double>(now - m_start);
    return m_carried + static_cast<Nanoseconds>(real * kSpeeds[static_cast<std::size_t>(m_speed)]);
}

// Counts anew from `now`, keeping the ticks owed and what has been run of the current tick.
void TickPacer::restart(Nanoseconds now)
{
    if (m_running) {
        // With 2.2 ticks simulated and 1 played, 1.2 remain: one goes to m_pending and 0.2 to
        // m_carried.
        const Nanoseconds ran = simulatedSinceStart(now) - m_played * kTick;
        m_pending += ran / kTick;
        m_carried = ran % kTick;
    }
    m_start = now;
    m_played = 0;
}

void TickPacer::run(Nanoseconds now)
{
    if (m_running)
        return;
    // Restarting while m_running is still false leaves the frozen time uncounted.
    restart(now);
    m_running = true;
}

void TickPacer::freeze(Nanoseconds now)
{
    if (!m_running)
        return;
    restart(now);
    m_running = false;
}

void TickPacer::setSpeed(int index, Nanoseconds now)
{
    // Must precede the new index, or time already passed would be counted at the new speed.
    restart(now);
    m_speed = index;
}

long long TickPacer::takeOwed(Nanoseconds now)
{
    if (!m_running)
        return 0;
    const long long due = now < m_start ? 0 : simulatedSinceStart(now) / kTick;
    const long long owed = due > m_played ? due - m_played : 0;
    m_played += owed;
    const long long pending = m_pending;
    m_pending = 0;
    return pending + owed;
}

TickPacer::Nanoseconds TickPacer::untilNextTick(Nanoseconds now) const
{
    if (m_pending > 0)
        return 0;
    const Nanoseconds left = (m_played + 1) * kTick - simulatedSinceStart(now);
    if (left <= 0)
        return 0;
    const double real = static_cast<double>(left) / kSpeeds[static_cast<std::size_t>(m_speed)];
    return static_cast<Nanoseconds>(std::ceil(real));  // rounded up, so that the tick is due when woken
}

}  // namespace sekvar
