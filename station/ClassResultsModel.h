#pragma once

#include "grading/ClassGrading.h"
#include "grading/ClassTable.h"

#include <QAbstractTableModel>

namespace sekvar {

// The class's table (grading/ClassTable.h) for a view: a row a trainee,
// a column an exercise, each cell the best score and the attempts, its
// verdict in its colour and its whole meaning for a screen reader. Holds the
// grades it shows.
class ClassResultsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ClassResultsModel(QObject* parent = nullptr);
    ~ClassResultsModel() override;

    // Shows `grades` in place of what was shown.
    void show(ClassGrades grades);
    const ClassGrades& grades() const { return m_grades; }

    // The best attempt at the cell `index`, or null for a cell not sat.
    const GradedSession* bestAt(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const ClassCell* cellAt(const QModelIndex& index) const;

    ClassGrades m_grades;
    ClassTable m_table;
};

}  // namespace sekvar
