#pragma once

#include "clock/TickPacer.h"

#include <QObject>

#include <functional>

class QTimer;

namespace sekvar {

class Simulation;

// The shell's clock of the simulation: it runs and freezes time, steps one
// tick at a time while frozen, and sets the speed. Its timer, Timer1, wakes
// it when the next tick is due; each expiry plays the ticks owed by then, so
// a late timer is caught up and none is played twice. Clicks on the window
// act at once whether time runs or not, as they do between two ticks. It
// tells the simulation whether time runs, so that a window shows the present
// state whenever time stands still.
//
// Flat out, time runs as fast as the window can play it: ticks back to back,
// in batches between which the event loop runs, so the windows stay
// responsive. A speed chosen ends it.
class SimulationClock : public QObject {
    Q_OBJECT

public:
    // A monotonic clock in nanoseconds; tests give their own.
    using Now = std::function<TickPacer::Nanoseconds()>;

    // Time starts frozen.
    explicit SimulationClock(Simulation& simulation, Now now = {});

    bool running() const { return m_pacer.running(); }
    int speed() const { return m_pacer.speed(); }  // an index into kSpeeds
    long long ticks() const;                       // the ticks played so far
    bool flatOut() const { return m_flatOut; }
    // Timer1, which wakes the clock when a tick is due.
    QTimer* timer() const { return &m_timer; }

    // Called after every tick the clock plays, before the next: a replay
    // plays the clicks due then. Only one; an empty function removes it.
    void setAfterTick(std::function<void()> afterTick) { m_afterTick = std::move(afterTick); }
    // Called before every tick the clock would play: the scheduled faults
    // act then, as clicks between the ticks. Returning false holds the tick:
    // time stops at once, before it, and no tick owed is played (an
    // exercise's question waits for its answer so). Only one; an empty
    // function removes it.
    void setBeforeTick(std::function<bool()> beforeTick) { m_beforeTick = std::move(beforeTick); }

public slots:
    void run();
    void freeze();
    void toggle();
    // Plays exactly one tick; only while frozen.
    void step();
    void setSpeed(int index);
    void faster();
    void slower();
    void setFlatOut(bool on);
    // The timer's expiry: plays the ticks owed and waits for the next.
    void expire();

signals:
    // Time started or stopped running, or its speed changed.
    void changed();

private:
    // Plays a tick unless the before-tick call holds it; false when held.
    bool playTick();
    // Stops at once: the ticks owed are dropped, not played.
    void halt();
    void playOwed();
    void playBatch();
    void schedule();
    // Tells the listeners and the simulation that time started or stopped, or changed speed.
    void announce();

    Simulation& m_simulation;
    QTimer& m_timer;
    Now m_now;
    TickPacer m_pacer;
    long long m_owed = 0;  // taken from the pacer, not yet played
    bool m_flatOut = false;
    std::function<bool()> m_beforeTick;
    std::function<void()> m_afterTick;
};

}  // namespace sekvar
