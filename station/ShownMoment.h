#pragma once

#include "automation/SimulatorState.h"
#include "events/DiagramRecorder.h"

#include <optional>

namespace sekvar {

class Backtrack;
class SessionRecording;
class Simulation;
class SimulationClock;

// A moment of the session shown back while the run is taken back: the tick
// shown, the diagram up to it, and what it takes to return to the end, the
// state and the page there and whether time was running. It puts the
// moment in the window, leaves it for the end, or cuts the session, its
// backtrack and its diagram there so that the run goes on from it. What
// else forgets the future (the log, the faults, a replay) is for its owner.
class ShownMoment {
public:
    ShownMoment(Simulation& simulation, SimulationClock& clock, SessionRecording& session, Backtrack& backtrack,
                DiagramRecorder& recorder);

    // The tick of the session shown, or nothing while the run is live.
    std::optional<long long> tick() const { return m_tick; }
    // The diagram up to the tick shown, or null while the run is live.
    const DiagramRecorder* earlier() const { return m_earlier ? &*m_earlier : nullptr; }

    // The session starts now: its page is the one open at its start.
    void sessionStarted();
    // Shows the window as it was after `tick` ticks of the session, 0 up to
    // the backtrack's ticks (not included). The first time freezes the clock
    // and holds the device's inputs, keeping the end to return to.
    void show(long long tick);
    // Shows the end kept again; leave() then lets time go on.
    void returnToEnd();
    // The session, the backtrack and the diagram forget what came after the
    // tick shown; returns that tick as the event stream counts it. leave()
    // then lets time go on from there.
    long long cut();
    // The run is live again: the inputs act, and time runs if it ran before.
    void leave();

private:
    // The information page open at `tick` of the session, from its clicks.
    int pageAt(long long tick) const;

    Simulation& m_simulation;
    SimulationClock& m_clock;
    SessionRecording& m_session;
    Backtrack& m_backtrack;
    DiagramRecorder& m_recorder;
    std::optional<long long> m_tick;
    std::optional<DiagramRecorder> m_earlier;
    SimulatorState m_end;
    int m_endPage = 0;
    int m_startPage = 0;  // open when the session started
    bool m_wasRunning = false;
};

}  // namespace sekvar
