/*
 * Checks the window's controls by the pixels they paint and by how they react to keys, mouse
 * clicks, focus and changes of state. The fixture holds one parent window painted in a backdrop
 * colour; a test puts controls on it, shows it where exposure, focus or visibility matters, then
 * grabs an image and compares single pixels at hand-computed places. Grabbing the window instead
 * of the control shows what the parent contributes, so a backdrop pixel proves that a control left
 * that spot unpainted. Two small helpers count paint events and setVisible calls, for the tests
 * where the point is that nothing needless happens.
 */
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

#include <QFontDatabase>
#include <QFontInfo>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>

namespace sekvar {
namespace {

// A colour no named colour has, so a pixel of it can only be the backdrop.
const QColor kBackdrop(200, 100, 150);
// A key colour no named colour has, for the transparent part of pictures.
const QColor kPictureKey(255, 0, 255);

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The counter has no parent and relies on QObject to detach the filter when it is destroyed,
    // so a counter local to a loop body counts for that pass alone.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        // False hands the event on to the widget; true would swallow the paint and leave the
        // widget undrawn.
        return false;
    }

private:
    int m_count = 0;
};

// Counts the calls of setVisible, whatever Qt would do with them.
class VisibilityProbe : public QWidget {
public:
    using QWidget::QWidget;
    int calls = 0;
    // QWidget::setVisible is virtual, and show() and hide() go through it too, so those calls are
    // counted as well. The call is still forwarded, because the test also reads isVisible()
    // afterwards.
    void setVisible(bool visible) override
    {
        ++calls;
        QWidget::setVisible(visible);
    }
};

QColor colourAt(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));  // alpha dropped: compare RGB only
}

// Renders the widget with its children, in the widget's own coordinates: (0,0) is its top-left
// pixel wherever it lies in the window. It works for a widget that has not been shown, which some
// tests rely on.
QImage grabbed(QWidget& widget) { return widget.grab().toImage(); }

// Runs the event loop in steps of 10 ms until the condition holds, for about 5 s at most (500
// steps). The condition is tested before each step, so one that already holds costs no wait, and
// once more at the end, so the result takes in the last step.
bool waitUntil(const std::function<bool()>& done)
{
    for (int i = 0; i < 500 && !done(); ++i)
        QTest::qWait(10);
    return done();
}

// A fresh backdrop window for every case.
class WidgetsTest : public ::testing::Test {
protected:
    WidgetsTest()
    {
        m_window.setGeometry(0, 0, 240, 160);
        QPalette colours = m_window.palette();
        // Child widgets inherit this palette, so a control that filled itself with its Window role
        // would look like the backdrop too.
        colours.setColor(QPalette::Window, kBackdrop);
        m_window.setPalette(colours);
        m_window.setAutoFillBackground(true);
    }

