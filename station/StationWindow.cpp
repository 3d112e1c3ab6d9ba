#include "StationWindow.h"

#include "BacktrackBar.h"
#include "ClassResultsDialog.h"
#include "EventLogDock.h"
#include "ExerciseDock.h"
#include "ExerciseRun.h"
#include "FaultDock.h"
#include "HelpMenu.h"
#include "Instructor.h"
#include "LiveDiagram.h"
#include "Mnemonics.h"
#include "StateDock.h"
#include "StationTexts.h"
#include "UnsavedWork.h"
#include "cli/OutputFile.h"
#include "exercises/BuiltinExercises.h"
#include "exercises/ExerciseReader.h"
#include "grading/ExerciseGrading.h"
#include "scenario/ScenarioScript.h"
#include "session/ReadyStates.h"
#include "session/ScenarioStart.h"
#include "session/StateFile.h"
#include "simulation/Simulation.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace sekvar {

namespace {

// The longest a requested refresh waits. At high speeds many ticks fall into one interval and
// share a single repaint.
constexpr int kRefreshMs = 100;

// A status label's name says what it shows, which hides its text from a
// screen reader; the description reads it out. Both change only when the
// text does, so a refresh that changes nothing tells assistive technology nothing.
void showStatus(QLabel* label, const QString& text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    label->setAccessibleDescription(text);
}

}  // namespace

StationWindow::StationWindow(Instructor& instructor, QWidget* parent)
    : QMainWindow(parent)
    , m_instructor(instructor)
    , m_state(instructor.simulation().state())
{
    setObjectName(QStringLiteral("InstructorStation"));
    setWindowTitle(tr("Stanowisko instruktora"));
    setWindowIcon(instructor.device().windowIcon());
    // Closing the station leaves the simulator running; closing the device window ends it.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_diagram = new LiveDiagram(instructor.recorder());
    setCentralWidget(verticalScroller(m_diagram));
    m_log = new EventLogDock(instructor.log(), this);
    addDockWidget(Qt::BottomDockWidgetArea, m_log);
    m_stateDock = new StateDock(this);
    addDockWidget(Qt::RightDockWidgetArea, m_stateDock);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);  // the state dock runs the full height
    m_faultDock = new FaultDock(instructor, this);
    // Beside the automat's state, as a tab of the same place: the diagram keeps its width.
    addDockWidget(Qt::RightDockWidgetArea, m_faultDock);
    tabifyDockWidget(m_stateDock, m_faultDock);
    m_exerciseDock = new ExerciseDock(instructor, this);
    addDockWidget(Qt::RightDockWidgetArea, m_exerciseDock);
    tabifyDockWidget(m_stateDock, m_exerciseDock);
    m_exerciseDock->hide();
    m_stateDock->raise();

    m_backtrack = new BacktrackBar(instructor, this);
    createMenus();
    createToolBar();
    addToolBarBreak();
    addToolBar(m_backtrack);
    createStatusBar();
    resize(kDefaultSize);

    m_refresh = new QTimer(this);
    m_refresh->setInterval(kRefreshMs);
    m_refresh->setSingleShot(true);
    connect(m_refresh, &QTimer::timeout, this, &StationWindow::refresh);
    connect(&instructor.clock(), &SimulationClock::changed, this, &StationWindow::showTime);
    connect(&instructor, &Instructor::replayFailed, this, [this](const QString& message) {
        if (isVisible())
            QMessageBox::warning(this, tr("Odtwarzanie scenariusza"), tr("Odtwarzanie zatrzymane.\n%1").arg(message));
    });
    connect(&instructor, &Instructor::stateLoaded, this, [this] {
        m_diagram->restart();
        refresh();
    });
    connect(&instructor, &Instructor::rewound, this, &StationWindow::showRewound);
    connect(&instructor, &Instructor::exerciseChanged, this, [this] {
        const ExerciseRun* run = m_instructor.exercise();
        m_stateDock->hideNextSwitching(run && !run->monitor().exercise().predictions.empty());
        refresh();
    });
    refresh();
}

void StationWindow::askRefresh()
{
    // A running timer is left alone. Restarting it would put the refresh off with each request,
    // and requests coming every 50 ms would keep it from ever firing.
    if (!m_refresh->isActive())
        m_refresh->start();
}

