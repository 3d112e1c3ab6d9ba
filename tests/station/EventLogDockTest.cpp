// The dock "Dziennik zdarzeń" over the real window's timeline: the examples'
// runs shown row by row as sekvar-trace prints them, each rule's condition
// met by the inputs it acted on and shown input by input, following the end
// unless scrolled up, copying and saving, and its controls named and
// reachable by keyboard.

#include "station/EventLogDock.h"
#include "events/RuleCondition.h"
#include "events/RuleWords.h"
#include "events/TimelineExport.h"
#include "events/TimelineWriter.h"
#include "playback/ScenarioPlayer.h"
#include "station/EventLogModel.h"
#include "tests/support/CaseName.h"
#include "window/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sekvar {
namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The window with the timeline listening and the dock over it, played as
// sekvar-trace --timeline plays a scenario.
class LoggedRun {
public:
    LoggedRun()
        : player(form.simulation(), out, false)
        , dock(timeline)
        , heard(form.events().subscribe(timeline))
    {}

    void play(const std::string& script)
    {
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            const auto error = player.play(line);
            ASSERT_FALSE(error) << line << ": " << *error;
        }
    }

    QTableView& list() { return *dock.findChild<QTableView*>(QStringLiteral("eventLogList")); }

    TForm1 form;
    std::ostringstream out;
    ScenarioPlayer player;
    TimelineWriter timeline;
    EventLogDock dock;
    EventStream::Subscription heard;
};

struct Example {
    const char* name;
    const char* file;
};

using test::PrintTo;  // a case prints as its name

const Example kExamples[] = {
    {"LossAndReturnOfU1", "loss-and-return-of-u1"},
    {"LossOfU2", "loss-of-u2"},
    {"TotalLossWithUps", "total-loss-with-ups"},
};

class EventLogOfExample : public testing::TestWithParam<Example> {
protected:
    void SetUp() override
    {
        const std::string path = std::string(SEKVAR_EXAMPLES_DIR) + "/" + GetParam().file;
        run.play(readFile(path + ".in"));
        expected = readFile(path + ".txt");
        ASSERT_FALSE(expected.empty()) << path;
        run.dock.refresh();
    }

    LoggedRun run;
    std::string expected;  // the timeline sekvar-trace prints
};

TEST_P(EventLogOfExample, ShowsTheTimelineRowByRow)
{
    const QAbstractItemModel& model = *run.list().model();
    const std::vector<std::string> lines = linesOf(expected);
    ASSERT_EQ(model.rowCount(), static_cast<int>(lines.size()));
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(model.index(row, 0).data().toString().toStdString(), lines[static_cast<std::size_t>(row)])
            << "row " << row;
    EXPECT_EQ(timelineText(run.timeline.entries()), expected);
}

// The inputs kept with a rule's line are those it saw: its own breaker as
// it was before the rule switched it, and the whole condition met.
TEST_P(EventLogOfExample, EachRuleMetItsConditionWithTheInputsKept)
{
    int rules = 0;
    for (const TimelineEntry& entry : run.timeline.entries()) {
        if (entry.kind != TimelineKind::RuleActed) {
            EXPECT_EQ(entry.rule, 0) << entry.line();
            continue;
        }
        ++rules;
        const TransferRule& rule = transferRule(entry.rule);
        EXPECT_EQ(entry.breaker, rule.target) << entry.line();
        EXPECT_EQ((entry.inputs >> breakerInputBit(rule.target) & 1u) != 0, !rule.closes) << entry.line();
        for (const RuleInputCheck& check : ruleCondition(entry.rule, entry.inputs))
            EXPECT_TRUE(check.matches()) << entry.line() << ": " << ruleInputName(check.bit);
    }
    EXPECT_GT(rules, 0);
}

TEST_P(EventLogOfExample, SavesTheTimelineAndItsCsv)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text = dir.filePath(QStringLiteral("dziennik.txt"));
    const QString csv = dir.filePath(QStringLiteral("dziennik.csv"));
    EXPECT_EQ(run.dock.saveTo(text, false), std::nullopt);
    EXPECT_EQ(run.dock.saveTo(csv, true), std::nullopt);
    EXPECT_EQ(readFile(text.toStdString()), expected);
    const std::string written = readFile(csv.toStdString());
    EXPECT_EQ(written, timelineCsv(run.timeline.entries()));
    EXPECT_EQ(linesOf(written).size(), linesOf(expected).size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Examples, EventLogOfExample, testing::ValuesIn(kExamples), test::caseName);

