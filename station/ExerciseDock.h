#pragma once

#include "ReadingHold.h"
#include "ReviewDocument.h"

#include <QDockWidget>

#include <optional>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMessageBox;
class QPushButton;
class QStackedWidget;
class QTextBrowser;

namespace sekvar {

class ExerciseStartBar;
class Instructor;
struct ExerciseEntry;

// The exercise as the trainee sees it: its title and instruction, the time
// and the score as it goes, every breach, hint and answer as it comes (a
// breach also in a message at once), a button for the next hint, and the
// question asked with the answers to choose or type. It opens frozen, until
// the trainee, named or not, begins it with "Rozpocznij" or F5. When the exercise is
// over it shows the review: the verdict, how the score was made, the
// breaches and hints, the actions with the mistakes marked and the timing
// diagram, which can be saved as PDF or HTML.
class ExerciseDock : public QDockWidget {
    Q_OBJECT

public:
    explicit ExerciseDock(Instructor& instructor, QWidget* parent = nullptr);

    // The review as an HTML page with the diagram in it as SVG, and as a PDF
    // (station/ReviewDocument.h).
    std::optional<QString> saveHtml(const QString& path) const;
    std::optional<QString> savePdf(const QString& path) const;

public slots:
    // "Przerwij ćwiczenie": once the instructor is sure, ends the exercise
    // under way as broken off, and the review of the run so far is shown.
    void breakOff();

private:
    QWidget* makeRunPage();
    QWidget* makeReviewPage();
    void started();
    void showProgress();
    void showBreach(const QString& text);
    void ask();
    void keepFocusOnTheAnswer(QWidget* old, QWidget* now);
    void answer();
    void hint();
    void ended();
    void closeReview();
    // Asks for a file and saves the review there; true when it was saved.
    bool saveWithDialog(bool pdf);
    std::optional<QString> save(const QString& path, ReviewFormat format) const;

    Instructor& m_instructor;
    QStackedWidget* m_pages;
    QLabel* m_title;
    QLabel* m_instruction;
    QLabel* m_progress;
    ExerciseStartBar* m_waiting;  // shown until the exercise begins
    QListWidget* m_entries;
    QPushButton* m_hint;
    QGroupBox* m_question;
    QLabel* m_asked;
    QComboBox* m_answer;
    QPushButton* m_send;
    QTextBrowser* m_review;
    QMessageBox* m_breach = nullptr;
    ReadingHold m_hold;
    std::size_t m_shown = 0;  // the monitor's entries listed
};

}  // namespace sekvar
