#pragma once

#include "scenario/ScenarioScript.h"

#include <QAbstractButton>
#include <QObject>
#include <QPointer>

#include <cstddef>

class QTimer;

namespace sekvar {

class SimulationClock;
class Simulation;

// Plays a scenario, read and checked whole beforehand, on the simulation as
// time goes: the clock plays its ticks at its pace (frozen, stepped, at any
// speed or flat out), and after each tick the replay clicks what is due
// then. Each click is the simulation's, so every listener hears it as a
// user's click, and its button in the device window is shown pressed for a
// moment so that viewers see what was pressed. Once the scenario's last tick and click
// are played the replay is over and the run goes on live.
class ScenarioReplay : public QObject {
    Q_OBJECT

public:
    // How long a replayed click shows its button pressed, in real time.
    static constexpr int kHighlightMs = 300;

    // The replay starts at the simulation's present tick; nothing plays
    // until start(). `device` is the window whose buttons show the clicks.
    ScenarioReplay(Simulation& simulation, QWidget& device, SimulationClock& clock, ScenarioScript script,
                   QObject* parent = nullptr);
    ~ScenarioReplay() override;

    // Plays the clicks before the first tick and takes the clock's ticks from then on.
    void start();
    bool playing() const { return m_playing; }
    // The scenario's ticks played so far: none before its start.
    long long played() const;
    // The button shown pressed, or null.
    QAbstractButton* highlighted() const { return m_highlighted; }

signals:
    // The whole scenario has been played; the run goes on live.
    void finished();
    // A click could not be played (its control is hidden now); the replay
    // stopped there. `message` is as sekvar-trace gives it: "line 9: control "Button2" is hidden".
    void failed(const QString& message);

private:
    void afterTick();
    // Plays the clicks due by now; false if one could not be played.
    bool playDue();
    void stop();
    void highlight(QAbstractButton* button);
    void endHighlight();

    Simulation& m_simulation;
    QWidget& m_device;
    SimulationClock& m_clock;
    ScenarioScript m_script;
    long long m_start = 0;   // the window's tick where the scenario starts
    std::size_t m_next = 0;  // the next click to play
    bool m_playing = false;
    QPointer<QAbstractButton> m_highlighted;
    QTimer* m_highlight;
};

}  // namespace sekvar
