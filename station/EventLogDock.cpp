#include "EventLogDock.h"

#include "EventLogModel.h"
#include "cli/OutputFile.h"
#include "events/RuleCondition.h"
#include "events/RuleWords.h"
#include "events/TimelineExport.h"
#include "events/TimelineWriter.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace sekvar {

namespace {

// The columns of the condition table.
enum Column { Input, Required, Actual, Matched, kColumns };

QString bitText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// The width of the longest line the log writes, a rule's at a tick of a
// year's run, so that no line is cut; measuring the rows instead would read
// every one of them.
int widestLine(const QFontMetrics& metrics)
{
    int widest = 0;
    for (int rule = 1; rule <= kTransferRuleCount; ++rule) {
        const QString line = QString::fromStdString(timelineLine(999999999, ruleInWords(rule)));
        // In pixels of the list's own font, so the metrics must come from the list after its font
        // is set.
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest + 2 * metrics.averageCharWidth();
}

}  // namespace

EventLogDock::EventLogDock(const TimelineWriter& log, QWidget* parent)
    : QDockWidget(tr("Dziennik zdarzeń"), parent)
    , m_log(log)
    , m_model(new EventLogModel(log, this))
    , m_list(new QTableView)
    , m_copy(new QAction(tr("Kopiuj"), this))
    , m_save(new QAction(tr("Zapisz dziennik…"), this))
{
    setObjectName(QStringLiteral("EventLogDock"));
    setAccessibleName(windowTitle());  // read out as its title reads

    // This connects the list to showCondition(), which uses the label and table that
    // makeConditionPane() creates further down. No row may become current before that.
    setUpList();
    setUpActions();

    auto* splitter = new QSplitter(Qt::Horizontal);  // the lines, and beside them the selected rule's condition
    splitter->setAccessibleName(tr("Dziennik i warunek reguły"));
    // The splitter becomes the parent of the list and the pane, and setWidget hands the splitter
    // to the dock, so they are all deleted with it.
    splitter->addWidget(m_list);
    splitter->addWidget(makeConditionPane());
    // The same 3 to 2 as the starting sizes of 600 and 400, so the proportion roughly holds when
    // the dock is resized.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({600, 400});
    setWidget(splitter);
    // An invalid index stands for no current line: the pane starts with its explanation and
    // without the table.
    showCondition(QModelIndex());
}

// A table of one column of fixed-height rows: it takes in new rows at the end
// in constant time, where a list view lays out every row again.
void EventLogDock::setUpList()
{
    m_list->setObjectName(QStringLiteral("eventLogList"));
    m_list->setAccessibleName(tr("Zdarzenia"));
    m_list->setModel(m_model);
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_list->setShowGrid(false);
    m_list->setWordWrap(false);
    m_list->horizontalHeader()->hide();
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    // The column is at least as wide as the widest line and fills a wider
    // view; a narrower one scrolls sideways, so no line is cut.
    m_list->horizontalHeader()->setMinimumSectionSize(widestLine(m_list->fontMetrics()));
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setTabKeyNavigation(false);
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { showCondition(current); });
}

// Copy and save, also in the list's context menu.
void EventLogDock::setUpActions()
{
    // Copy belongs to the list's focus: other docks may copy what they show.
    m_copy->setShortcut(QKeySequence::Copy);
    m_copy->setShortcutContext(Qt::WidgetShortcut);
    connect(m_copy, &QAction::triggered, this, &EventLogDock::copy);
    connect(m_save, &QAction::triggered, this, &EventLogDock::saveWithDialog);
    // Being added to the list puts the actions into its context menu, and gives the copy shortcut
    // the widget whose focus it depends on.
    m_list->addAction(m_copy);
    m_list->addAction(m_save);
}

// The rule in words above the table of its nine inputs.
QWidget* EventLogDock::makeConditionPane()
{
    auto* pane = new QWidget;
    pane->setAccessibleName(tr("Warunek reguły"));
    m_ruleWords = new QLabel;
    m_ruleWords->setObjectName(QStringLiteral("eventLogRule"));
    m_ruleWords->setAccessibleName(tr("Reguła"));
    m_ruleWords->setWordWrap(true);
    m_ruleWords->setTextFormat(Qt::PlainText);
    m_ruleWords->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_ruleWords->setFocusPolicy(Qt::StrongFocus);

    m_inputs = new QTableWidget(kRuleInputs, kColumns);
    m_inputs->setObjectName(QStringLiteral("eventLogInputs"));
    m_inputs->setAccessibleName(tr("Wejścia reguły"));
    m_inputs->setHorizontalHeaderLabels({tr("Wejście"), tr("Wymagane"), tr("W chwili reguły"), tr("Zgodne")});
    m_inputs->verticalHeader()->hide();
    m_inputs->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_inputs->verticalHeader()->setDefaultSectionSize(m_inputs->fontMetrics().height() + 6);
    m_inputs->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // All nine inputs in view at once, with no scrolling.
    m_inputs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_inputs->setMinimumHeight(m_inputs->horizontalHeader()->sizeHint().height()
                               + kRuleInputs * m_inputs->verticalHeader()->defaultSectionSize()
                               + 2 * m_inputs->frameWidth());
    m_inputs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_inputs->setTabKeyNavigation(false);  // Tab leaves the table for the next control
    for (int bit = 0; bit < kRuleInputs; ++bit) {
        for (int column = 0; column < kColumns; ++column)
            m_inputs->setItem(bit, column, new QTableWidgetItem);
        m_inputs->item(bit, Input)->setText(QString::fromStdString(ruleInputName(bit)));
    }

    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_ruleWords);
    layout->addWidget(m_inputs);
    return pane;
}

