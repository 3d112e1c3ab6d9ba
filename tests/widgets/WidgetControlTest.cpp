// How the widgets take the user's input and the window's: the buttons'
// faces, focus and clicks, the text page that the keyboard does not change,
// every control found by its name, and visibility set only on a change.

#include "WidgetsFixture.h"

#include "window/widgets/BitmapButton.h"
#include "window/widgets/Label.h"
#include "window/widgets/NamedColour.h"
#include "window/widgets/Panel.h"
#include "window/widgets/Picture.h"
#include "window/widgets/PushButton.h"
#include "window/widgets/Shape.h"
#include "window/widgets/StaticText.h"
#include "window/widgets/TextPage.h"
#include "window/widgets/ToolBar.h"
#include "window/widgets/Visibility.h"
#include "window/widgets/WindowFont.h"

#include "tests/support/ColourPrinter.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace sekvar {
namespace {

using namespace widgets_test;

using ButtonTest = WidgetsTest;

// A 10x6 picture of the key colour (its bottom-left pixel) with a blue
// top-left and a green bottom-right pixel, centred unscaled at (15,12).
TEST_F(ButtonTest, BitmapButtonShowsItsFaceWhereThePictureHasItsKeyColour)
{
    QImage picture(10, 6, QImage::Format_RGB32);
    picture.fill(kPictureKey);
    picture.setPixelColor(0, 0, Qt::blue);
    picture.setPixelColor(9, 5, Qt::green);
    BitmapButton button(&m_window, "BitBtn1", QRect(10, 10, 40, 30), picture);
    BitmapButton bare(&m_window, "BitBtn2", QRect(60, 10, 40, 30), QImage());
    showWindow();
    const QImage image = grabbed(button);
    EXPECT_EQ(colourAt(image, 15, 12), QColor(Qt::blue));
    EXPECT_EQ(colourAt(image, 24, 17), QColor(Qt::green));
    EXPECT_EQ(colourAt(image, 20, 15), colourAt(grabbed(bare), 20, 15));
    EXPECT_EQ(colourAt(image, 15, 17), colourAt(grabbed(bare), 15, 17));
    EXPECT_NE(colourAt(image, 20, 15), kPictureKey);
}

TEST_F(ButtonTest, TabSkipsSpeedButtonsAndReachesTheBitmapButton)
{
    PushButton first(&m_window, "Button1", QRect(10, 10, 60, 24), "Start");
    ToolBar bar(&m_window, "ToolBar1", QRect(0, 40, 240, 26));
    bar.addButton("SpeedButton1", QRect(2, 2, 60, 22), "Pages");
    BitmapButton bitmap(&m_window, "BitBtn1", QRect(10, 80, 40, 30), QImage());
    showWindow();
    first.setFocus();
    QTest::keyClick(&first, Qt::Key_Tab);
    EXPECT_EQ(m_window.focusWidget(), &bitmap);
}

TEST_F(ButtonTest, SpeedButtonSpringsBackAndLeavesTheFocusAlone)
{
    PushButton other(&m_window, "Button1", QRect(10, 100, 60, 24), "Start");
    ToolBar bar(&m_window, "ToolBar1", QRect(0, 0, 240, 26));
    SpeedButton* button = bar.addButton("SpeedButton1", QRect(2, 2, 60, 22), "Pages");
    showWindow();
    other.setFocus();
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(button->isDown());
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(m_window.focusWidget(), &other);
}

using TextPageTest = WidgetsTest;

TEST_F(TextPageTest, KeyboardDoesNotChangeTheText)
{
    TextPage page(&m_window, "Memo1", QRect(10, 10, 200, 100), NamedColour::white);
    page.setPlainText("line one\nline two");
    showWindow();
    page.setFocus();
    page.moveCursor(QTextCursor::End);
    QTest::keyClicks(&page, "abc");
    QTest::keyClick(&page, Qt::Key_Backspace);
    QTest::keyClick(&page, Qt::Key_Return);
    QTest::keyClick(&page, Qt::Key_Home);
    QTest::keyClick(&page, Qt::Key_Delete);
    EXPECT_EQ(page.toPlainText(), QString("line one\nline two"));
}

TEST_F(TextPageTest, WrapsLongLinesAndShowsItsFill)
{
    TextPage page(&m_window, "Memo1", QRect(10, 10, 200, 100), NamedColour::clAqua);
    page.setPlainText(QString("word ").repeated(80));
    showWindow();
    EXPECT_GT(page.document()->firstBlock().layout()->lineCount(), 1);
    EXPECT_FALSE(page.horizontalScrollBar()->isVisible());
    EXPECT_TRUE(page.verticalScrollBar()->isVisible());
    const QImage viewport = grabbed(*page.viewport());
    EXPECT_EQ(colourAt(viewport, viewport.width() - 2, viewport.height() - 2), QColor(Qt::cyan));
}

using ControlsTest = WidgetsTest;

TEST_F(ControlsTest, EveryControlIsFoundByItsName)
{
    const QImage picture(4, 4, QImage::Format_RGB32);
    Panel panel(&m_window, "Panel1", QRect(0, 0, 200, 100), NamedColour::clSilver, Panel::Bevel::Raised);
    Shape shape(&panel, "Shape12", QRect(5, 5, 10, 10), Shape::Form::Rectangle);
    Label label(&panel, "Label1", QRect(20, 5, 40, 14), "U1", NamedColour::clSilver);
    StaticText text(&panel, "StaticText1", QPoint(60, 5), "LCD", lcdLabelFont());
    PushButton push(&m_window, "Button1", QRect(0, 110, 60, 24), "Start");
    BitmapButton bitmap(&m_window, "BitBtn1", QRect(70, 110, 30, 24), picture);
    Picture image(&m_window, "Image1", QRect(110, 110, 4, 4), picture);
    ToolBar bar(&m_window, "ToolBar1", QRect(0, 140, 200, 20));
    SpeedButton* speed = bar.addButton("SpeedButton1", QRect(0, 0, 40, 20), "Go");
    TextPage page(&m_window, "Memo1", QRect(120, 110, 100, 40), NamedColour::white);
    const std::pair<const char*, QWidget*> controls[] = {
        {"Panel1", &panel},   {"Shape12", &shape}, {"Label1", &label}, {"StaticText1", &text},  {"Button1", &push},
        {"BitBtn1", &bitmap}, {"Image1", &image},  {"ToolBar1", &bar}, {"SpeedButton1", speed}, {"Memo1", &page},
    };
    for (const auto& [name, control] : controls)
        EXPECT_EQ(m_window.findChild<QWidget*>(name), control) << name;
}

using VisibilityTest = WidgetsTest;

TEST_F(VisibilityTest, SetShownTouchesTheControlOnlyOnAChange)
{
    const struct {
        bool shownBefore;
        bool shown;
        int calls;
    } cases[] = {
        {true, true, 0},
        {false, false, 0},
        {true, false, 1},
        {false, true, 1},
    };
    VisibilityProbe probe(&m_window);
    probe.setGeometry(10, 10, 20, 20);
    showWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shownBefore << " -> " << c.shown);
        probe.setVisible(c.shownBefore);
        probe.calls = 0;
        setShown(&probe, c.shown);
        EXPECT_EQ(probe.calls, c.calls);
        EXPECT_EQ(probe.isVisible(), c.shown);
    }
}

}  // namespace
}  // namespace sekvar
