#include "SimulationClock.h"

#include "window/TForm1.h"

#include <QTimer>

#include <chrono>

namespace sekvar {

namespace {

TickPacer::Nanoseconds steadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

SimulationClock::SimulationClock(TForm1& form, Now now)
    : m_form(form)
    , m_timer(*form.timer())
    , m_now(now ? std::move(now) : Now(steadyNow))
{
    m_timer.stop();
    disconnect(&m_timer, &QTimer::timeout, &m_form, &TForm1::Timer1Timer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SimulationClock::expire);
}

long long SimulationClock::ticks() const { return m_form.events().ticks(); }

void SimulationClock::run()
{
    if (running())
        return;
    m_pacer.run(m_now());
    schedule();
    emit changed();
}

void SimulationClock::freeze()
{
    if (!running())
        return;
    playOwed();
    m_pacer.freeze(m_now());
    m_timer.stop();
    emit changed();
}

void SimulationClock::toggle() { running() ? freeze() : run(); }

void SimulationClock::step()
{
    if (!running())
        m_form.Timer1Timer();
}

void SimulationClock::setSpeed(int index)
{
    if (index < 0 || index >= static_cast<int>(kSpeeds.size()) || index == speed())
        return;
    playOwed();
    m_pacer.setSpeed(index, m_now());
    if (running())
        schedule();
    emit changed();
}

void SimulationClock::faster() { setSpeed(speed() + 1); }
void SimulationClock::slower() { setSpeed(speed() - 1); }

void SimulationClock::expire()
{
    if (!running())
        return;
    playOwed();
    schedule();
}

void SimulationClock::playOwed()
{
    for (long long owed = m_pacer.takeOwed(m_now()); owed > 0; --owed)
        m_form.Timer1Timer();
}

// Wakes when the next tick is due, rounded up to the timer's milliseconds.
void SimulationClock::schedule()
{
    const TickPacer::Nanoseconds wait = m_pacer.untilNextTick(m_now());
    m_timer.start(static_cast<int>((wait + 999'999) / 1'000'000));
}

}  // namespace sekvar
