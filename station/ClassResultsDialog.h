#pragma once

#include <QDialog>
#include <QPointer>

#include <map>

class QLabel;
class QListWidget;
class QTableView;

namespace sekvar {

class ClassResultsModel;
struct GradedSession;

// Ćwiczenia → Wyniki grupy…: a class folder's sessions graded as sekvar-trace
// --class grades them (grading/ClassGrading.h), shown as the table of
// trainees and exercises, with the sessions that could not be graded listed
// with their reasons. A cell's review (its best attempt) opens at a click
// or Enter, in a window of its own.
class ClassResultsDialog : public QDialog {
    Q_OBJECT

public:
    explicit ClassResultsDialog(QWidget* parent = nullptr);
    ~ClassResultsDialog() override;

    // Grades the sessions of `folder`, the exercise files they name looked
    // for in it too; a folder that cannot be read is told in the summary.
    void load(const QString& folder);
    // Asks for a folder with the standard dialog and loads it; false when none was chosen.
    bool chooseFolder();

    QTableView* table() const { return m_table; }
    QListWidget* ungraded() const { return m_ungraded; }
    // Opens the review of the best attempt at the cell `index`, if it was sat:
    // the window opened, or the one open already for that attempt raised
    // (a double click is a click and an activation); null for a cell not sat.
    QDialog* openReview(const QModelIndex& index);

private:
    void closeReviews();

    std::map<const GradedSession*, QPointer<QDialog>> m_reviews;  // open, of the grades shown
    ClassResultsModel* m_model;
    QLabel* m_summary;
    QTableView* m_table;
    QListWidget* m_ungraded;
};

}  // namespace sekvar
