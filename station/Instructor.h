#pragma once

#include "FaultActor.h"
#include "ReplayStop.h"
#include "SharedActions.h"
#include "ShownMoment.h"
#include "SimulationClock.h"
#include "events/DiagramRecorder.h"
#include "events/EventStream.h"
#include "events/TimelineWriter.h"
#include "exercises/RunComparison.h"
#include "exercises/Sitting.h"
#include "scenario/ScenarioScript.h"
#include "session/Backtrack.h"
#include "session/FaultSchedule.h"
#include "session/SessionRecording.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QDateTime;
class QWidget;

namespace sekvar {

class ExerciseRun;
struct Exercise;
class ScenarioReplay;
class StationLayout;
class StationSettings;
class StationWindow;
class Simulation;
class UnsavedWork;

// The instructor's side of the simulator, beside the device window, made at
// start: it owns the clock that paces the simulation's ticks and what
// follows the run from the start (the log, the diagram, the session's
// recording and its backtrack), and ties together the run's other owners:
// the moment shown back (ShownMoment), the faults scheduled and their acting
// (FaultSchedule, FaultActor), the replay of a scenario, the exercise under
// way and the shared actions (SharedActions). The station's window, its
// layout and its settings are made when it first opens. The session is
// recorded always and can be saved as a scenario. Of the device window
// (`device`, any widget) it knows only that it is a window: it gains the
// shortcuts and a context menu, the station opens beside it, and a replayed
// click shows on its button of the same name.
class Instructor : public QObject {
    Q_OBJECT

public:
    // Time starts frozen; call clock().run() to let it run.
    Instructor(Simulation& simulation, QWidget& device, SimulationClock::Now now = {});
    ~Instructor() override;

    Simulation& simulation() { return m_simulation; }
    QWidget& device() { return m_device; }
    SimulationClock& clock() { return m_clock; }
    const TimelineWriter& log() const { return m_log; }
    const DiagramRecorder& recorder() const { return m_recorder; }
    const SessionRecording& session() const { return m_session; }
    // The log's text, as `sekvar-trace --timeline` prints the same run: the
    // station's own lines on its replays and on "Kontynuuj stąd" are left
    // out, for sekvar-trace has neither.
    std::string logText() const;
    // What would be lost unsaved, and the questions asked before it is.
    UnsavedWork& unsaved() const { return *m_unsaved; }
    const StationActions& actions() const { return m_sharedActions.actions(); }
    // The station's window, or null while it has never been opened.
    StationWindow* station() const { return m_station.get(); }

    // Writes the session as a scenario to `path`; returns why it could not.
    std::optional<std::string> saveSession(const std::string& path) const;
    // Replays `script` at the clock's pace: from the state its start line
    // names, put in place as loadState() does, or else from the present
    // tick. A replay still playing stops where it is (replayStopped()). The
    // log tells where it began, with `name`, and where it ended.
    void play(ScenarioScript script, const QString& name = {});
    // The last replay, playing or over, or null.
    ScenarioReplay* replay() const { return m_replay; }
    // Puts a whole state in place as of `tick` and goes on from it: the
    // device window shows it at once, the log starts again with the line
    // "wczytano stan: FROM" and the diagram with the state, the session
    // starts from `start` (the whole state if none is given), the faults
    // scheduled are forgotten and a replay still playing stops where it is.
    // Time keeps running or stays frozen as it was.
    void loadState(const SimulatorState& state, long long tick, const QString& from,
                   std::optional<StartCommand> start = std::nullopt);

    // Backtrack over the session, from its start or the last state loaded:
    // its ticks count from there.
    const Backtrack& backtrack() const { return m_backtrack; }
    // The tick of the session shown while the run is taken back, or nothing while it is live.
    std::optional<long long> rewoundTo() const { return m_shown.tick(); }
    // Shows the device window and the station as they were after `tick`
    // ticks of the session, recomputed from the recording. Time stands
    // still and the device's buttons do nothing while the run is shown
    // back; a tick at the end or beyond returns to the run as it stands.
    void rewind(long long tick);
    // Shows the run as it stands again, and lets time go on as it was.
    void returnToEnd();
    // Goes on from the tick shown: the session, the log, the diagram and
    // the faults forget what came after it, a replay still playing stops
    // there, and time goes on as it was before the rewind.
    void continueFromHere();
    // What the diagram shows: the run, or while it is taken back, the run up to the tick shown.
    const DiagramRecorder& shownRecorder() const { return m_shown.earlier() ? *m_shown.earlier() : m_recorder; }

