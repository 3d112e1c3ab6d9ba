#pragma once

#include "events/Events.h"
#include "exercises/ExerciseMonitor.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <optional>

namespace sekvar {

class SessionRecording;
class Simulation;

// An exercise under way on the simulation: the monitor that judges it, heard
// after every click and tick, and what the trainee asks of it (a hint, an
// answer), recorded in the session so that the saved session grades the
// same in sekvar-trace. It tells whoever shows the exercise what changed,
// each breach at once, a question asked and the end. Time is the
// instructor's to hold: mayTick() says whether the next tick may come.
class ExerciseRun : public QObject, private EventListener {
    Q_OBJECT

public:
    // The exercise starts now, at the simulation's present tick and state.
    ExerciseRun(Simulation& simulation, SessionRecording& session, Exercise exercise, QObject* parent = nullptr);
    ~ExerciseRun() override;

    const ExerciseMonitor& monitor() const { return m_monitor; }
    // Asked before each tick, after the faults due have acted: false while a
    // question waits for its answer, and once the exercise is over.
    bool mayTick();
    // A question has been asked and waits for its answer; meanwhile the
    // simulation holds its inputs, so the device takes none.
    bool asking() const { return m_asked != nullptr; }

    // Answers the question asked; nothing when none is.
    std::optional<bool> answer(const QString& text);
    // The next hint's text, or nothing when every one was taken.
    std::optional<QString> takeHint();
    // Ends the exercise under way now as broken off: ended() follows, and
    // the review tells the run up to here.
    void breakOff();

signals:
    // The score, the time or the entries changed.
    void changed();
    // A limit was broken: the trainee is told at once.
    void breached(const QString& text);
    // A question is open; time stands still until it is answered.
    void questionAsked();
    // The last question of the moment was answered: time may run again.
    void questionsAnswered();
    // The exercise is over; the review can be shown.
    void ended();

private:
    void clicked(const ClickEvent&) override { heard(); }
    void ruleActed(const RuleActedEvent&) override {}
    void ticked(const TickEvent&) override { heard(); }
    // After the monitor heard an event: tells of what it added.
    void heard();
    void followQuestion();

    Simulation& m_simulation;
    SessionRecording& m_session;
    ExerciseMonitor m_monitor;
    std::size_t m_told = 0;  // the monitor's entries already told of
    const Prediction* m_asked = nullptr;  // the question open, questionAsked() sent for it
    bool m_endTold = false;  // ended() sent
};

}  // namespace sekvar
