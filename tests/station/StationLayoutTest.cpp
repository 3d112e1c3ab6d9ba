#include "station/StationLayout.h"
#include "station/Instructor.h"
#include "station/StationSettings.h"
#include "station/StationWindow.h"

#include "tests/support/CaseName.h"
#include "window/TForm1.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace sekvar {
namespace {

using Layout = StationPlacement::Layout;

// The offscreen platform with one screen of 1920x1080, set before the test
// main makes the application: the station fits beside the device there.
const bool kScreen = [] {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SEKVAR_SCREEN_CONFIG);
    return true;
}();

// The station opened beside a device window of its own; the settings file
// starts absent and is removed after each test.
class StationLayoutTest : public testing::Test {
protected:
    TForm1 form;
    Instructor instructor{form.simulation(), form};

    void SetUp() override
    {
        QFile::remove(StationSettings::fileName());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        instructor.openStation();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(station()));
    }
    void TearDown() override { QFile::remove(StationSettings::fileName()); }

    StationWindow* station() const { return instructor.station(); }
    // Lays the station out as `shown`, and lets the main window and the docks lay themselves out so.
    void arrange(Layout shown)
    {
        layout().arrange(shown);
        QCoreApplication::processEvents();
    }
    StationLayout& layout() const { return *instructor.stationLayout(); }
    QDockWidget* dock(const char* name) const { return station()->findChild<QDockWidget*>(QLatin1String(name)); }
    // The titles of the docks tabbed together with `name`, itself included.
    QStringList tabbedWith(const char* name) const
    {
        QStringList titles{dock(name)->windowTitle()};
        for (const QDockWidget* other : station()->tabifiedDockWidgets(dock(name)))
            titles << other->windowTitle();
        titles.sort();
        return titles;
    }
    // Waits out the station's settling after it shows, then moves it as the user would.
    void moveStation()
    {
        QTest::qWait(400);
        station()->move(station()->pos() + QPoint(-30, 20));
    }
};

// The tabs' layout makes the diagram a tab beside every dock, and the docks'
// layout gives it back the centre, with every dock where it was made.
TEST_F(StationLayoutTest, TheDiagramIsATabOnlyInTheTabsLayout)
{
    QWidget* diagram = station()->centralWidget();
    arrange(Layout::Tabs);
    ASSERT_NE(dock("DiagramDock"), nullptr);
    EXPECT_EQ(dock("DiagramDock")->widget(), diagram);
    EXPECT_EQ(station()->centralWidget(), nullptr);
    EXPECT_EQ(tabbedWith("DiagramDock"), (QStringList{"Dziennik zdarzeń", "Stan automatu", "Wykres czasowy",
                                                      "Zakłócenia zasilania", "Ćwiczenie"}));

    arrange(Layout::Docks);
    EXPECT_EQ(dock("DiagramDock"), nullptr);
    EXPECT_EQ(station()->centralWidget(), diagram);
    EXPECT_EQ(station()->dockWidgetArea(dock("EventLogDock")), Qt::BottomDockWidgetArea);
    EXPECT_EQ(station()->dockWidgetArea(dock("StateDock")), Qt::RightDockWidgetArea);
    EXPECT_EQ(tabbedWith("StateDock"), (QStringList{"Stan automatu", "Zakłócenia zasilania", "Ćwiczenie"}));
    EXPECT_TRUE(dock("ExerciseDock")->isHidden());  // closed as it was made: the layouts open no dock
}

// Tabbed, a dock is as narrow as the diagram and the toolbars let the
// station be; beside the diagram, it shows its content whole, as it did before.
TEST_F(StationLayoutTest, DocksScrollOnlyWhenTabbed)
{
    const int docksLeast = station()->minimumSizeHint().width();
    arrange(Layout::Tabs);
    int least = dock("DiagramDock")->minimumSizeHint().width();
    for (const QToolBar* bar : station()->findChildren<QToolBar*>())
        least = std::max(least, bar->minimumSizeHint().width());
    EXPECT_LE(station()->minimumSizeHint().width(), least + 10);
    EXPECT_LT(station()->minimumSizeHint().width(), docksLeast);
    arrange(Layout::Docks);
    EXPECT_EQ(station()->minimumSizeHint().width(), docksLeast);
}

// One window: the device, at its own size, inside the station; the station
// closed, the device is a window of its own again, where it stood, and shown.
TEST_F(StationLayoutTest, TheOneWindowGivesTheDeviceBackAsItCloses)
{
    form.move(40, 30);
    const QPoint at = form.pos();
    arrange(Layout::SingleWindow);
    EXPECT_FALSE(form.isWindow());
    EXPECT_EQ(form.window(), station());
    EXPECT_EQ(form.size(), QSize(866, 576));
    EXPECT_TRUE(form.isVisible());

    station()->close();
    EXPECT_TRUE(form.isWindow());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.pos(), at);
    EXPECT_EQ(form.size(), QSize(866, 576));
}