    // The supply faults scheduled, at ticks of the window's event stream
    // (clock().ticks()). Before the clock plays each tick, the switchings due
    // then are made by clicking the operator's supply buttons, so that the
    // session hears them as clicks at that tick; the log tells them as
    // faults ("zakłócenie: zanik U2").
    const FaultSchedule& faults() const { return m_faults; }
    // Schedules a fault; returns its id, or 0 when faultProblem() refuses it.
    int scheduleFault(const Fault& fault);
    // Cancels a fault that has not started acting.
    bool cancelFault(int id);
    // Starts `exercise`, named `name` (ExerciseRun), from `start`, put in
    // place as of `tick` as loadState() does: the faults scheduled so far
    // give way to the exercise's, the session starts with it, and time
    // stands frozen at the exercise's speed until beginExercise(); F5 asks
    // for that meanwhile (beginAsked()). An exercise under way is given up,
    // and a replay still playing stops where it is.
    // `file` is the exercise file it was read from, empty for a built-in
    // one; `model` the run of its model solution, if it names one.
    void startExercise(const Exercise& exercise, const SimulatorState& start, long long tick, const QString& name = {},
                       const ExerciseFileId& file = {}, std::optional<ComparedRun> model = {});
    // The trainee `trainee` (may be empty) begins the exercise waiting, at
    // `at`: the faults due at its start act, and time runs.
    void beginExercise(const QString& trainee, const QDateTime& at);
    // Gives up the exercise under way, or puts away the one over; time is the instructor's again.
    void closeExercise();
    // The exercise under way or just over, or null.
    ExerciseRun* exercise() const { return m_exercise; }
    // Answers the question asked; once none waits, time runs on so that the
    // trainee sees the answer happen. Nothing when no question was asked.
    std::optional<bool> answerQuestion(const QString& text);

    // A seed for a fault's random tick: a counter, so that each is new and shown.
    std::uint64_t nextSeed() { return m_nextSeed++; }

    // The station's layout beside the device window, or null while it has never been opened.
    StationLayout* stationLayout() const { return m_layout; }

public slots:
    // Opens the station as it was last left if that still fits, else in the
    // layout that fits the screen; brings it to the front if it is open.
    void openStation();
    // Opens the station at the program's start, the device window placed with
    // it: side by side and centred together where the screen has room.
    void openStationAtStart();

signals:
    // The replay played the whole scenario.
    void replayFinished();
    // The replay stopped at a click it could not play: "line 9: control "Button2" is hidden".
    void replayFailed(const QString& message);
    // The replay stopped before its end, after `tick` of its ticks, for `by`;
    // the rest of it is not played. Emitted with the run as the replay left
    // it: before a state, an exercise or another scenario's start is put in
    // place, and after "Kontynuuj stąd" has forgotten what came after its tick.
    void replayStopped(long long tick, sekvar::ReplayStop by);
    // A whole state was put in place: whoever shows the run shows it afresh.
    void stateLoaded();
    // What faults() lists changed: a fault was scheduled, cancelled, started or is over.
    void faultsChanged();
    // An exercise was started, or closed.
    void exerciseChanged();
    // F5 while an exercise waits for its trainee: whoever shows it asks who sits it and begins it.
    void beginAsked();
    // The tick shown changed by a rewind, or the run went on from it: whoever shows the run shows it afresh.
    void rewound();

private:
    // The actions on time say what they would do now, and whether they may.
    void showTime();
    void placeStation(bool together);
    // Opens the station, built on first use; `withTheDevice`: placed with the device at its first opening.
    void showStation(bool withTheDevice);
    void applyFaults();
    // Before each tick: the faults due act, and an exercise may hold the tick.
    bool beforeTick();
    void endRewind();
    // A replay still playing stops where it is; one over stays, its last
    // click shown. Returns the scenario's ticks it had played, if it was playing.
    std::optional<long long> stopReplay();
    // stopReplay(), told by replayStopped().
    void endReplay(ReplayStop by);

    Simulation& m_simulation;
    QWidget& m_device;
    SimulationClock m_clock;
    TimelineWriter m_log;
    DiagramRecorder m_recorder;
    SessionRecording m_session;
    Backtrack m_backtrack;
    std::array<EventStream::Subscription, 4> m_heard;  // the four above hear the run from the start
    ShownMoment m_shown;                               // while the run is taken back
    FaultSchedule m_faults;
    FaultActor m_faultActor;
    std::uint64_t m_nextSeed = 1;
    ScenarioReplay* m_replay = nullptr;  // a child
    ExerciseRun* m_exercise = nullptr;   // a child
    SharedActions m_sharedActions;
    std::unique_ptr<StationWindow> m_station;
    UnsavedWork* m_unsaved;                 // a child
    StationLayout* m_layout = nullptr;      // the station's
    StationSettings* m_settings = nullptr;  // the station's
};

}  // namespace sekvar