    // Children are added first: those added after show() would start hidden.
    void showWindow()
    {
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    // Tests create their controls on the stack as children of this window. They go out of scope
    // before the fixture does and take themselves off the parent's list, so the window does not
    // delete them a second time. A nested control must likewise be declared after its parent.
    QWidget m_window;
};

using ColourTest = WidgetsTest;

TEST_F(ColourTest, NamesAndValuesOfAllColours)
{
    QPalette palette;
    // An unusual Button colour shows that clBtnFace is looked up in the palette passed in, while
    // the other names keep fixed values whatever the palette holds.
    palette.setColor(QPalette::Button, QColor(12, 34, 56));
    struct Case {
        NamedColour colour;
        const char* name;
        QColor rgb;
    };
    const Case cases[] = {
        {NamedColour::clRed, "clRed", QColor(255, 0, 0)},
        {NamedColour::clLime, "clLime", QColor(0, 255, 0)},
        {NamedColour::clGreen, "clGreen", QColor(0, 128, 0)},
        {NamedColour::clBlack, "clBlack", QColor(0, 0, 0)},
        {NamedColour::clSilver, "clSilver", QColor(192, 192, 192)},
        {NamedColour::clYellow, "clYellow", QColor(255, 255, 0)},
        {NamedColour::clAqua, "clAqua", QColor(0, 255, 255)},
        {NamedColour::clBtnFace, "clBtnFace", QColor(12, 34, 56)},
        {NamedColour::white, "white", QColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(colourName(c.colour), c.name);
        EXPECT_EQ(toQColor(c.colour, palette), c.rgb);
    }
}

using ShapeTest = WidgetsTest;

TEST_F(ShapeTest, RectangleHasOneBlackPixelOutlineAroundItsFill)
{
    Shape shape(&m_window, "Shape1", QRect(10, 10, 9, 33), Shape::Form::Rectangle, NamedColour::clRed);
    showWindow();
    const QImage image = grabbed(shape);
    // Fatal, because the pixel table below is only valid for this size: the last column is 8 and
    // the last row 32, so (1,1) and (7,31) are the outermost pixels of the fill.
    ASSERT_EQ(image.size(), QSize(9, 33));
    const QColor black(Qt::black), red(Qt::red);
    const struct {
        int x, y;
        QColor expected;
    } pixels[] = {
        {0, 0, black}, {8, 0, black},  {0, 32, black}, {8, 32, black},  // corners
        {4, 0, black}, {4, 32, black}, {0, 16, black}, {8, 16, black},  // edges
        {1, 1, red},   {7, 31, red},   {4, 16, red},                    // inside
    };
    for (const auto& p : pixels) {
        SCOPED_TRACE(testing::Message() << "pixel " << p.x << "," << p.y);
        EXPECT_EQ(colourAt(image, p.x, p.y), p.expected);
    }
}

// With a side of 2 the two outline edges already take up both pixels, and with a side of 1 they
// coincide, so no lime fill may show through. The shapes are grabbed without showing the window.
TEST_F(ShapeTest, RectanglesOneOrTwoPixelsAcrossAreSolidBlack)
{
    const QSize sizes[] = {{2, 20}, {1, 20}, {20, 2}, {20, 1}};
    for (QSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        Shape shape(&m_window, "Bar", QRect(QPoint(5, 5), size), Shape::Form::Rectangle, NamedColour::clLime);
        const QImage image = grabbed(shape);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                ASSERT_EQ(colourAt(image, x, y), QColor(Qt::black)) << "at " << x << "," << y;
    }
}

TEST_F(ShapeTest, CircleLeavesItsCornersToTheParent)
{
    // The odd side gives a true middle pixel: the box spans x 40 to 60 and y 30 to 50, so its
    // centre is (50,40) and the top of the outline is at (50,30).
    const QRect box(40, 30, 21, 21);
    Shape circle(&m_window, "Shape7", box, Shape::Form::Circle, NamedColour::clYellow);
    showWindow();
    const QImage image = grabbed(m_window);
    EXPECT_EQ(colourAt(image, box.left(), box.top()), kBackdrop);
    EXPECT_EQ(colourAt(image, box.right(), box.bottom()), kBackdrop);
    EXPECT_EQ(colourAt(image, box.center().x(), box.center().y()), QColor(Qt::yellow));
    // The antialiased outline blends into its neighbours but stays dark.
    EXPECT_LT(colourAt(image, box.center().x(), box.top()).lightness(), 80);
}

// Repaints are counted up to the moment a marker widget, updated right after
// the change, has been painted: both updates are flushed together.
TEST_F(ShapeTest, SetFillRepaintsOnlyOnAChange)
{
    struct Case {
        NamedColour before;
        NamedColour after;
        bool repaints;
    };
    const Case cases[] = {
        {NamedColour::clRed, NamedColour::clRed, false},
        {NamedColour::clRed, NamedColour::clLime, true},
        {NamedColour::clBtnFace, NamedColour::clBtnFace, false},
        {NamedColour::clBtnFace, NamedColour::white, true},
    };
    Shape shape(&m_window, "Shape1", QRect(10, 10, 20, 20), Shape::Form::Circle);
    QWidget marker(&m_window);
    marker.setGeometry(100, 100, 10, 10);
    showWindow();
    const PaintCounter markerPaints(&marker);

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << colourName(c.before) << " -> " << colourName(c.after));
        shape.setFill(c.before);
        // Flushes the repaint that setting the starting colour may have caused, before the counter
        // below exists; otherwise it would be counted as an effect of the change under test.
        QCoreApplication::processEvents();
        const PaintCounter paints(&shape);
        const int markerBefore = markerPaints.count();
        shape.setFill(c.after);
        marker.update();
        // A missing repaint cannot be waited for directly, so the marker's paint serves as the
        // signal that pending updates have been carried out. Without it, a case expecting no
        // repaint would pass simply because nothing had been painted yet.
        ASSERT_TRUE(waitUntil([&] { return markerPaints.count() > markerBefore; }));
        // Only whether the shape was painted is compared, since the number of paint events for one
        // change is not fixed.
        EXPECT_EQ(paints.count() > 0, c.repaints);
        EXPECT_EQ(shape.fill(), c.after);
    }
}

