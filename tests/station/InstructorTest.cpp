#include "station/Instructor.h"
#include "station/StationWindow.h"
#include "station/Translation.h"

#include "window/TForm1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>

#include <gtest/gtest.h>

namespace sekvar {
namespace {

// The device window with the instructor beside it, on the test's own clock.
class InstructorTest : public testing::Test {
protected:
    TickPacer::Nanoseconds now = 0;
    TForm1 form;
    Instructor instructor{form.simulation(), form, [this] { return now; }};

    void SetUp() override
    {
        form.show();
        form.activateWindow();
        // Qt matches shortcuts against the active window; a key sent before activation could be
        // lost. A failure here skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Presses a key in whichever window is active, as the user would.
    static void press(QWidget* window, QKeyCombination key)
    {
        QTest::keyClick(window, key.key(), key.keyboardModifiers());
    }

    // Returns null when F2 opened nothing, which callers assert on. The checks inside are EXPECTs
    // because ASSERT cannot be used in a function that returns a value. It may be called again
    // after the station was closed, since it first takes the activation back to the device window.
    StationWindow* openedStation()
    {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        press(&form, Qt::Key_F2);
        StationWindow* station = instructor.station();
        if (station) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(station));
        }
        return station;
    }
};

TEST_F(InstructorTest, F2OpensTheStationFromTheDeviceWindow)
{
    EXPECT_EQ(instructor.station(), nullptr);
    StationWindow* station = openedStation();
    ASSERT_NE(station, nullptr);
    EXPECT_TRUE(station->isVisible());
    EXPECT_EQ(station->windowTitle(), QStringLiteral("Stanowisko instruktora"));
}

TEST_F(InstructorTest, TheStationHasTheDeviceWindowsIconInEverySize)
{
    StationWindow* station = openedStation();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->windowIcon().availableSizes(), (QList<QSize>{{32, 32}, {64, 64}, {128, 128}}));
    // Compared at a device pixel ratio of 1.0, so the screen's scaling does not affect the images.
    EXPECT_EQ(station->windowIcon().pixmap(QSize(128, 128), 1.0).toImage(),
              form.windowIcon().pixmap(QSize(128, 128), 1.0).toImage());
}

// A right click on the device window offers the station and nothing else.
TEST_F(InstructorTest, TheDeviceWindowsContextMenuOpensTheStation)
{
    EXPECT_EQ(form.contextMenuPolicy(), Qt::CustomContextMenu);
    // Queued before the request is emitted, so it finds the menu open whether the menu runs an
    // event loop of its own or the wait below processes the events. An ASSERT in the lambda leaves
    // only the lambda, hence the further checks after the wait.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("Stanowisko instruktora (F2)"));
        menu->actions().front()->trigger();
        // Triggering an action from code does not close its menu, as a click would.
        menu->close();
    });
    emit form.customContextMenuRequested(QPoint(400, 20));
    QTest::qWait(50);
    ASSERT_NE(instructor.station(), nullptr);
    EXPECT_TRUE(instructor.station()->isVisible());
}

TEST_F(InstructorTest, TimeKeysWorkFromTheDeviceWindow)
{
    press(&form, Qt::Key_F5);
    EXPECT_TRUE(instructor.clock().running());
    press(&form, Qt::Key_F10);  // time runs: no step
    EXPECT_EQ(instructor.clock().ticks(), 0);
    press(&form, Qt::Key_F5);
    EXPECT_FALSE(instructor.clock().running());
    press(&form, Qt::Key_F10);
    EXPECT_EQ(instructor.clock().ticks(), 1);
    press(&form, Qt::CTRL | Qt::Key_Plus);
    EXPECT_EQ(instructor.clock().speed(), kNormalSpeed + 1);
    // From one above normal, two steps down pass the normal speed and end one below it.
    press(&form, Qt::CTRL | Qt::Key_Minus);
    press(&form, Qt::CTRL | Qt::Key_Minus);
    EXPECT_EQ(instructor.clock().speed(), kNormalSpeed - 1);
}