void EventLogDock::refresh()
{
    // At the bottom before the new rows means following them.
    const QScrollBar* bar = m_list->verticalScrollBar();
    // Must be read before the model grows. At 40 of 40 the list follows; if new rows raise the
    // maximum to 45, the same 40 would look like scrolled up. A list short enough to need no
    // scrolling counts as at the bottom, 0 of 0.
    const bool following = bar->value() == bar->maximum();
    m_model->refresh();
    if (following)
        m_list->scrollToBottom();
}

void EventLogDock::showUntil(std::optional<long long> tick)
{
    m_model->showUntil(tick);
    // Scrolls without the test that refresh() makes, so an earlier scroll position is given up
    // here.
    m_list->scrollToBottom();
}

void EventLogDock::showCondition(const QModelIndex& current)
{
    // The entry is looked up in the model because the row counts the lines on show. The pointer is
    // used within this call only.
    const TimelineEntry* entry = current.isValid() ? &m_model->entry(current.row()) : nullptr;
    if (!entry || entry->kind != TimelineKind::RuleActed) {
        m_ruleWords->setText(tr("Ten wpis nie jest działaniem reguły: nie ma warunku do pokazania."));
        m_inputs->hide();
        return;
    }
    m_ruleWords->setText(QString::fromStdString(ruleInWords(entry->rule)));
    // The pane works from the inputs stored with the entry, so it shows them as they were when the
    // rule acted, not as they are now. An input the rule does not test still shows its actual
    // value, with a dash for required and matched.
    for (const RuleInputCheck& check : ruleCondition(entry->rule, entry->inputs)) {
        m_inputs->item(check.bit, Required)->setText(check.tested ? bitText(check.required) : tr("—"));
        m_inputs->item(check.bit, Actual)->setText(bitText(check.actual));
        m_inputs->item(check.bit, Matched)->setText(!check.tested ? tr("—") : check.matches() ? tr("tak") : tr("nie"));
    }
    // Undoes the hiding by an earlier line that was no rule's, once the cells hold the new values.
    m_inputs->show();
}

void EventLogDock::copy() const
{
    std::vector<int> rows;
    // Ranges come in the order of selecting, not of the log: picking 7..8 and then 2..3 gives 7,
    // 8, 2, 3.
    for (const QItemSelectionRange& range : m_list->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    }
    // Restores the order of the log and lets unique, which drops only equal neighbours, remove a
    // row that lies in two ranges.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    std::string text;
    // Takes the whole log from the writer, including lines after a tick set by showUntil(). The
    // loop below then has no rows to add.
    if (rows.empty())
        text = timelineText(m_log.entries());
    // Each selected entry is passed as a sequence of one, so it gets the same format as in the
    // whole log.
    for (int row : rows)
        text += timelineText({&m_model->entry(row), 1});
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::optional<QString> EventLogDock::saveTo(const QString& path, bool csv) const
{
    const std::string content = csv ? timelineCsv(m_log.entries()) : timelineText(m_log.entries());
    // encodeName turns the path into the bytes that the system uses for file names. A value
    // returned here is the reason of a failure; nothing means that the file was written.
    if (const auto error = cli::writeOutputFile(QFile::encodeName(path).toStdString(), content))
        return QString::fromStdString(*error);
    return std::nullopt;
}

void EventLogDock::saveWithDialog()
{
    const QString text = tr("Tekst (*.txt)");
    const QString csv = tr("CSV (*.csv)");
    QString filter;
    const QString path = QFileDialog::getSaveFileName(this, tr("Zapisz dziennik"), QString(),
                                                      text + QStringLiteral(";;") + csv, &filter);
    // An empty path means that the dialog was cancelled.
    if (path.isEmpty())
        return;
    // The name's suffix says the format; without one the chosen filter does.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // "log.csv" is CSV and "log.txt" is text whatever the filter. "log", and also "log.dat",
    // follow the filter. The suffix is in lower case by now, so "LOG.CSV" counts too.
    const bool asCsv = suffix == QStringLiteral("csv") || (suffix != QStringLiteral("txt") && filter == csv);
    // Only a failure is reported, with the reason from saveTo() under the path.
    if (const auto error = saveTo(path, asCsv))
        QMessageBox::warning(
            this, tr("Zapisz dziennik"),
            tr("Nie udało się zapisać dziennika do pliku %1.\n%2").arg(QDir::toNativeSeparators(path), *error));
}

}  // namespace sekvar
