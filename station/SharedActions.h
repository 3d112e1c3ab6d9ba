#pragma once

#include <QList>
#include <QObject>

#include <memory>

class QAction;
class QKeySequence;
class QMenu;
class QString;
class QWidget;

namespace sekvar {

class SimulationClock;

// The actions on time and on the station, shared by the device window and
// the station so that their shortcuts work from either.
struct StationActions {
    QAction* openStation;  // F2
    QAction* runFreeze;    // F5
    QAction* step;         // F10
    QAction* faster;       // Ctrl+Plus
    QAction* slower;       // Ctrl+Minus
};

// Makes the shared actions, with their shortcuts, and gives them to the
// device window; a right click on the device window offers the station in
// a menu made at the first right click. Stepping and the speed go to the
// clock; opening the station is asked for (stationAsked()), and what F5
// does is for whoever listens to runFreeze. It says what the actions on
// time would do now, but not when they may: showTime() is told.
class SharedActions : public QObject {
    Q_OBJECT

public:
    SharedActions(QWidget& device, SimulationClock& clock);
    ~SharedActions() override;

    const StationActions& actions() const { return m_actions; }
    // The actions' icons, shown only in the station: the style's icons are
    // loaded when it first opens, not at start, where they would cost a megabyte.
    void giveIcons();
    // The actions on time say what they would do now. `still`: time may not
    // run (a run shown back, a question waiting for its answer); `waiting`:
    // an exercise waits for its trainee, so there is nothing to step.
    void showTime(bool still, bool waiting);

signals:
    // F2, or the device window's context menu.
    void stationAsked();

private:
    QAction* addAction(const QString& text, const QList<QKeySequence>& shortcuts);
    void createActions();
    void createContextMenu();

    QWidget& m_device;
    SimulationClock& m_clock;
    StationActions m_actions{};
    std::unique_ptr<QMenu> m_contextMenu;
    bool m_iconed = false;  // giveIcons() was called
};

}  // namespace sekvar
