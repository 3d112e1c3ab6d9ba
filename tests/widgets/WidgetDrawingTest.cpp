// What the widgets paint: the named colours, the shapes' outlines and
// fills, the panel's bevel, the captions' backgrounds and fonts, and the
// picture drawn unscaled.

#include "WidgetsFixture.h"

#include "window/widgets/Label.h"
#include "window/widgets/NamedColour.h"
#include "window/widgets/Panel.h"
#include "window/widgets/Picture.h"
#include "window/widgets/Shape.h"
#include "window/widgets/StaticText.h"
#include "window/widgets/WindowFont.h"

#include "tests/support/ColourPrinter.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace sekvar {
namespace {

using namespace widgets_test;

using ColourTest = WidgetsTest;

TEST_F(ColourTest, NamesAndValuesOfAllColours)
{
    QPalette palette;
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
        QCoreApplication::processEvents();
        const PaintCounter paints(&shape);
        const int markerBefore = markerPaints.count();
        shape.setFill(c.after);
        marker.update();
        ASSERT_TRUE(waitUntil([&] { return markerPaints.count() > markerBefore; }));
        EXPECT_EQ(paints.count() > 0, c.repaints);
        EXPECT_EQ(shape.fill(), c.after);
    }
}

using PanelTest = WidgetsTest;

TEST_F(PanelTest, RaisedBevelIsOnePixelLightTopLeftAndDarkBottomRight)
{
    QPalette colours = m_window.palette();
    colours.setColor(QPalette::Light, QColor(250, 240, 230));
    colours.setColor(QPalette::Dark, QColor(60, 50, 40));
    m_window.setPalette(colours);
    Panel raised(&m_window, "Panel1", QRect(10, 10, 30, 20), NamedColour::clSilver, Panel::Bevel::Raised);
    Panel flat(&m_window, "Panel2", QRect(50, 10, 30, 20), NamedColour::clSilver, Panel::Bevel::None);
    showWindow();
    const QColor light = colours.color(QPalette::Light), dark = colours.color(QPalette::Dark);
    const QColor silver(192, 192, 192);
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
        const QFontInfo resolved(c.font);
        const bool installed = QFontDatabase::hasFamily(c.family);
        EXPECT_EQ(resolved.family(), installed ? c.family : c.fallback);
        EXPECT_EQ(resolved.pixelSize(), c.pixelSize);
        EXPECT_FALSE(resolved.bold());
        EXPECT_FALSE(resolved.italic());
    }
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
    EXPECT_EQ(colourAt(shown, 20, 20), QColor(Qt::blue));
    EXPECT_EQ(colourAt(shown, 23, 23), QColor(Qt::red));
    EXPECT_EQ(colourAt(shown, 24, 24), kBackdrop);
}

}  // namespace
}  // namespace sekvar
