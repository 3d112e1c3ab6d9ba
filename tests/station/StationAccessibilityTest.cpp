// The instructor station as assistive technology sees it: each dock, the
// log's list and its rows, the diagram and the status bar's labels named
// and given their roles, read through the accessibility interfaces a screen
// reader queries, in Polish and, where the system speaks English, in English.

#include "events/TimelineWriter.h"
#include "playback/ScenarioPlayer.h"
#include "station/EventLogModel.h"
#include "station/Instructor.h"
#include "station/StationWindow.h"
#include "station/Translation.h"
#include "tests/support/CaseName.h"
#include "window/TForm1.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QDockWidget>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace sekvar {
namespace {

using test::PrintTo;

// The device window with the station open over a few lines of log, their
// columns padded with runs of spaces.
class OpenStation {
public:
    OpenStation()
    {
        ScenarioPlayer player(form.simulation(), out, false);
        for (const char* line : {"click BitBtn2", "click BitBtn1"}) {
            const auto error = player.play(line);
            EXPECT_FALSE(error) << line << ": " << *error;
        }
        for (int tick = 0; tick < 3; ++tick)
            instructor.clock().step();
        instructor.openStation();
        station().refresh();
    }

    StationWindow& station() { return *instructor.station(); }

    template <typename Widget>
    Widget* child(const char* objectName)
    {
        auto* widget = station().findChild<Widget*>(QString::fromLatin1(objectName));
        EXPECT_NE(widget, nullptr) << objectName;
        return widget;
    }

    TForm1 form;
    std::ostringstream out;
    Instructor instructor{form.simulation(), form};
};

QAccessibleInterface* accessibleOf(QObject* object)
{
    QAccessibleInterface* accessible = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    EXPECT_NE(accessible, nullptr);
    return accessible;
}

// A part of the station found by its object name, with what a screen
// reader must hear of it.
struct NamedPart {
    const char* name;
    const char* objectName;
    QAccessible::Role role;
    const char* polish;
    const char* english;
};

const NamedPart kNamedParts[] = {
    {"eventLogDock", "EventLogDock", QAccessible::Window, "Dziennik zdarzeń", "Event log"},
    {"stateDock", "StateDock", QAccessible::Window, "Stan automatu", "Automat state"},
    {"faultDock", "FaultDock", QAccessible::Window, "Zakłócenia zasilania", "Supply faults"},
    {"faultList", "faultList", QAccessible::List, "Zakłócenia oczekujące", "Pending faults"},
    {"eventLogList", "eventLogList", QAccessible::Table, "Zdarzenia", "Events"},
    {"diagram", "LiveDiagram", QAccessible::Chart, "Wykres czasowy", "Timing diagram"},
};

class StationPart : public testing::TestWithParam<NamedPart> {};

TEST_P(StationPart, IsNamedAndHasItsRole)
{
    OpenStation open;
    QAccessibleInterface* accessible = accessibleOf(open.child<QWidget>(GetParam().objectName));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), GetParam().polish);
    EXPECT_EQ(accessible->role(), GetParam().role);
}

// The names come through the translation, as the titles they repeat do.
TEST_P(StationPart, IsNamedInEnglishWhereTheSystemSpeaksIt)
{
    installStationTranslation(*QCoreApplication::instance(), QLocale(QLocale::English, QLocale::UnitedKingdom));
    {
        OpenStation open;
        QAccessibleInterface* accessible = accessibleOf(open.child<QWidget>(GetParam().objectName));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), GetParam().english);
    }
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::c());
}

INSTANTIATE_TEST_SUITE_P(Station, StationPart, testing::ValuesIn(kNamedParts), test::caseName);

// Every dock, the ones to come included, carries its title as its name.
TEST(StationDocks, EachIsNamedByItsTitle)
{
    OpenStation open;
    const QList<QDockWidget*> docks = open.station().findChildren<QDockWidget*>();
    ASSERT_EQ(docks.size(), 4);
    for (QDockWidget* dock : docks) {
        EXPECT_FALSE(dock->windowTitle().isEmpty()) << dock->objectName().toStdString();
        EXPECT_EQ(dock->accessibleName().toStdString(), dock->windowTitle().toStdString())
            << dock->objectName().toStdString();
    }
}

// A row reads as its line with single spaces: the padding that lines the
// columns up for the eye would be read out as pauses.
TEST(StationLog, RowsReadAsTheirLines)
{
    OpenStation open;
    const std::vector<TimelineEntry>& entries = open.instructor.log().entries();
    ASSERT_GE(entries.size(), 4u);
    auto* list = open.child<QTableView>("eventLogList");
    ASSERT_NE(list, nullptr);
    QAccessibleInterface* accessible = accessibleOf(list);
    ASSERT_NE(accessible, nullptr);
    QAccessibleTableInterface* table = accessible->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), static_cast<int>(entries.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const std::string line = entries[static_cast<std::size_t>(row)].line();
        ASSERT_NE(line.find("  "), std::string::npos) << "row " << row << " has no padding to drop";
        const std::string spoken = QString::fromStdString(line).simplified().toStdString();
        const QModelIndex index = list->model()->index(row, 0);
        EXPECT_EQ(index.data(Qt::AccessibleTextRole).toString().toStdString(), spoken);
        QAccessibleInterface* cell = table->cellAt(row, 0);
        ASSERT_NE(cell, nullptr) << "row " << row;
        EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), spoken);
        // The eye keeps the aligned columns.
        EXPECT_EQ(index.data().toString().toStdString(), line);
    }
}

// Each label of the status bar is named for what it shows; the name hides
// the label's text, so its description reads it, and follows it.
TEST(StationStatusBar, LabelsAreNamedAndDescribedByTheirText)
{
    OpenStation open;
    const auto heard = [&open](QAccessible::Text which) {
        QStringList texts;
        for (QLabel* label : open.station().statusBar()->findChildren<QLabel*>()) {
            QAccessibleInterface* accessible = accessibleOf(label);
            if (!accessible)
                continue;
            EXPECT_EQ(accessible->role(), QAccessible::StaticText);
            texts << accessible->text(which);
        }
        return texts.join(QStringLiteral(" | ")).toStdString();
    };
    EXPECT_EQ(heard(QAccessible::Name), "Czas | Szybkość | Takt | Czas symulacji");
    EXPECT_EQ(heard(QAccessible::Description), "Czas zamrożony | ×1 | takt 3 | czas 0:00:00,3");
    open.instructor.clock().step();
    open.instructor.clock().faster();
    open.station().refresh();
    EXPECT_EQ(heard(QAccessible::Description), "Czas zamrożony | ×2 | takt 4 | czas 0:00:00,4");
}

}  // namespace
}  // namespace sekvar
