#include "SimulationClock.h"

#include "simulation/Simulation.h"

#include <QTimer>

#include <chrono>

namespace sekvar {

namespace {

// A flat-out batch ends after this much real time or this many ticks,
// whichever comes first; then the event loop runs.
constexpr TickPacer::Nanoseconds kBatchTime = 15'000'000;
constexpr int kBatchTicks = 20'000;

TickPacer::Nanoseconds steadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

SimulationClock::SimulationClock(Simulation& simulation, Now now)
    : m_simulation(simulation)
    , m_timer(*new QTimer(this))
    , m_now(now ? std::move(now) : Now(steadyNow))
{
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SimulationClock::expire);
    m_simulation.setTimeRunning(false);
}

long long SimulationClock::ticks() const { return m_simulation.ticks(); }

void SimulationClock::announce()
{
    m_simulation.setTimeRunning(running());
    emit changed();
}

void SimulationClock::run()
{
    if (running())
        return;
    m_pacer.run(m_now());
    schedule();
    announce();
}

void SimulationClock::freeze()
{
    if (!running())
        return;
    if (m_flatOut)
        m_pacer.takeOwed(m_now());  // flat out, the pace owes nothing
    else
        playOwed();
    m_pacer.freeze(m_now());
    m_timer.stop();
    announce();
}

void SimulationClock::toggle() { running() ? freeze() : run(); }

void SimulationClock::step()
{
    if (!running())
        playTick();
}

void SimulationClock::setSpeed(int index)
{
    if (index < 0 || index >= static_cast<int>(kSpeeds.size()) || (index == speed() && !m_flatOut))
        return;
    if (m_flatOut)
        setFlatOut(false);
    playOwed();
    m_pacer.setSpeed(index, m_now());
    if (running())
        schedule();
    announce();
}

void SimulationClock::faster() { setSpeed(speed() + 1); }

// Slower than flat out is the fastest of the speeds.
void SimulationClock::slower() { setSpeed(m_flatOut ? static_cast<int>(kSpeeds.size()) - 1 : speed() - 1); }

void SimulationClock::setFlatOut(bool on)
{
    if (on == m_flatOut)
        return;
    if (on)
        playOwed();
    m_flatOut = on;
    // The ticks the pace owes from flat-out time are not owed: pacing starts again now.
    m_pacer.takeOwed(m_now());
    if (running())
        schedule();
    announce();
}

void SimulationClock::expire()
{
    if (!running())
        return;
    if (m_flatOut)
        playBatch();
    else
        playOwed();
    if (running())
        schedule();
}

bool SimulationClock::playTick()
{
    if (m_beforeTick) {
        const std::function<bool()> beforeTick = m_beforeTick;
        if (!beforeTick()) {
            halt();
            return false;
        }
    }
    m_simulation.tick();
    if (m_afterTick) {
        // A copy: the call may remove or replace the hook.
        const std::function<void()> afterTick = m_afterTick;
        afterTick();
    }
    return true;
}

void SimulationClock::halt()
{
    m_owed = 0;
    if (!running())
        return;
    m_pacer.takeOwed(m_now());
    m_pacer.freeze(m_now());
    m_timer.stop();
    announce();
}

// The owed ticks are a member, so that a freeze heard after a tick (from
// the after-tick call) plays the rest once and then stops.
void SimulationClock::playOwed()
{
    m_owed += m_pacer.takeOwed(m_now());
    while (m_owed > 0 && running()) {
        --m_owed;
        playTick();
    }
}

void SimulationClock::playBatch()
{
    const TickPacer::Nanoseconds start = m_now();
    for (int played = 0; played < kBatchTicks && running() && m_flatOut; ++played) {
        playTick();
        if (m_now() - start >= kBatchTime)
            break;
    }
    m_pacer.takeOwed(m_now());
}

// Wakes when the next tick is due, rounded up to the timer's milliseconds;
// flat out, as soon as the event loop has run.
void SimulationClock::schedule()
{
    if (m_flatOut) {
        m_timer.start(0);
        return;
    }
    const TickPacer::Nanoseconds wait = m_pacer.untilNextTick(m_now());
    m_timer.start(static_cast<int>((wait + 999'999) / 1'000'000));
}

}  // namespace sekvar