TEST_F(InstructorTest, TimeKeysWorkFromTheStation)
{
    StationWindow* station = openedStation();
    ASSERT_NE(station, nullptr);
    station->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(station));
    press(station, Qt::Key_F10);
    EXPECT_EQ(instructor.clock().ticks(), 1);
    press(station, Qt::CTRL | Qt::Key_Plus);
    EXPECT_EQ(instructor.clock().speed(), kNormalSpeed + 1);
    // The box follows a speed changed by key; TheSpeedBoxSetsTheClocksSpeed checks the other
    // direction.
    EXPECT_EQ(station->findChild<QComboBox*>("timeSpeed")->currentIndex(), kNormalSpeed + 1);
    press(station, Qt::Key_F5);
    EXPECT_TRUE(instructor.clock().running());
}

TEST_F(InstructorTest, TheSpeedBoxSetsTheClocksSpeed)
{
    StationWindow* station = openedStation();
    ASSERT_NE(station, nullptr);
    auto* speed = station->findChild<QComboBox*>("timeSpeed");
    ASSERT_NE(speed, nullptr);
    ASSERT_EQ(speed->count(), static_cast<int>(kSpeeds.size()));
    // The box's index is the clock's speed itself, an index into kSpeeds and not a factor: entry 6
    // is the one that reads ×10.
    speed->setCurrentIndex(6);
    EXPECT_EQ(instructor.clock().speed(), 6);
    EXPECT_EQ(speed->currentText(), QStringLiteral("×10"));
}

// Closing the station leaves the run going; only the device window ends the program.
TEST_F(InstructorTest, ClosingTheStationLeavesTheSimulatorRunning)
{
    instructor.clock().run();
    StationWindow* station = openedStation();
    ASSERT_NE(station, nullptr);
    // Qt quits when the last visible window with this attribute closes, so the station must not
    // carry it and the device window must.
    EXPECT_FALSE(station->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(form.testAttribute(Qt::WA_QuitOnClose));
    station->close();
    EXPECT_TRUE(instructor.clock().running());
    EXPECT_TRUE(form.isVisible());
    openedStation();
    EXPECT_EQ(instructor.station(), station);  // opened again, as it was left
}

TEST_F(InstructorTest, TheStatusBarShowsTimeAndTicks)
{
    StationWindow* station = openedStation();
    ASSERT_NE(station, nullptr);
    for (int i = 0; i < 12; ++i)
        instructor.clock().step();
    // The labels are read straight after the steps, so they are brought up to date by hand. A tick
    // is 0.1 s: 12 ticks read as 0:00:01,2.
    station->refresh();
    QStringList shown;
    for (QLabel* label : station->statusBar()->findChildren<QLabel*>())
        shown << label->text();
    EXPECT_EQ(shown.join(QStringLiteral(" | ")), QStringLiteral("Czas zamrożony | ×1 | takt 12 | czas 0:00:01,2"));
}

// Every control of the station a user can reach is named for a screen reader.
TEST_F(InstructorTest, EveryStationControlHasAnAccessibleName)
{
    StationWindow* station = openedStation();
    ASSERT_NE(station, nullptr);
    for (QWidget* widget : station->findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the widget would show with the station, which leaves out
        // those hidden inside it.
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(station))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
}

// Where the system speaks English, the station does; the device window
// stays in Polish, its context menu included.
TEST(StationLanguage, EnglishForTheStationOnly)
{
    installStationTranslation(*QCoreApplication::instance(), QLocale(QLocale::English, QLocale::UnitedKingdom));
    {
        TForm1 form;
        Instructor instructor(form.simulation(), form);
        instructor.openStation();
        EXPECT_EQ(instructor.station()->windowTitle(), QStringLiteral("Instructor station"));
        EXPECT_EQ(instructor.actions().runFreeze->text(), QStringLiteral("&Run"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Symulator Sekvar [Q7]"));
    }
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::c());
}

// Qt's own buttons and dialogs speak Polish with the station, from Qt's
// translations that the set-up and the package install.
TEST(StationLanguage, QtsOwnButtonsInPolish)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_pl.qm")))
        GTEST_SKIP() << "no qtbase_pl.qm in " << folder.toStdString() << " (package qt6-translations-l10n)";
    installStationTranslation(*QCoreApplication::instance(), QLocale(QLocale::Polish, QLocale::Poland));
    {
        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Discard | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Anuluj"));
        EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text().remove(u'&'), QStringLiteral("Zachowaj"));
    }
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace sekvar