void StationWindow::createMenus()
{
    const StationActions& time = m_instructor.actions();
    QMenu* file = menuBar()->addMenu(tr("&Plik"));
    QAction* open = file->addAction(tr("&Otwórz scenariusz…"), this, &StationWindow::openScenario);
    open->setShortcut(QKeySequence::Open);
    file->addAction(tr("Zapisz &sesję…"), this, [this] { m_instructor.unsaved().saveSession(this); });
    file->addAction(tr("Zapisz s&tan…"), this, &StationWindow::saveState);
    file->addAction(tr("&Wczytaj stan…"), this, &StationWindow::openState);
    file->addSeparator();
    file->addAction(m_log->saveAction());
    file->addAction(m_diagram->exportSvgAction());
    file->addAction(m_diagram->exportPngAction());
    file->addSeparator();
    QAction* close = file->addAction(tr("&Zamknij stanowisko"), this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);

    createStateMenu();
    createExerciseMenu();

    QMenu* edit = menuBar()->addMenu(tr("&Edycja"));
    edit->addAction(m_log->copyAction());

    QMenu* timeMenu = menuBar()->addMenu(tr("&Czas"));
    timeMenu->addActions({time.runFreeze, time.step});
    timeMenu->addSeparator();
    timeMenu->addActions({time.faster, time.slower});
    timeMenu->addSeparator();
    timeMenu->addActions({m_backtrack->toEndAction(), m_backtrack->continueAction()});

    QMenu* view = menuBar()->addMenu(tr("&Widok"));
    view->addAction(m_log->toggleViewAction());
    view->addAction(m_stateDock->toggleViewAction());
    view->addAction(m_faultDock->toggleViewAction());
    view->addAction(m_exerciseDock->toggleViewAction());

    menuBar()->addMenu(new HelpMenu(m_instructor, *this));

    // Every item reached by an ASCII letter, the titles of data included.
    giveMnemonics(menuBar()->actions());
    for (const QAction* top : menuBar()->actions())
        giveMnemonics(top->menu()->actions());
}

// The whole file is read and checked first: a bad line refuses it, and nothing plays.
void StationWindow::openScenario()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Otwórz scenariusz"), {}, stationText::scenarioFilter());
    if (path.isEmpty())
        return;
    auto script = readPlayableScenario(path.toStdString());
    if (const auto* refusal = script.refusal()) {
        QMessageBox::warning(this, tr("Otwórz scenariusz"),
                             tr("Scenariusz nie został odtworzony.\n%1").arg(QString::fromStdString(refusal->text())));
        return;
    }
    const bool loads = script->start.has_value();  // a start line begins a new session
    if (loads && !m_instructor.unsaved().mayGoOn(UnsavedWork::Step::LoadState, this))
        return;
    m_instructor.play(*std::move(script), QFileInfo(path).fileName());
}

// The ready states, each built into the program and read by the same reader as a file.
void StationWindow::createStateMenu()
{
    QMenu* states = menuBar()->addMenu(tr("S&tany początkowe"));
    states->setObjectName(QStringLiteral("ReadyStatesMenu"));
    for (const ReadyState& ready : readyStates()) {
        const QString title = QString::fromUtf8(ready.title.data(), static_cast<qsizetype>(ready.title.size()));
        states->addAction(
            title, this, [this, title, &ready] { load(readStateFileText(ready.text), title, readyStart(ready.file)); });
    }
}