// The scenario of the examples' loss of U1, short: three incomers closed,
// then U1 lost and W1 opened by rule 19.
const char* const kLossOfU1 = "click BitBtn2\nclick BitBtn2\nclick BitBtn2\nclick BitBtn1\nclick BitBtn2\n"
                              "click BitBtn1\nclick BitBtn4\nclick BitBtn4\nclick BitBtn4\nclick BitBtn4\n"
                              "click Button11\nclick Button13\nclick Button15\nclick Button18\ntick 8\n"
                              "click Button12\ntick 4\n";

int firstRowOf(const TimelineWriter& log, TimelineKind kind, int rule = 0)
{
    const std::vector<TimelineEntry>& entries = log.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].kind == kind && (rule == 0 || entries[i].rule == rule))
            return static_cast<int>(i);
    }
    return -1;
}

// The table as "input required actual matched" a row.
std::vector<std::string> tableRows(const QTableWidget& table)
{
    std::vector<std::string> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells << table.item(row, column)->text();
        rows.push_back(cells.join(QLatin1Char(' ')).toStdString());
    }
    return rows;
}

TEST(EventLogCondition, ShowsTheSelectedRuleInputByInputAndNothingForOtherLines)
{
    LoggedRun run;
    run.play(kLossOfU1);
    run.dock.refresh();
    const int ruleRow = firstRowOf(run.timeline, TimelineKind::RuleActed, 19);
    const int clickRow = firstRowOf(run.timeline, TimelineKind::Click);
    ASSERT_GE(ruleRow, 0);
    const auto& words = *run.dock.findChild<QLabel*>(QStringLiteral("eventLogRule"));
    const auto& table = *run.dock.findChild<QTableWidget*>(QStringLiteral("eventLogInputs"));

    run.list().setCurrentIndex(run.list().model()->index(ruleRow, 0));
    EXPECT_EQ(words.text().toStdString(), ruleInWords(19));
    EXPECT_FALSE(table.isHidden());
    // U1 lost while U2 and U3 stay and W1..W3 are closed, without UPS supply.
    EXPECT_EQ(tableRows(table),
              (std::vector<std::string>{"UPS — 0 —", "U1 0 0 tak", "U2 1 1 tak", "U3 1 1 tak", "W1 1 1 tak", "W2 — 1 —",
                                        "W3 — 1 —", "W4 0 0 tak", "W5 0 0 tak"}));

    run.list().setCurrentIndex(run.list().model()->index(clickRow, 0));
    EXPECT_NE(words.text().toStdString(), ruleInWords(19));
    EXPECT_TRUE(table.isHidden());
}

bool lastRowShown(const QTableView& list)
{
    const QRect last = list.visualRect(list.model()->index(list.model()->rowCount() - 1, 0));
    return !last.isEmpty() && last.top() >= 0 && last.bottom() < list.viewport()->height();
}

// A log fed with clicks directly, in a dock of a fixed size on screen.
class EventLogFollowing : public testing::Test {
protected:
    void SetUp() override
    {
        dock.resize(400, 300);
        dock.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    }

    void add(int lines)
    {
        const SimulatorState state;
        for (int i = 0; i < lines; ++i)
            log.clicked({"BitBtn3", "Wyjście", tick++, state, state});
    }

    // Rule 19 opening W1 in the next tick, as the core reports it.
    void addRule19()
    {
        SimulatorState state;
        state.VoltageValid[2] = state.VoltageValid[3] = true;
        state.BreakerClosed[2] = state.BreakerClosed[3] = true;
        log.ruleActed({++tick, 19, state});
        log.ticked({tick, state, state});
    }

    QTableView& list() { return *dock.findChild<QTableView*>(QStringLiteral("eventLogList")); }
    const QScrollBar& bar() { return *list().verticalScrollBar(); }

    TimelineWriter log;
    EventLogDock dock{log};
    long long tick = 0;
};

TEST_F(EventLogFollowing, FollowsTheEndUnlessScrolledUp)
{
    QTableView& list = this->list();
    add(200);
    dock.refresh();
    ASSERT_GT(bar().maximum(), 0);
    EXPECT_EQ(bar().value(), bar().maximum());
    EXPECT_TRUE(lastRowShown(list));

    // Scrolled up, the view stays where the user left it as lines come.
    list.verticalScrollBar()->setValue(10);
    const QModelIndex top = list.indexAt(QPoint(1, 1));
    add(50);
    dock.refresh();
    QApplication::processEvents();
    EXPECT_EQ(bar().value(), 10);
    EXPECT_EQ(list.indexAt(QPoint(1, 1)), top);
    EXPECT_EQ(list.model()->rowCount(), 250);
    EXPECT_FALSE(lastRowShown(list));

    // Back at the bottom, it follows again.
    list.verticalScrollBar()->setValue(bar().maximum());
    add(50);
    dock.refresh();
    QApplication::processEvents();
    EXPECT_EQ(bar().value(), bar().maximum());
    EXPECT_TRUE(lastRowShown(list));
    EXPECT_EQ(list.model()->rowCount(), 300);
}

