#include "Instructor.h"

#include "ExerciseRun.h"
#include "ScenarioReplay.h"
#include "StationLayout.h"
#include "StationSettings.h"
#include "StationWindow.h"
#include "UnsavedWork.h"
#include "cli/OutputFile.h"
#include "events/TimelineExport.h"
#include "exercises/SittingText.h"
#include "session/ScenarioStart.h"
#include "simulation/Simulation.h"

#include <QAction>

#include <algorithm>
#include <vector>

namespace sekvar {

Instructor::Instructor(Simulation& simulation, QWidget& device, SimulationClock::Now now)
    : m_simulation(simulation)
    , m_device(device)
    , m_clock(simulation, std::move(now))
    , m_recorder(simulation.state())
    , m_session(simulation.ticks())
    , m_backtrack(m_session, simulation.state())
    , m_heard{simulation.events().subscribe(m_log), simulation.events().subscribe(m_recorder),
              simulation.events().subscribe(m_session), simulation.events().subscribe(m_backtrack)}
    , m_shown(simulation, m_clock, m_session, m_backtrack, m_recorder)
    , m_faultActor(simulation, m_log, m_faults)
    , m_sharedActions(device, m_clock)
{
    connect(&m_sharedActions, &SharedActions::stationAsked, this, &Instructor::openStation);
    connect(actions().runFreeze, &QAction::triggered, this, [this] {
        if (m_exercise && m_exercise->waiting())
            emit beginAsked();
        else
            m_clock.toggle();
    });
    connect(&m_clock, &SimulationClock::changed, this, &Instructor::showTime);
    m_clock.setBeforeTick([this] { return beforeTick(); });
    m_shown.sessionStarted();
    showTime();
    m_unsaved = new UnsavedWork(*this);
}

Instructor::~Instructor()
{
    delete m_settings;
    delete m_layout;  // gives a device the station holds its own window back first
    m_station.reset();
    delete m_replay;
}

// A run shown back stands still until it returns to its end or goes on from
// there; an exercise's question, until it is answered.
void Instructor::showTime()
{
    m_sharedActions.showTime(m_shown.tick() || (m_exercise && m_exercise->asking()),
                             m_exercise && m_exercise->waiting());
}

// The station opens as the user left it where that still fits the screen and
// clears the device, else in the layout placeStation() finds for the screen.
void Instructor::placeStation(bool together)
{
    if (!m_settings->restore())
        m_layout->place(together);
}

std::string Instructor::logText() const
{
    std::vector<TimelineEntry> kept;
    std::copy_if(m_log.entries().begin(), m_log.entries().end(), std::back_inserter(kept),
                 [](const TimelineEntry& entry) {
                     return entry.kind != TimelineKind::Replay && entry.kind != TimelineKind::Continued;
                 });
    return timelineText(kept);
}

std::optional<std::string> Instructor::saveSession(const std::string& path) const
{
    return cli::writeOutputFile(
        path, m_session.scenario(m_exercise ? sessionHeading(m_exercise->sitting()) : std::vector<std::string>()));
}

void Instructor::loadState(const SimulatorState& state, long long tick, const QString& from,
                           std::optional<StartCommand> start)
{
    endReplay(ReplayStop::StateLoaded);
    if (m_shown.tick())
        endRewind();
    closeExercise();
    m_simulation.loadState(state, tick);
    m_log.restart(tick, from.toStdString());
    m_session.restart(tick, start ? std::move(start) : stateStart(state, tick, from.toStdString()));
    m_backtrack.restart(state);
    m_shown.sessionStarted();
    m_recorder = DiagramRecorder(state, tick);
    // The faults were timed on the run that is gone: none of them belongs to this one.
    m_faults.clear();
    m_faultActor.clear();
    emit faultsChanged();
    emit stateLoaded();
}

void Instructor::rewind(long long tick)
{
    if (m_exercise)
        return;  // an exercise is judged as it goes, and cannot be taken back
    tick = std::max(0LL, tick);
    if (tick >= m_backtrack.ticks()) {
        returnToEnd();
        return;
    }
    m_shown.show(tick);
    showTime();
    emit rewound();
}

void Instructor::returnToEnd()
{
    if (!m_shown.tick())
        return;
    m_shown.returnToEnd();
    endRewind();
}

void Instructor::continueFromHere()
{
    if (!m_shown.tick())
        return;
    const std::optional<long long> stopped = stopReplay();  // what it would play next belongs to the future forgotten
    const long long at = m_shown.cut();
    m_log.truncate(at);
    m_log.continued(at, stopped.has_value());
    m_faults.rewind(at);
    m_faultActor.clear();
    endRewind();
    emit faultsChanged();
    if (stopped)
        emit replayStopped(*stopped, ReplayStop::ContinuedFromHere);
}

void Instructor::endRewind()
{
    m_shown.leave();
    showTime();
    emit rewound();
}

void Instructor::startExercise(const Exercise& exercise, const SimulatorState& start, long long tick,
                               const QString& name, const ExerciseFileId& file, std::optional<ComparedRun> model)
{
    endReplay(ReplayStop::ExerciseStarted);
    m_clock.freeze();
    loadState(start, tick, QStringLiteral("ćwiczenie \"%1\"").arg(QString::fromStdString(exercise.title)));
    for (Fault fault : exercise.faults) {
        fault.tick += tick;
        m_faults.add(fault);
    }
    m_exercise = new ExerciseRun(m_simulation, m_session, exercise, name.toStdString(), file, this);
    m_exercise->setModel(std::move(model));
    // Time's actions stand disabled while a question waits.
    connect(m_exercise, &ExerciseRun::questionAsked, this, &Instructor::showTime);
    connect(m_exercise, &ExerciseRun::questionsAnswered, this, &Instructor::showTime);
    m_clock.setSpeed(exercise.speed);
    showTime();
    emit faultsChanged();
    emit exerciseChanged();
}

void Instructor::beginExercise(const QString& trainee, const QDateTime& at)
{
    if (!m_exercise || !m_exercise->waiting())
        return;
    m_exercise->begin(trainee, at);
    if (beforeTick())  // the faults due at the start act at once; a question asked then holds time
        m_clock.run();
    showTime();
}

void Instructor::closeExercise()
{
    if (!m_exercise)
        return;
    delete m_exercise;
    m_exercise = nullptr;
    emit exerciseChanged();
}

std::optional<bool> Instructor::answerQuestion(const QString& text)
{
    if (!m_exercise)
        return std::nullopt;
    const std::optional<bool> right = m_exercise->answer(text);
    // The next question of the same moment is asked at once; after the last, time runs on.
    if (right && m_exercise->mayTick())
        m_clock.run();
    showTime();
    return right;
}

bool Instructor::beforeTick()
{
    // Nothing acts before an exercise begins or after its end, not even its faults due then.
    if (m_exercise && (m_exercise->waiting() || m_exercise->monitor().over()))
        return false;
    applyFaults();
    return !m_exercise || m_exercise->mayTick();
}

int Instructor::scheduleFault(const Fault& fault)
{
    const int id = m_faults.add(fault);
    if (id != 0)
        emit faultsChanged();
    return id;
}

bool Instructor::cancelFault(int id)
{
    const bool cancelled = m_faults.cancel(id);
    if (cancelled)
        emit faultsChanged();
    return cancelled;
}

// The faults act as clicks (FaultActor); the list of faults shows one that starts or ends.
void Instructor::applyFaults()
{
    const long long changes = m_faults.changes();
    m_faultActor.act(m_clock.ticks());
    if (m_faults.changes() != changes)
        emit faultsChanged();
}

void Instructor::openStation()
{
    showStation(false);
}

void Instructor::openStationAtStart()
{
    showStation(true);
}

void Instructor::showStation(bool withTheDevice)
{
    const bool first = !m_station;
    if (first) {
        m_sharedActions.giveIcons();
        m_station = std::make_unique<StationWindow>(*this);
        m_layout = new StationLayout(*m_station, m_device);
        m_settings = new StationSettings(*m_station, *m_layout);
        showTime();
    }
    if (!m_station->isVisible())
        placeStation(withTheDevice && first);
    m_station->show();
    m_station->raise();
    m_station->activateWindow();
}

}  // namespace sekvar
