#pragma once

#include "SimulationClock.h"
#include "events/DiagramRecorder.h"
#include "events/TimelineWriter.h"

#include <QObject>

#include <memory>

class QAction;
class QMenu;

namespace sekvar {

class StationWindow;
class TForm1;

// The actions on time and on the station, shared by the device window and
// the station so that their shortcuts work from either.
struct StationActions {
    QAction* openStation;  // F2
    QAction* runFreeze;    // F5
    QAction* step;         // F10
    QAction* faster;       // Ctrl+Plus
    QAction* slower;       // Ctrl+Minus
};

// The instructor's side of the simulator, beside the device window: the
// clock that paces its ticks, the log and the diagram that follow its run
// from the start, and the station's window, opened on request. The device
// window gains only the shortcuts and a context menu that opens the station.
class Instructor : public QObject {
    Q_OBJECT

public:
    // Time starts frozen; call clock().run() to let it run.
    explicit Instructor(TForm1& form, SimulationClock::Now now = {});
    ~Instructor() override;

    TForm1& form() { return m_form; }
    SimulationClock& clock() { return m_clock; }
    const TimelineWriter& log() const { return m_log; }
    const DiagramRecorder& recorder() const { return m_recorder; }
    const StationActions& actions() const { return m_actions; }
    // The station's window, or null while it has never been opened.
    StationWindow* station() const { return m_station.get(); }

    // Puts a whole state in place as of `tick` and goes on from it: the
    // device window shows it at once, the log starts again with the line
    // "wczytano stan: FROM" and the diagram with the state. Time keeps
    // running or stays frozen as it was.
    void loadState(const SimulatorState& state, long long tick, const QString& from);

public slots:
    void openStation();

signals:
    // A whole state was put in place: whoever shows the run shows it afresh.
    void stateLoaded();

private:
    QAction* addAction(const QString& text, const QList<QKeySequence>& shortcuts);
    void createActions();
    void createContextMenu();
    void showTime();
    void placeStation();

    TForm1& m_form;
    SimulationClock m_clock;
    TimelineWriter m_log;
    DiagramRecorder m_recorder;
    StationActions m_actions{};
    std::unique_ptr<QMenu> m_contextMenu;
    std::unique_ptr<StationWindow> m_station;
};

}  // namespace sekvar