// A line wider than the view is neither cut nor lost: the list scrolls
// sideways to its end, its tooltip is the whole line, and the selected
// rule's nine inputs are all in view at once.
TEST_F(EventLogFollowing, ShowsWholeLinesAndEveryInputOfTheRule)
{
    dock.resize(900, 300);
    addRule19();
    dock.refresh();
    QApplication::processEvents();
    QTableView& list = this->list();
    ASSERT_EQ(list.model()->rowCount(), 1);
    const int ruleRow = 0;
    ASSERT_EQ(log.entries()[0].kind, TimelineKind::RuleActed);
    const QModelIndex rule = list.model()->index(ruleRow, 0);
    const QString line = QString::fromStdString(log.entries()[static_cast<std::size_t>(ruleRow)].line());
    ASSERT_EQ(list.model()->data(rule).toString(), line);
    EXPECT_EQ(list.model()->data(rule, Qt::ToolTipRole).toString(), line.simplified());
    EXPECT_GE(list.columnWidth(0), list.fontMetrics().horizontalAdvance(line));
    const QScrollBar& sideways = *list.horizontalScrollBar();
    ASSERT_GT(sideways.maximum(), 0) << "the line is wider than the view";
    EXPECT_GE(list.viewport()->width() + sideways.maximum(), list.fontMetrics().horizontalAdvance(line));

    list.setCurrentIndex(rule);
    QApplication::processEvents();
    const auto& table = *dock.findChild<QTableWidget*>(QStringLiteral("eventLogInputs"));
    ASSERT_FALSE(table.isHidden());
    for (int row = 0; row < table.rowCount(); ++row) {
        const QRect cell = table.visualRect(table.model()->index(row, 0));
        EXPECT_TRUE(table.viewport()->rect().contains(cell)) << "input " << row << " out of view";
    }
}

TEST_F(EventLogFollowing, CopiesTheSelectedLinesOrAll)
{
    add(5);
    dock.refresh();
    QTableView& list = this->list();
    QApplication::clipboard()->clear();
    dock.copyAction()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), timelineText(log.entries()));

    // Selected out of order: copied in the log's order, by the list's own shortcut.
    list.setFocus();
    QItemSelectionModel& selection = *list.selectionModel();
    selection.select(list.model()->index(3, 0), QItemSelectionModel::Select);
    selection.select(list.model()->index(1, 0), QItemSelectionModel::Select);
    QTest::keySequence(&list, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              log.entries()[1].line() + "\n" + log.entries()[3].line() + "\n");
}

TEST_F(EventLogFollowing, RefusesToSaveIntoAFolderSayingWhy)
{
    add(3);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (bool csv : {false, true}) {
        const std::optional<QString> error = dock.saveTo(dir.path(), csv);
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->contains(dir.path())) << error->toStdString();
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(EventLogFollowing, NamesEveryControlAndReachesItByTab)
{
    EXPECT_EQ(dock.objectName(), QStringLiteral("EventLogDock"));
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Dziennik zdarzeń"));
    QTableView& list = this->list();
    EXPECT_EQ(list.contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(list.actions(), (QList<QAction*>{dock.copyAction(), dock.saveAction()}));
    EXPECT_EQ(dock.saveAction()->text(), QStringLiteral("Zapisz dziennik…"));

    // Tab from the list passes through every control of the dock that takes
    // focus, the condition of a rule's line shown.
    add(3);
    addRule19();
    dock.refresh();
    list.setCurrentIndex(list.model()->index(3, 0));
    QList<QWidget*> focusable;
    for (QWidget* widget : dock.findChildren<QWidget*>()) {
        if (widget->isVisibleTo(&dock) && (widget->focusPolicy() & Qt::TabFocus))
            focusable << widget;
    }
    ASSERT_GE(focusable.size(), 2);
    dock.activateWindow();
    list.setFocus();
    QList<QWidget*> reached;
    for (int i = 0; i < focusable.size() + 2 && QApplication::focusWidget(); ++i) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* widget : focusable) {
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->metaObject()->className();
        EXPECT_TRUE(reached.contains(widget)) << widget->accessibleName().toStdString();
    }
}

}  // namespace
}  // namespace sekvar
