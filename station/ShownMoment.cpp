#include "ShownMoment.h"

#include "SimulationClock.h"
#include "session/Backtrack.h"
#include "session/SessionRecording.h"
#include "simulation/Simulation.h"

namespace sekvar {

ShownMoment::ShownMoment(Simulation& simulation, SimulationClock& clock, SessionRecording& session,
                         Backtrack& backtrack, DiagramRecorder& recorder)
    : m_simulation(simulation)
    , m_clock(clock)
    , m_session(session)
    , m_backtrack(backtrack)
    , m_recorder(recorder)
{}

void ShownMoment::sessionStarted() { m_startPage = m_simulation.page(); }

// The window shows the state the backtrack recomputed; the log and the
// diagram are cut there only when the run goes on from it.
void ShownMoment::show(long long tick)
{
    if (!m_tick) {
        m_wasRunning = m_clock.running();
        m_clock.freeze();  // first: it plays the ticks owed, which the end then holds
        m_end = m_simulation.state();
        m_endPage = m_simulation.page();
        m_simulation.holdInputs(true);
    }
    m_tick = tick;
    const SimulatorState state = m_backtrack.stateAt(tick);
    const long long at = m_session.start() + tick;
    m_simulation.loadState(state, at);
    m_simulation.showPage(pageAt(tick));
    m_earlier = m_recorder.until(at, state);
}

void ShownMoment::returnToEnd()
{
    m_simulation.loadState(m_end, m_session.start() + m_backtrack.ticks());
    m_simulation.showPage(m_endPage);
}

long long ShownMoment::cut()
{
    const long long tick = *m_tick;
    const long long at = m_session.start() + tick;
    m_backtrack.truncate(tick);
    m_session.truncate(tick);
    m_recorder = *m_earlier;
    return at;
}

void ShownMoment::leave()
{
    m_tick.reset();
    m_earlier.reset();
    m_simulation.holdInputs(false);
    if (m_wasRunning)
        m_clock.run();
}

// The toolbar's buttons open the pages and return from them; every click
// the session heard acted, so the last of them by then tells the page.
int ShownMoment::pageAt(long long tick) const
{
    const auto& clicks = m_session.clicks();
    for (auto click = clicks.rbegin(); click != clicks.rend(); ++click) {
        if (click->tick <= tick && click->input.kind == Input::Kind::Page)
            return click->input.index;
    }
    return m_startPage;
}

}  // namespace sekvar
