#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>

class QWidget;

namespace sekvar {

class Instructor;

// What the instructor's work holds that no file does yet, and the question
// asked before a step would lose it. Unsaved are:
// - the session, once an input (a click, a fault's switching, a hint, an
//   answer) has come since it started (at start, or when a state was loaded
//   or an exercise started) or since it was last saved;
// - the review of an exercise, from the exercise's end until it is saved as
//   PDF or HTML.
// Closing the device window (which ends the program), "Kontynuuj stąd"
// (which forgets the session after the tick shown), starting an exercise,
// loading a state (a ready state, a state file, a scenario's start line)
// and closing an exercise over (which put the session or the review away)
// ask Save / Discard / Cancel when they would lose any of it; breaking an
// exercise off asks to be sure, for it cannot go on after.
//
// It is made with the instructor at start and costs nothing until asked:
// the dialogs are made only to ask.
class UnsavedWork : public QObject {
    Q_OBJECT

public:
    enum class Step { Quit, ContinueFromHere, BreakOff, StartExercise, CloseExercise, LoadState };
    enum class Answer { Save, Discard, Cancel };
    // A question before `step`: what it would lose. Neither for BreakOff.
    struct Question {
        Step step;
        bool session = false;
        bool review = false;
    };

    // How the user is asked and picks a file: the standard dialogs in the
    // program; tests give their answers instead.
    class Dialogs {
    public:
        virtual ~Dialogs() = default;
        virtual Answer ask(QWidget* parent, const Question& question);
        // The file to save to, or empty when none was chosen.
        virtual QString savePath(QWidget* parent, const QString& title, const QString& name, const QString& filter);
        virtual void warn(QWidget* parent, const QString& title, const QString& text);
    };

    // Watches the device window's closing: the program ends with it.
    explicit UnsavedWork(Instructor& instructor);
    ~UnsavedWork() override;

    bool sessionUnsaved() const;
    bool reviewUnsaved() const;

    // Whether `step` may go on: true at once when it loses nothing unsaved;
    // otherwise the answer decides. Save runs the save dialogs of what
    // would be lost, and goes on only when everything was saved.
    bool mayGoOn(Step step, QWidget* parent);

    // "Zapisz sesję…": asks for a file and writes the session there; true when it was saved.
    bool saveSession(QWidget* parent);
    // The review was saved as PDF or HTML.
    void reviewSaved() { m_reviewSaved = true; }
    // The review's save dialog, true when it saved; set by whoever shows the review.
    void setReviewSaver(std::function<bool(QWidget*)> save) { m_saveReview = std::move(save); }

    Dialogs& dialogs() { return *m_dialogs; }
    void setDialogs(std::unique_ptr<Dialogs> dialogs) { m_dialogs = std::move(dialogs); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The session's inputs: its clicks, hints and answers; those after tick `after` of it alone, when given.
    std::size_t inputs(long long after = -1) const;

    Instructor& m_instructor;
    std::unique_ptr<Dialogs> m_dialogs;
    std::size_t m_savedInputs = 0;  // the first inputs of the session, saved in a file
    bool m_reviewSaved = false;
    std::function<bool(QWidget*)> m_saveReview;
};

}  // namespace sekvar
