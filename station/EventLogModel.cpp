#include "EventLogModel.h"

#include "events/TimelineWriter.h"

#include <algorithm>

namespace sekvar {

EventLogModel::EventLogModel(const TimelineWriter& log, QObject* parent)
    : QAbstractListModel(parent)
    , m_log(log)
{}

void EventLogModel::refresh()
{
    const std::vector<TimelineEntry>& entries = m_log.entries();
    // The binary search needs the entries in non-decreasing tick order. With ticks 5, 5 and 8 and
    // a limit of 5 it stops at the third entry, giving two rows.
    const auto end = m_until
                         ? std::partition_point(entries.begin(), entries.end(),
                                                [this](const TimelineEntry& entry) { return entry.tick <= *m_until; })
                         : entries.end();
    const int rows = static_cast<int>(end - entries.begin());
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
    // Qt takes the last row inclusively: growing from 3 to 5 rows announces rows 3 to 4.
    beginInsertRows(QModelIndex(), m_rows, rows - 1);
    m_rows = rows;
    endInsertRows();
}

void EventLogModel::showUntil(std::optional<long long> tick)
{
    if (tick == m_until)
        return;
    beginResetModel();
    m_until = tick;
    // Counting restarts from zero because refresh() ignores a count that did not grow, so an
    // earlier limit would otherwise change nothing.
    m_rows = 0;
    endResetModel();
    refresh();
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
    case Qt::ToolTipRole:
        // Read aloud, and shown whole as the tooltip, without the padding that lines the columns up.
        return QString::fromStdString(entry(index.row()).line()).simplified();
    default:
        return {};
    }
}

}  // namespace sekvar
