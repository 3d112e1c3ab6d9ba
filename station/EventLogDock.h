#pragma once

#include <QDockWidget>

#include <optional>

class QAction;
class QLabel;
class QModelIndex;
class QTableView;
class QTableWidget;

namespace sekvar {

class EventLogModel;
class TimelineWriter;

// The dock "Dziennik zdarzeń": the timeline of the run as it grows, newest at
// the bottom, and below it the condition of the rule whose line is current,
// input by input. The lines are a table of one column, as cheap to grow by a
// few rows at a day's length as at the start. The list follows the end as lines come unless the user has
// scrolled up, and follows again once scrolled back to the bottom.
//
// It only reads the writer; whoever owns the run subscribes the writer and
// calls refresh() from the station's timer.
class EventLogDock : public QDockWidget {
    Q_OBJECT

public:
    // The writer must outlive the dock.
    explicit EventLogDock(const TimelineWriter& log, QWidget* parent = nullptr);

    // Shows the lines written since the last refresh.
    void refresh();
    // Shows the lines up to tick `tick` only (a moment of the run shown
    // back), or with nothing, every line again; the list goes to its end.
    void showUntil(std::optional<long long> tick);

    // Copies the selected lines, or all when none is selected, as text.
    QAction* copyAction() const { return m_copy; }
    // Asks for a file and writes the whole log there, as text or CSV.
    QAction* saveAction() const { return m_save; }

    // Writes the whole log to `path` as text or CSV; returns why it failed, or nothing.
    std::optional<QString> saveTo(const QString& path, bool csv) const;

private:
    void setUpList();
    void setUpActions();
    QWidget* makeConditionPane();
    void copy() const;
    void saveWithDialog();
    void showCondition(const QModelIndex& current);

    const TimelineWriter& m_log;
    EventLogModel* m_model;
    QTableView* m_list;  // the lines, one column
    QLabel* m_ruleWords;
    QTableWidget* m_inputs;
    QAction* m_copy;
    QAction* m_save;
};

}  // namespace sekvar
