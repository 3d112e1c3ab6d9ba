#pragma once

#include "session/FaultSchedule.h"

#include <vector>

namespace sekvar {

class Simulation;
class TimelineWriter;

// Acts the faults scheduled as the operator would: each switching due is a
// click on its supply button, which the event stream tells the session as
// the click it is and the log as the fault it is. A button under an
// information page is not reachable; its switching waits until the page is
// closed, so that a saved session replays the click at the tick it acted.
// What is due, and when, is the schedule's.
class FaultActor {
public:
    FaultActor(Simulation& simulation, TimelineWriter& log, FaultSchedule& faults);

    // Before the tick after `tick` ticks: the switchings waiting, then those due by then.
    void act(long long tick);
    // Forgets the switchings waiting: the run they were due on is gone.
    void clear() { m_waiting.clear(); }

private:
    Simulation& m_simulation;
    TimelineWriter& m_log;
    FaultSchedule& m_faults;
    // Switchings due while their button lay under an information page; they
    // act as soon as the page is closed, before the next tick.
    std::vector<SupplySwitching> m_waiting;
};

}  // namespace sekvar
