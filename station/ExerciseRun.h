#pragma once

#include "events/EventStream.h"
#include "exercises/ExerciseMonitor.h"
#include "exercises/RunComparison.h"
#include "exercises/Sitting.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <optional>

class QDateTime;

namespace sekvar {

class SessionRecording;
class Simulation;

// An exercise under way on the simulation: the monitor that judges it, heard
// after every click and tick, and what the trainee asks of it (a hint, an
// answer), recorded in the session so that the saved session grades the
// same in sekvar-trace. It tells whoever shows the exercise what changed,
// each breach at once, a question asked and the end. Time is the
// instructor's to hold: mayTick() says whether the next tick may come.
//
// It waits for the trainee first: until begin() no tick may come and the
// device takes no input, so that the instruction is read with time frozen.
class ExerciseRun : public QObject, private EventListener {
    Q_OBJECT

public:
    // The exercise, named `name` (the built-in's name or the file's without
    // its folder and suffix) and read from `file` (empty for a built-in),
    // starts at the simulation's present tick and state, and waits for begin().
    ExerciseRun(Simulation& simulation, SessionRecording& session, Exercise exercise, std::string name,
                ExerciseFileId file = {}, QObject* parent = nullptr);
    ~ExerciseRun() override;

    const ExerciseMonitor& monitor() const { return m_monitor; }
    // The run of the exercise's model solution, if it has one, for the review; null when none.
    const ComparedRun* model() const { return m_model ? &*m_model : nullptr; }
    void setModel(std::optional<ComparedRun> model) { m_model = std::move(model); }
    // Who sits the exercise, since when, and the exercise and the program.
    const Sitting& sitting() const { return m_sitting; }
    // The name offered for a file of this sitting: "jan-kowalski-zanik-u1-2027-01-03-1015" and `suffix`.
    QString fileName(const QString& suffix) const;
    // Not begun yet: time stands frozen at the start.
    bool waiting() const { return !m_begun; }
    // The trainee `trainee` (may be empty) is ready at `at`: the device is
    // theirs and ticks may come.
    void begin(const QString& trainee, const QDateTime& at);
    // An act exercise (one with no questions) holds time while a hint or a
    // breach waits to be read: frozen time adds no tick, so the session
    // grades the same.
    bool holdsTimeToRead() const { return m_monitor.exercise().predictions.empty(); }
    // Asked before each tick, after the faults due have acted: false before
    // the exercise begins, while a question waits for its answer, and once
    // the exercise is over.
    bool mayTick();
    // A question has been asked and waits for its answer; meanwhile the
    // simulation holds its inputs, so the device takes none.
    bool asking() const { return m_asked != nullptr; }

    // Answers the question asked; nothing when none is.
    std::optional<bool> answer(const QString& text);
    // The next hint's text, or nothing when every one was taken or the exercise has not begun.
    std::optional<QString> takeHint();
    // Ends the exercise under way now as broken off: ended() follows, and
    // the review tells the run up to here.
    void breakOff();

signals:
    // The trainee is ready: the exercise began.
    void begun();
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
    Sitting m_sitting;
    std::optional<ComparedRun> m_model;
    bool m_begun = false;
    std::size_t m_told = 0;               // the monitor's entries already told of
    const Prediction* m_asked = nullptr;  // the question open, questionAsked() sent for it
    bool m_endTold = false;               // ended() sent
    EventStream::Subscription m_monitorHeard;
    EventStream::Subscription m_heard;  // this, after the monitor
};

}  // namespace sekvar