// The built-in exercises by their titles, and any exercise file.
void StationWindow::createExerciseMenu()
{
    QMenu* exercises = menuBar()->addMenu(tr("Ćw&iczenia"));
    exercises->setObjectName(QStringLiteral("ExercisesMenu"));
    for (const BuiltinExercise& builtin : builtinExercises()) {
        const auto read = readExercise(builtin.text);
        const QString title = QString::fromStdString(read ? read->title : std::string(builtin.name));
        const cli::Result<Exercise> given =
            read ? read : cli::Refusal{.message = std::string(builtin.name) + ": " + read.refusal()->text()};
        const QString name = QString::fromUtf8(builtin.name.data(), static_cast<qsizetype>(builtin.name.size()));
        exercises->addAction(title, this, [this, given, name] { startExercise(given, {}, name); });
    }
    exercises->addSeparator();
    exercises->addAction(tr("&Otwórz ćwiczenie…"), this, &StationWindow::openExercise);
    exercises->addAction(tr("&Wyniki grupy…"), this, &StationWindow::showClassResults);
    QAction* close = exercises->addAction(tr("&Przerwij ćwiczenie"), m_exerciseDock, &ExerciseDock::breakOff);
    // While the exercise is under way: once over, its review is closed in the dock.
    connect(&m_instructor, &Instructor::exerciseChanged, close, [this, close] {
        ExerciseRun* run = m_instructor.exercise();
        close->setEnabled(run != nullptr);
        if (run)
            connect(run, &ExerciseRun::ended, close, [close] { close->setEnabled(false); });
    });
    close->setEnabled(false);
}

void StationWindow::showClassResults()
{
    auto* dialog = new ClassResultsDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (!dialog->chooseFolder()) {
        delete dialog;
        return;
    }
    dialog->show();
}

void StationWindow::openExercise()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Otwórz ćwiczenie"), {}, tr("Ćwiczenie (*.txt)"));
    if (path.isEmpty())
        return;
    auto read = readHashedExerciseFile(path.toStdString());
    if (const auto* refusal = read.refusal())
        return startExercise(*refusal, path, {});
    startExercise(std::move(read->exercise), path, QFileInfo(path).completeBaseName(), read->sha256);
}

void StationWindow::startExercise(const cli::Result<Exercise>& read, const QString& file, const QString& name,
                                  const std::string& sha256)
{
    if (const auto* refusal = read.refusal()) {
        QMessageBox::warning(this, tr("Ćwiczenia"),
                             tr("Ćwiczenie nie zostało rozpoczęte.\n%1").arg(QString::fromStdString(refusal->text())));
        return;
    }
    const Exercise& exercise = *read;
    const StateFileResult start = readExerciseStart(exercise.start, file.toStdString());
    if (const auto* refusal = start.refusal()) {
        const QString why = QString::fromStdString(refusal->text());
        QMessageBox::warning(this, tr("Ćwiczenia"),
                             tr("Ćwiczenie nie zostało rozpoczęte: nie wczytano stanu %1:\n%2")
                                 .arg(QString::fromStdString(exercise.start.name), why));
        return;
    }
    const SavedState& saved = *start;
    auto model = modelRunOf(exercise, saved, file.toStdString());
    if (const auto* refusal = model.refusal()) {
        QMessageBox::warning(this, tr("Ćwiczenia"),
                             tr("Ćwiczenie nie zostało rozpoczęte: odrzucono rozwiązanie wzorcowe:\n%1")
                                 .arg(QString::fromStdString(refusal->text())));
        return;
    }
    if (!m_instructor.unsaved().mayGoOn(UnsavedWork::Step::StartExercise, this))
        return;
    const ExerciseFileId id =
        file.isEmpty() ? ExerciseFileId{} : ExerciseFileId{QFileInfo(file).fileName().toStdString(), sha256};
    m_instructor.startExercise(exercise, saved.state, saved.tick, name, id, *std::move(model));
}

void StationWindow::saveState()
{
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Zapisz stan"), QString(), tr("Stan symulatora (*.json)"));
    if (path.isEmpty())
        return;
    const std::string text = stateFileText(m_state, m_instructor.simulation().events().ticks());
    if (const auto error = cli::writeOutputFile(path.toStdString(), text))
        QMessageBox::warning(this, tr("Zapisz stan"), QString::fromStdString(*error));
}

void StationWindow::openState()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Wczytaj stan"), QString(), tr("Stan symulatora (*.json)"));
    if (path.isEmpty())
        return;
    // The whole path is used for reading, the bare file name for messages.
    load(readStateFile(path.toStdString()), QFileInfo(path).fileName());
}