using PanelTest = WidgetsTest;

TEST_F(PanelTest, RaisedBevelIsOnePixelLightTopLeftAndDarkBottomRight)
{
    QPalette colours = m_window.palette();
    // Light and Dark get colours different from each other and from the silver fill, so a pixel
    // tells which part of the bevel it belongs to.
    colours.setColor(QPalette::Light, QColor(250, 240, 230));
    colours.setColor(QPalette::Dark, QColor(60, 50, 40));
    m_window.setPalette(colours);
    Panel raised(&m_window, "Panel1", QRect(10, 10, 30, 20), NamedColour::clSilver, Panel::Bevel::Raised);
    Panel flat(&m_window, "Panel2", QRect(50, 10, 30, 20), NamedColour::clSilver, Panel::Bevel::None);
    showWindow();
    const QColor light = colours.color(QPalette::Light), dark = colours.color(QPalette::Dark);
    const QColor silver(192, 192, 192);
    // Each panel is 30x20, so its last pixel is (29,19). Silver at (1,1) and (28,18) limits the
    // raised bevel to one pixel, and silver in the flat panel's corners shows it has none. The
    // top-right and bottom-left corners, where light meets dark, are left out.
    const struct {
        Panel* panel;
        int x, y;
        QColor expected;
    } pixels[] = {
        {&raised, 0, 0, light},  {&raised, 15, 0, light}, {&raised, 0, 10, light}, {&raised, 29, 19, dark},
        {&raised, 15, 19, dark}, {&raised, 29, 10, dark}, {&raised, 1, 1, silver}, {&raised, 28, 18, silver},
        {&flat, 0, 0, silver},   {&flat, 29, 19, silver},
    };
    for (const auto& p : pixels) {
        SCOPED_TRACE(testing::Message() << p.panel->objectName().toStdString() << " " << p.x << "," << p.y);
        EXPECT_EQ(colourAt(grabbed(*p.panel), p.x, p.y), p.expected);
    }
}

using CaptionTest = WidgetsTest;

TEST_F(CaptionTest, LabelIsOpaqueAndStaticTextLetsTheParentThrough)
{
    Label label(&m_window, "Label3", QRect(10, 10, 60, 20), "A", NamedColour::clLime);
    StaticText text(&m_window, "StaticText1", QPoint(10, 50), "    x", lcdLabelFont());
    showWindow();
    const QImage image = grabbed(m_window);
    EXPECT_EQ(colourAt(image, 10 + 59, 10 + 19), QColor(Qt::green));  // corner away from the caption
    // The text sizes itself, as it is given only a position. The probe at (11,51) lies one pixel
    // inside its corner at (10,50), and would prove nothing if the widget were too narrow to cover
    // it.
    ASSERT_GT(text.width(), 4);
    EXPECT_EQ(colourAt(image, 11, 51), kBackdrop);  // over the leading blanks
}

