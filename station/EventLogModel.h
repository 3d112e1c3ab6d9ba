#pragma once

#include <QAbstractListModel>

#include <optional>

namespace sekvar {

class TimelineWriter;
struct TimelineEntry;

// The lines of the timeline as a list, one row per entry, oldest first.
// It keeps nothing per row: a row is the writer's entry, and its text is made
// only when a view asks for it, so a day of events costs the view no memory.
// The rows grow only on refresh(), which the station calls from its timer.
// A row is read to assistive technology, and shown as its tooltip, as its
// line with single spaces.
class EventLogModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The writer must outlive the model.
    explicit EventLogModel(const TimelineWriter& log, QObject* parent = nullptr);

    // Adds the rows of the entries written since the last refresh, in one
    // insertion; after the writer started again, shows its entries afresh.
    void refresh();
    // Shows only the entries up to tick `tick` (a moment of the run shown
    // back), or with nothing, every entry again.
    void showUntil(std::optional<long long> tick);

    const TimelineEntry& entry(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const TimelineWriter& m_log;
    int m_rows = 0;
    int m_restarts = 0;  // the writer's restarts() as of the rows
    std::optional<long long> m_until;
};

}  // namespace sekvar