void StationWindow::load(const StateFileResult& read, const QString& from, std::optional<StartCommand> start)
{
    if (const auto* refusal = read.refusal()) {
        QMessageBox::warning(this, tr("Wczytaj stan"),
                             tr("Nie wczytano %1:\n%2").arg(from, QString::fromStdString(refusal->text())));
        return;
    }
    if (!m_instructor.unsaved().mayGoOn(UnsavedWork::Step::LoadState, this))
        return;
    const SavedState& saved = *read;
    m_instructor.loadState(saved.state, saved.tick, from, std::move(start));
}

void StationWindow::createToolBar()
{
    const StationActions& time = m_instructor.actions();
    QToolBar* bar = addToolBar(tr("Czas"));
    bar->setObjectName(QStringLiteral("TimeToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addActions({time.runFreeze, time.step, time.slower});
    m_speed = new QComboBox;
    m_speed->setObjectName(QStringLiteral("timeSpeed"));
    m_speed->setAccessibleName(tr("Szybkość"));
    m_speed->setToolTip(tr("Szybkość upływu czasu (Ctrl+Plus, Ctrl+Minus)"));
    for (int i = 0; i < static_cast<int>(kSpeeds.size()); ++i)
        m_speed->addItem(stationText::speed(i));
    bar->addWidget(m_speed);
    bar->addAction(time.faster);
    connect(m_speed, &QComboBox::currentIndexChanged, &m_instructor.clock(), &SimulationClock::setSpeed);
    // Time's controls stand still together: while the run is shown back or a question waits.
    m_speed->setEnabled(time.runFreeze->isEnabled());
    connect(time.runFreeze, &QAction::enabledChanged, m_speed, &QWidget::setEnabled);
    connect(time.runFreeze, &QAction::enabledChanged, this, &StationWindow::showTime);
}

void StationWindow::createStatusBar()
{
    m_running = new QLabel;
    m_speedShown = new QLabel;
    m_tick = new QLabel;
    m_time = new QLabel;
    m_running->setAccessibleName(tr("Czas"));
    m_speedShown->setAccessibleName(tr("Szybkość"));
    m_tick->setAccessibleName(tr("Takt"));
    m_time->setAccessibleName(tr("Czas symulacji"));
    for (QLabel* label : {m_running, m_speedShown, m_tick, m_time})
        statusBar()->addWidget(label);
    // Fills the labels and the speed box for the first time.
    showTime();
}

void StationWindow::showTime()
{
    const SimulationClock& clock = m_instructor.clock();
    const ExerciseRun* exercise = m_instructor.exercise();
    showStatus(m_running, m_instructor.rewoundTo()         ? tr("Podgląd: czas cofnięty")
                          : exercise && exercise->asking() ? tr("Czas stoi: pytanie czeka na odpowiedź")
                          : clock.running()                ? tr("Czas płynie")
                                                           : tr("Czas zamrożony"));
    showStatus(m_speedShown, clock.flatOut() ? tr("maks.") : stationText::speed(clock.speed()));
    const QSignalBlocker quiet(m_speed);
    m_speed->setCurrentIndex(clock.speed());
    showStatus(m_tick, tr("takt %1").arg(clock.ticks()));
    showStatus(m_time, tr("czas %1").arg(stationText::simulatedTime(clock.ticks())));
}

// The log and the diagram end at the tick shown, or at the run's end again.
void StationWindow::showRewound()
{
    const auto tick = m_instructor.rewoundTo();
    // rewoundTo() counts from the session's start, while the log is given the sum: a session begun
    // at tick 200 and rewound to 50 shows the log until 250. No value lifts the limit.
    m_log->showUntil(tick ? std::optional(m_instructor.session().start() + *tick) : std::nullopt);
    // The recorder is exchanged before refresh(), which then draws the diagram from it.
    m_diagram->showRecorder(m_instructor.shownRecorder());
    refresh();
}

// Brings all parts to the same moment. It can be called freely: the state dock and the status
// labels skip what has not changed.
void StationWindow::refresh()
{
    m_backtrack->refresh();
    m_log->refresh();
    m_stateDock->showState(m_state);
    m_diagram->refresh();
    showTime();
}

void StationWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_following)
        m_following = m_instructor.simulation().events().subscribe(*this);
    refresh();
}

void StationWindow::hideEvent(QHideEvent* event)
{
    m_refresh->stop();
    m_following.reset();
    QMainWindow::hideEvent(event);
}

}  // namespace sekvar