TEST_F(CaptionTest, FontsFallBackToLiberationWhereTheFamilyIsMissing)
{
    const struct {
        QFont font;
        const char* family;
        const char* fallback;
        int pixelSize;
    } cases[] = {
        {windowFont(), "MS Sans Serif", "Liberation Sans", 11},
        {lcdLabelFont(), "Courier New", "Liberation Mono", 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        // QFontInfo describes the font actually chosen, whereas QFont would only repeat the family
        // asked for. The expected family therefore depends on whether the machine has it
        // installed.
        const QFontInfo resolved(c.font);
        const bool installed = QFontDatabase::hasFamily(c.family);
        EXPECT_EQ(resolved.family(), installed ? c.family : c.fallback);
        EXPECT_EQ(resolved.pixelSize(), c.pixelSize);
        EXPECT_FALSE(resolved.bold());
        EXPECT_FALSE(resolved.italic());
    }
}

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
    // Same size as the button with the picture, so the same coordinates hit the same part of the
    // face in both. Comparing the two avoids assuming what colour the style paints there.
    BitmapButton bare(&m_window, "BitBtn2", QRect(60, 10, 40, 30), QImage());
    showWindow();
    const QImage image = grabbed(button);
    // The picture's origin is ((40-10)/2, (30-6)/2) = (15,12), so its last pixel (9,5) lands on
    // (24,17) and its bottom-left key pixel on (15,17).
    EXPECT_EQ(colourAt(image, 15, 12), QColor(Qt::blue));
    EXPECT_EQ(colourAt(image, 24, 17), QColor(Qt::green));
    EXPECT_EQ(colourAt(image, 20, 15), colourAt(grabbed(bare), 20, 15));
    EXPECT_EQ(colourAt(image, 15, 17), colourAt(grabbed(bare), 15, 17));
    EXPECT_NE(colourAt(image, 20, 15), kPictureKey);
}

TEST_F(ButtonTest, TabSkipsSpeedButtonsAndReachesTheBitmapButton)
{
    PushButton first(&m_window, "Button1", QRect(10, 10, 60, 24), "Start");
    // The tool bar is created between the two buttons, so in the default tab order its speed
    // button would come before the bitmap button if it accepted Tab focus.
    ToolBar bar(&m_window, "ToolBar1", QRect(0, 40, 240, 26));
    bar.addButton("SpeedButton1", QRect(2, 2, 60, 22), "Pages");
    BitmapButton bitmap(&m_window, "BitBtn1", QRect(10, 80, 40, 30), QImage());
    showWindow();
    first.setFocus();
    QTest::keyClick(&first, Qt::Key_Tab);
    // The window's own focusWidget() is asked, not the application's, so the result does not
    // depend on the window being active.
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

using PictureTest = WidgetsTest;

TEST_F(PictureTest, DrawsUnscaledFromTheTopLeftCorner)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixelColor(0, 0, Qt::blue);
    Picture picture(&m_window, "Image1", QRect(20, 20, 16, 16), image);
    showWindow();
    const QImage shown = grabbed(m_window);
    // The 4x4 image covers window pixels 20 to 23 each way. (24,24) is still inside the 16x16
    // control, so the backdrop there shows both that the image is not stretched and that the rest
    // is not filled.
    EXPECT_EQ(colourAt(shown, 20, 20), QColor(Qt::blue));
    EXPECT_EQ(colourAt(shown, 23, 23), QColor(Qt::red));
    EXPECT_EQ(colourAt(shown, 24, 24), kBackdrop);
}

using TextPageTest = WidgetsTest;

TEST_F(TextPageTest, KeyboardDoesNotChangeTheText)
{
    TextPage page(&m_window, "Memo1", QRect(10, 10, 200, 100), NamedColour::white);
    page.setPlainText("line one\nline two");
    showWindow();
    page.setFocus();
    // From the end of the text each of these keys would alter an editable page: letters and Return
    // would add, Backspace would remove, and Delete after Home would take the first character of
    // the line.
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
    // 400 characters without a line break form a single text block, so more than one layout line
    // in that block can only come from wrapping.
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
    // isVisible() is true only while the parents are visible too, so the cases that expect a
    // visible probe need the window shown first.
    showWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shownBefore << " -> " << c.shown);
        probe.setVisible(c.shownBefore);
        // Bringing the probe to its starting state goes through the counted setVisible, so the
        // count is cleared before setShown is called.
        probe.calls = 0;
        setShown(&probe, c.shown);
        EXPECT_EQ(probe.calls, c.calls);
        EXPECT_EQ(probe.isVisible(), c.shown);
    }
}

}  // namespace
}  // namespace sekvar
