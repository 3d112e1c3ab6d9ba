#include "EventLogModel.h"

#include "events/TimelineWriter.h"

namespace sekvar {

EventLogModel::EventLogModel(const TimelineWriter& log, QObject* parent)
    : QAbstractListModel(parent)
    , m_log(log)
{}

void EventLogModel::refresh()
{
    const int rows = static_cast<int>(m_log.entries().size());
    if (m_log.restarts() != m_restarts) {
        // The writer started again (a state was loaded): the rows are others.
        beginResetModel();
        m_rows = rows;
        m_restarts = m_log.restarts();
        endResetModel();
        return;
    }
    if (rows <= m_rows)
        return;
    beginInsertRows(QModelIndex(), m_rows, rows - 1);
    m_rows = rows;
    endInsertRows();
}

const TimelineEntry& EventLogModel::entry(int row) const { return m_log.entries().at(static_cast<std::size_t>(row)); }

int EventLogModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

QVariant EventLogModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(entry(index.row()).line());
    case Qt::AccessibleTextRole:
        // Read aloud without the padding that lines the columns up.
        return QString::fromStdString(entry(index.row()).line()).simplified();
    default:
        return {};
    }
}

}  // namespace sekvar
