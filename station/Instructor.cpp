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

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStyle>

#include <algorithm>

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
{
    createActions();
    createContextMenu();
    connect(&m_clock, &SimulationClock::changed, this, &Instructor::showTime);
    m_clock.setBeforeTick([this] { return beforeTick(); });
    m_startPage = m_simulation.page();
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

QAction* Instructor::addAction(const QString& text, const QList<QKeySequence>& shortcuts)
{
    auto* action = new QAction(text, this);
    action->setShortcuts(shortcuts);
    m_device.addAction(action);  // the shortcut works in the device window too
    return action;
}

void Instructor::createActions()
{
    m_actions.openStation = addAction(tr("Stanowisko instruktora"), {Qt::Key_F2});
    m_actions.runFreeze = addAction(tr("&Uruchom"), {Qt::Key_F5});
    m_actions.step = addAction(tr("Krok"), {Qt::Key_F10});
    m_actions.faster =
        addAction(tr("Szybciej"), {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_actions.slower = addAction(tr("Wolniej"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    // What each does, whatever its text says now: the status bar and the help tell it.
    m_actions.openStation->setStatusTip(tr("Otwiera stanowisko instruktora lub przenosi je na wierzch"));
    m_actions.runFreeze->setStatusTip(tr("Uruchamia lub zamraża czas"));
    m_actions.step->setStatusTip(tr("Gra jeden takt (100 ms) zamrożonego czasu"));
    m_actions.faster->setStatusTip(tr("Przyspiesza upływ czasu"));
    m_actions.slower->setStatusTip(tr("Spowalnia upływ czasu"));
    connect(m_actions.openStation, &QAction::triggered, this, &Instructor::openStation);
    connect(m_actions.runFreeze, &QAction::triggered, this, [this] {
        if (m_exercise && m_exercise->waiting())
            emit beginAsked();
        else
            m_clock.toggle();
    });
    connect(m_actions.step, &QAction::triggered, &m_clock, &SimulationClock::step);
    connect(m_actions.faster, &QAction::triggered, &m_clock, &SimulationClock::faster);
    connect(m_actions.slower, &QAction::triggered, &m_clock, &SimulationClock::slower);
}

// A right click on the device window offers the station, in the device's
// Polish; the menu is made at the first right click.
void Instructor::createContextMenu()
{
    m_device.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_device, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!m_contextMenu) {
            m_contextMenu = std::make_unique<QMenu>();
            QAction* open = m_contextMenu->addAction(QStringLiteral("Stanowisko instruktora (F2)"));
            connect(open, &QAction::triggered, this, &Instructor::openStation);
        }
        m_contextMenu->popup(m_device.mapToGlobal(at));
    });
}

// The actions on time say what they would do now.
void Instructor::showTime()
{
    const bool running = m_clock.running();
    m_actions.runFreeze->setText(running ? tr("&Zamroź") : tr("&Uruchom"));
    if (m_station)
        m_actions.runFreeze->setIcon(
            QApplication::style()->standardIcon(running ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    // A run shown back stands still until it returns to its end or goes on
    // from there; an exercise's question, until it is answered.
    const bool still = m_rewoundTo || (m_exercise && m_exercise->asking());
    m_actions.runFreeze->setEnabled(!still);
    m_actions.step->setEnabled(!running && !still && !(m_exercise && m_exercise->waiting()));
    m_actions.faster->setEnabled(!still && !m_clock.flatOut()
                                 && m_clock.speed() + 1 < static_cast<int>(kSpeeds.size()));
    m_actions.slower->setEnabled(!still && (m_clock.flatOut() || m_clock.speed() > 0));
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
    std::string text;
    for (const TimelineEntry& entry : m_log.entries())
        if (entry.kind != TimelineKind::Replay && entry.kind != TimelineKind::Continued)
            text += entry.line() + '\n';
    return text;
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
    if (m_rewoundTo)
        endRewind();
    closeExercise();
    m_simulation.loadState(state, tick);
    m_log.restart(tick, from.toStdString());
    m_session.restart(tick, start ? std::move(start) : stateStart(state, tick, from.toStdString()));
    m_backtrack.restart(state);
    m_startPage = m_simulation.page();
    m_recorder = DiagramRecorder(state, tick);
    // The faults were timed on the run that is gone: none of them belongs to this one.
    m_faults.clear();
    m_waiting.clear();
    emit faultsChanged();
    emit stateLoaded();
}

// The window shows the state the backtrack recomputed; the log and the
// diagram are cut there only when the run goes on from it.
void Instructor::rewind(long long tick)
{
    if (m_exercise)
        return;  // an exercise is judged as it goes, and cannot be taken back
    tick = std::max(0LL, tick);
    if (tick >= m_backtrack.ticks()) {
        returnToEnd();
        return;
    }
    if (!m_rewoundTo) {
        m_wasRunning = m_clock.running();
        m_clock.freeze();  // first: it plays the ticks owed, which the end then holds
        m_end = m_simulation.state();
        m_endPage = m_simulation.page();
        m_simulation.holdInputs(true);
    }
    m_rewoundTo = tick;
    const SimulatorState state = m_backtrack.stateAt(tick);
    const long long at = m_session.start() + tick;
    m_simulation.loadState(state, at);
    m_simulation.showPage(pageAt(tick));
    m_earlier = m_recorder.until(at, state);
    showTime();
    emit rewound();
}

void Instructor::returnToEnd()
{
    if (!m_rewoundTo)
        return;
    m_simulation.loadState(m_end, m_session.start() + m_backtrack.ticks());
    m_simulation.showPage(m_endPage);
    endRewind();
}

void Instructor::continueFromHere()
{
    if (!m_rewoundTo)
        return;
    const long long tick = *m_rewoundTo;
    const long long at = m_session.start() + tick;
    const std::optional<long long> stopped = stopReplay();  // what it would play next belongs to the future forgotten
    m_backtrack.truncate(tick);
    m_session.truncate(tick);
    m_log.truncate(at);
    m_log.continued(at, stopped.has_value());
    m_recorder = *m_earlier;
    m_faults.rewind(at);
    m_waiting.clear();
    endRewind();
    emit faultsChanged();
    if (stopped)
        emit replayStopped(*stopped, ReplayStop::ContinuedFromHere);
}

// The toolbar's buttons open the pages and return from them; every click
// the session heard acted, so the last of them by then tells the page.
int Instructor::pageAt(long long tick) const
{
    const auto& clicks = m_session.clicks();
    for (auto click = clicks.rbegin(); click != clicks.rend(); ++click) {
        if (click->tick <= tick && click->input.kind == Input::Kind::Page)
            return click->input.index;
    }
    return m_startPage;
}

void Instructor::endRewind()
{
    m_rewoundTo.reset();
    m_earlier.reset();
    m_simulation.holdInputs(false);
    if (m_wasRunning)
        m_clock.run();
    showTime();
    emit rewound();
}

void Instructor::startExercise(const Exercise& exercise, const SimulatorState& start, long long tick,
                               const QString& name)
{
    endReplay(ReplayStop::ExerciseStarted);
    m_clock.freeze();
    loadState(start, tick, QStringLiteral("ćwiczenie \"%1\"").arg(QString::fromStdString(exercise.title)));
    for (Fault fault : exercise.faults) {
        fault.tick += tick;
        m_faults.add(fault);
    }
    m_exercise = new ExerciseRun(m_simulation, m_session, exercise, name.toStdString(), this);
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

// A fault acts as the operator would: by a click on the supply button, which
// the event stream tells the session as the click it is and the log as the
// fault it is. A button under an information page is not reachable; its switching
// waits until the page is closed, so that a saved session replays the click
// at the tick it acted.
void Instructor::applyFaults()
{
    const long long changes = m_faults.changes();
    std::vector<SupplySwitching> due = std::move(m_waiting);
    m_waiting.clear();
    const std::vector<SupplySwitching> now = m_faults.dueAt(m_clock.ticks());
    due.insert(due.end(), now.begin(), now.end());
    for (const SupplySwitching& switching : due) {
        const Input input = Input::supply(switching.supply, switching.on);
        if (m_simulation.reachable(input)) {
            m_log.expectFault(switching.supply, switching.on);
            m_simulation.apply(input);
        } else
            m_waiting.push_back(switching);
    }
    if (m_faults.changes() != changes)  // a fault started or ended: the list of faults shows it
        emit faultsChanged();
}

void Instructor::openStation()
{
    const bool first = !m_station;
    if (first) {
        // The actions' icons show only in the station: the style's icons are
        // loaded then, not at start, where they would cost a megabyte.
        m_actions.step->setIcon(QApplication::style()->standardIcon(QStyle::SP_MediaSkipForward));
        m_actions.faster->setIcon(QApplication::style()->standardIcon(QStyle::SP_MediaSeekForward));
        m_actions.slower->setIcon(QApplication::style()->standardIcon(QStyle::SP_MediaSeekBackward));
        m_station = std::make_unique<StationWindow>(*this);
        m_layout = new StationLayout(*m_station, m_device);
        m_settings = new StationSettings(*m_station, *m_layout);
        showTime();
    }
    if (!m_station->isVisible())
        placeStation(m_placeTogether && first);
    m_station->show();
    m_station->raise();
    m_station->activateWindow();
}

void Instructor::openStationAtStart()
{
    m_placeTogether = true;
    openStation();
    m_placeTogether = false;
}

}  // namespace sekvar
