#pragma once

#include "cli/Refusal.h"
#include "events/EventStream.h"
#include "exercises/Exercise.h"
#include "scenario/Scenario.h"
#include "session/StateFile.h"

#include <QMainWindow>

#include <optional>
#include <string>
#include <variant>

class QComboBox;
class QLabel;
class QTimer;

namespace sekvar {

class BacktrackBar;
class EventLogDock;
class ExerciseDock;
class FaultDock;
class Instructor;
class LiveDiagram;
class StateDock;
struct SimulatorState;

// "Stanowisko instruktora": the instructor's window beside the device. Its
// menus and toolbar run and freeze time, step it and set its speed; the
// dock "Dziennik zdarzeń" lists the run's events and why the rules acted,
// the dock "Stan automatu" shows the automat's inside, the dock
// "Zakłócenia zasilania" schedules supply faults, and the centre draws
// the timing diagram as the run goes. "Plik" saves the session as a scenario
// and replays a scenario in the device window. The status bar tells whether time
// runs, its speed, the tick and the simulated time.
//
// While shown it follows the run's events, refreshing at most ten times a
// second: fast time costs one redraw per refresh, not one per tick, and a
// frozen run or a hidden station costs nothing.
class StationWindow : public QMainWindow, private EventListener {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{1240, 820};

    explicit StationWindow(Instructor& instructor, QWidget* parent = nullptr);

    // Brings every part up to the run as it stands.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // EventListener: any event asks for a refresh.
    void clicked(const ClickEvent&) override { askRefresh(); }
    void ruleActed(const RuleActedEvent&) override {}
    void ticked(const TickEvent&) override { askRefresh(); }
    void askRefresh();

    void openScenario();
    void createMenus();
    void createStateMenu();
    void saveState();
    void openState();
    // Loads a state file that was read, named `from` in the log and `start`
    // in the session (the whole state if none); a refused file is shown with
    // its reason and changes nothing.
    void load(const StateFileResult& read, const QString& from, std::optional<StartCommand> start = std::nullopt);
    void createExerciseMenu();
    void openExercise();
    // Ćwiczenia → Wyniki grupy…: a folder chosen, its sessions graded and shown.
    void showClassResults();
    // Starts the exercise read from `read` (the file `file`, or built in
    // when it is empty, whose text hashes to `sha256`), named `name`; a
    // refused one is shown with its reason.
    void startExercise(const cli::Result<Exercise>& read, const QString& file, const QString& name,
                       const std::string& sha256 = {});
    void createToolBar();
    void createStatusBar();
    void showTime();
    void showRewound();

    Instructor& m_instructor;
    const SimulatorState& m_state;
    LiveDiagram* m_diagram = nullptr;
    BacktrackBar* m_backtrack = nullptr;
    EventLogDock* m_log = nullptr;
    StateDock* m_stateDock = nullptr;
    FaultDock* m_faultDock = nullptr;
    ExerciseDock* m_exerciseDock = nullptr;
    QComboBox* m_speed = nullptr;
    QLabel* m_running = nullptr;
    QLabel* m_speedShown = nullptr;
    QLabel* m_tick = nullptr;
    QLabel* m_time = nullptr;
    QTimer* m_refresh = nullptr;            // single shot: a refresh is due
    EventStream::Subscription m_following;  // to the run's events, while shown
};

}  // namespace sekvar