// "Jedno okno" in the menu Widok takes the device in on any screen, and
// lets it go to stand beside the station again; the choice is remembered.
TEST_F(StationLayoutTest, TheViewMenuTakesTheDeviceInAndLetsItGo)
{
    QAction* oneWindow = layout().oneWindowAction();
    ASSERT_FALSE(oneWindow->isChecked());
    oneWindow->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(oneWindow->isChecked());
    EXPECT_EQ(form.window(), station());
    EXPECT_EQ(station()->frameGeometry(), form.screen()->availableGeometry());

    oneWindow->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(oneWindow->isChecked());
    EXPECT_TRUE(form.isWindow());
    EXPECT_EQ(layout().layout(), Layout::Docks);
    EXPECT_FALSE(station()->frameGeometry().intersects(form.frameGeometry()));
    station()->close();
    EXPECT_TRUE(QFileInfo::exists(StationSettings::fileName()));
}

// The tab bars the main window makes for tabbed docks are named for a screen reader.
TEST_F(StationLayoutTest, TheDocksTabBarsHaveANameInEveryLayout)
{
    for (const Layout shown : {Layout::Tabs, Layout::SingleWindow, Layout::Docks}) {
        arrange(shown);
        for (const QTabBar* bar : station()->findChildren<QTabBar*>()) {
            if (bar->isVisibleTo(station())) {
                EXPECT_FALSE(bar->accessibleName().isEmpty()) << static_cast<int>(shown);
            }
        }
    }
}

TEST_F(StationLayoutTest, NothingIsWrittenUntilTheUserChangesTheStation)
{
    QTest::qWait(400);
    station()->close();
    EXPECT_FALSE(QFileInfo::exists(StationSettings::fileName()));
}

TEST_F(StationLayoutTest, AMovedStationIsWrittenAsItCloses)
{
    moveStation();
    station()->close();
    const QSettings saved(StationSettings::fileName(), QSettings::NativeFormat);
    EXPECT_EQ(saved.value("station/layout").toString(), QStringLiteral("docks"));
    EXPECT_FALSE(saved.value("station/geometry").toByteArray().isEmpty());
    EXPECT_FALSE(saved.value("station/docks").toByteArray().isEmpty());
}

TEST_F(StationLayoutTest, ADockOpenedByTheUserIsWrittenAsTheStationCloses)
{
    dock("ExerciseDock")->toggleViewAction()->trigger();
    station()->close();
    EXPECT_TRUE(QFileInfo::exists(StationSettings::fileName()));
}

// Something else where the settings file would be is left as it is.
TEST_F(StationLayoutTest, OnlyARegularFileIsWrittenOver)
{
    const QString path = StationSettings::fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    moveStation();
    station()->close();
    EXPECT_FALSE(QFileInfo(path).isFile());
    EXPECT_TRUE(QFileInfo(path).exists());
}

struct SavedCase {
    const char* name;
    const char* layout;
    bool geometry;     // else bytes that are no geometry
    int docksVersion;  // 0: bytes that are no dock state
    QPoint moved;      // the station moved by this from where it was placed
    bool restored;
};

using test::PrintTo;

// A file read back is used whole or not at all.
class SavedSettings : public StationLayoutTest, public testing::WithParamInterface<SavedCase> {};

TEST_P(SavedSettings, AreRestoredOnlyWholeAndFitting)
{
    const SavedCase& saved = GetParam();
    station()->move(station()->pos() + saved.moved);
    const QRect frame = station()->frameGeometry();
    const QByteArray geometry = saved.geometry ? station()->saveGeometry() : QByteArray("x");
    const QByteArray docks = saved.docksVersion == 0 ? QByteArray("not a dock state")
                                                     : station()->QMainWindow::saveState(saved.docksVersion);
    // Written after the station is closed, which may save what it holds: the case's file is the one read.
    station()->close();
    {
        QSettings file(StationSettings::fileName(), QSettings::NativeFormat);
        file.setValue("station/layout", saved.layout);
        file.setValue("station/geometry", geometry);
        file.setValue("station/docks", docks);
    }
    station()->move(0, 0);
    StationSettings settings(*station(), layout());
    EXPECT_EQ(settings.restore(), saved.restored);
    if (saved.restored) {
        EXPECT_EQ(station()->frameGeometry(), frame);
    }
}

const SavedCase kSaved[] = {
    {"Whole", "docks", true, 1, {0, 40}, true},
    {"UnknownLayout", "wide", true, 1, {0, 40}, false},
    {"BadGeometry", "docks", false, 1, {0, 40}, false},
    {"BadDocks", "docks", true, 0, {0, 40}, false},
    {"DocksOfAnotherVersion", "docks", true, 2, {0, 40}, false},
    {"OverTheDevice", "docks", true, 1, {-200, 0}, false},
    {"OffTheScreen", "docks", true, 1, {300, 0}, false},
};

INSTANTIATE_TEST_SUITE_P(StationLayout, SavedSettings, testing::ValuesIn(kSaved), test::caseName);

// Opened again, the station stands where the user left it.
TEST_F(StationLayoutTest, OpensWhereTheUserLeftIt)
{
    QTest::qWait(400);
    station()->resize(station()->minimumSize());
    station()->move(station()->pos() + QPoint(20, 50));
    const QRect left = station()->frameGeometry();
    station()->close();
    instructor.openStation();
    EXPECT_EQ(station()->frameGeometry(), left);
}

}  // namespace
}  // namespace sekvar
