#include "ClassResultsModel.h"

#include <QBrush>
#include <QColor>

namespace sekvar {

namespace {

const QColor kPassed(0xe3, 0xf4, 0xe3);
const QColor kFailed(0xf8, 0xe0, 0xe0);

}  // namespace

ClassResultsModel::ClassResultsModel(QObject* parent)
    : QAbstractTableModel(parent)
{}

ClassResultsModel::~ClassResultsModel() = default;

void ClassResultsModel::show(ClassGrades grades)
{
    beginResetModel();
    m_grades = std::move(grades);
    m_table = classTable(m_grades.graded);
    endResetModel();
}

const ClassCell* ClassResultsModel::cellAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return nullptr;
    const ClassCell& cell = m_table.cells[index.row()][index.column()];
    return cell.sessions.empty() ? nullptr : &cell;
}

const GradedSession* ClassResultsModel::bestAt(const QModelIndex& index) const
{
    const ClassCell* cell = cellAt(index);
    return cell ? &m_grades.graded[cell->best] : nullptr;
}

int ClassResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_table.trainees.size());
}

int ClassResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_table.exercises.size());
}

QVariant ClassResultsModel::data(const QModelIndex& index, int role) const
{
    const ClassCell* cell = cellAt(index);
    if (!cell) {
        if (role == Qt::DisplayRole)
            return QStringLiteral("—");
        if (role == Qt::AccessibleTextRole)
            return tr("%1, %2: nie podchodził(a)")
                .arg(QString::fromStdString(m_table.trainees[index.row()]),
                     QString::fromStdString(m_table.exercises[index.column()]));
        return {};
    }
    const ExerciseMonitor& best = m_grades.graded[cell->best].grading->monitor();
    const int score = best.score();
    const bool passed = best.verdict() == Verdict::Passed;
    const int attempts = static_cast<int>(cell->sessions.size());
    switch (role) {
    case Qt::DisplayRole:
        return tr("%1 (podejścia: %2)").arg(score).arg(attempts);
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return tr("%1, %2: najlepszy wynik %3 z 100, %4, podejścia: %5; Enter otwiera ocenę")
            .arg(QString::fromStdString(m_table.trainees[index.row()]),
                 QString::fromStdString(m_table.exercises[index.column()]))
            .arg(score)
            .arg(passed ? tr("zaliczone") : tr("niezaliczone"))
            .arg(attempts);
    case Qt::BackgroundRole:
        return QBrush(passed ? kPassed : kFailed);
    case Qt::ForegroundRole:
        return QBrush(Qt::black);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant ClassResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const std::vector<std::string>& labels = orientation == Qt::Horizontal ? m_table.exercises : m_table.trainees;
    if (section < 0 || section >= static_cast<int>(labels.size()))
        return {};
    return QString::fromStdString(labels[section]);
}

}  // namespace sekvar
