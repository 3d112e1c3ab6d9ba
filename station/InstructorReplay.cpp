// The instructor's replays of scenarios: one plays at a time, and one that
// gives way to another, to a state loaded, to an exercise or to the run
// going on from a tick shown back says so.

#include "Instructor.h"

#include "ScenarioReplay.h"
#include "session/ScenarioStart.h"
#include "simulation/Simulation.h"

namespace sekvar {

void Instructor::play(ScenarioScript script, const QString& name)
{
    if (const std::optional<long long> played = stopReplay()) {
        // The log goes on (unless the new scenario loads its state): it tells where this replay stopped.
        m_log.replayEnded(m_simulation.ticks(), "otwarto inny scenariusz");
        emit replayStopped(*played, ReplayStop::ScenarioOpened);
    }
    if (script.start) {
        const auto start = startingState(script.start->command);
        if (const auto* refusal = start.refusal()) {
            emit replayFailed(QString::fromStdString(cli::Refusal{script.start->line, refusal->text()}.text()));
            return;
        }
        const StartingState& from = *start;
        loadState(from.saved.state, from.saved.tick, QString::fromStdString(from.label), script.start->command);
    }
    // The last replay stays until the next, so that its last click is shown to the end.
    delete m_replay;
    m_replay = new ScenarioReplay(m_simulation, m_device, m_clock, std::move(script), this);
    connect(m_replay, &ScenarioReplay::finished, this, [this] {
        m_log.replayEnded(m_simulation.ticks());
        emit replayFinished();
    });
    connect(m_replay, &ScenarioReplay::failed, this, [this](const QString& message) {
        m_log.replayEnded(m_simulation.ticks(), message.toStdString());
        emit replayFailed(message);
    });
    m_log.replayStarted(m_simulation.ticks(), name.toStdString());
    m_replay->start();
}

std::optional<long long> Instructor::stopReplay()
{
    if (!m_replay || !m_replay->playing())
        return std::nullopt;
    const long long played = m_replay->played();
    delete m_replay;
    m_replay = nullptr;
    return played;
}

void Instructor::endReplay(ReplayStop by)
{
    if (const std::optional<long long> played = stopReplay())
        emit replayStopped(*played, by);
}

}  // namespace sekvar
