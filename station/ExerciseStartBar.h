#pragma once

#include <QWidget>

#include <optional>

class QPushButton;

namespace sekvar {

class Instructor;

// The start of an exercise, while it waits with time frozen: the trainee is
// told so, and "Rozpocznij" (or F5, Instructor::beginAsked()) asks in a
// small standard dialog who sits it, a name that may be left empty, and
// begins it. The last name given is offered for the next exercise; it is
// kept for as long as the program runs, and written nowhere.
class ExerciseStartBar : public QWidget {
    Q_OBJECT

public:
    explicit ExerciseStartBar(Instructor& instructor, QWidget* parent = nullptr);

    QPushButton* beginButton() const { return m_begin; }
    // Asks for the name and begins the exercise waiting; a cancelled dialog leaves it waiting.
    void begin();

private:
    void follow();
    // The name typed, trimmed; nothing when the dialog is cancelled.
    std::optional<QString> askTrainee();

    Instructor& m_instructor;
    QPushButton* m_begin;
    QString m_trainee;  // the last one named
};

}  // namespace sekvar
