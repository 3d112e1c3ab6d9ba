// Spot checks of the window's layout: places and parents, captions, the fixed
// size, stacking, and that captions and LCD lines fit where they are drawn.

#include "FormFixture.h"

#include "window/widgets/WindowFont.h"

#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>

#include <string>

namespace sekvar::test {
namespace {

using FormLayout = FormTest;

// The geometry is relative to the parent, not the window: Button16 at y 26 in Panel1, itself at y
// 30, lies at window y 56.
struct PlaceCase {
    const char* control;
    const char* parent;
    QRect geometry;
};

TEST_F(FormLayout, ControlsSitInTheirParentsAtTheirPlaces)
{
    const PlaceCase places[] = {
        {"ToolBar1", "Form1", {0, 0, 866, 28}},     {"SpeedButton4", "ToolBar1", {434, 2, 145, 25}},
        {"Panel1", "Form1", {0, 30, 865, 241}},     {"Shape1", "Panel1", {252, 80, 9, 33}},
        {"Shape24", "Panel1", {240, 92, 33, 9}},    {"Shape12", "Panel1", {248, 24, 17, 17}},
        {"Button16", "Panel1", {640, 26, 49, 17}},  {"Button1", "Form1", {184, 118, 49, 17}},
        {"Button15", "Form1", {544, 56, 49, 17}},   {"Button17", "Form1", {32, 281, 145, 17}},
        {"Button18", "Form1", {240, 281, 145, 17}}, {"Panel3", "Form1", {0, 273, 417, 33}},
        {"Shape23", "Panel3", {392, 8, 17, 17}},    {"Panel2", "Form1", {419, 273, 446, 33}},
        {"Shape30", "Panel2", {336, 8, 17, 17}},    {"Panel5", "Form1", {0, 308, 865, 267}},
        {"Image1", "Panel5", {0, 1, 865, 265}},     {"Shape21", "Panel5", {752, 96, 17, 17}},
        {"Shape29", "Panel5", {752, 70, 17, 17}},   {"BitBtn1", "Panel5", {496, 72, 60, 60}},
        {"BitBtn2", "Panel5", {560, 136, 60, 60}},  {"BitBtn3", "Panel5", {496, 200, 60, 60}},
        {"BitBtn4", "Panel5", {432, 136, 60, 60}},  {"Panel4", "Panel5", {96, 89, 289, 97}},
        {"Image2", "Panel4", {0, 0, 289, 97}},      {"Shape44", "Panel4", {61, 2, 13, 13}},
        {"Shape37", "Panel4", {56, 32, 23, 9}},     {"Shape31", "Panel4", {104, 47, 9, 23}},
    };
    for (const PlaceCase& p : places) {
        SCOPED_TRACE(p.control);
        const QWidget* widget = control(p.control);
        // A widget without a parent would make the next line dereference null, so the test stops
        // here.
        ASSERT_NE(widget->parentWidget(), nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName().toStdString(), p.parent);
        EXPECT_EQ(widget->geometry(), p.geometry);
    }
    // Sized to their captions, so only their corners are fixed.
    EXPECT_EQ(control("StaticText1")->pos(), QPoint(30, 27));
    EXPECT_EQ(control("StaticText5")->pos(), QPoint(181, 71));
    EXPECT_EQ(control("StaticText5")->parentWidget()->objectName(), QStringLiteral("Panel4"));
}

TEST_F(FormLayout, CaptionsAreTheLayouts)
{
    const struct {
        const char* control;
        const char* caption;
    } captions[] = {
        {"SpeedButton1", "O firmie"},
        {"SpeedButton2", "Opis programu symulatora"},
        {"SpeedButton3", "Opis Sekvar"},
        {"SpeedButton4", "Powrót do symulacji"},
        {"Button1", "Zał. W1"},
        {"Button10", "Wył. W5"},
        {"Button12", "Wył. U1"},
        {"Button16", "Wył. U3"},
        {"Button17", " Blokada SZR. Praca ręczna"},
        {"Button18", "Praca automatyczna"},
    };
    // Both sides are compared as UTF-8 bytes, spaces included, so the leading space of Button17's
    // caption is part of what is checked.
    for (const auto& c : captions)
        EXPECT_EQ(button(c.control)->text().toStdString(), c.caption) << c.control;
    EXPECT_EQ(form.windowTitle().toStdString(), "Symulator Sekvar [Q7]");
    EXPECT_FALSE(form.windowIcon().isNull());
}

// The title bar and the task switcher take the size nearest to what they
// draw: on an ordinary screen the 32-pixel picture the window always had,
// on a dense one a larger drawing rather than that one blown up.
TEST_F(FormLayout, WindowIconHoldsEverySizeOfThePicture)
{
    const QIcon icon = form.windowIcon();
    // The lists are compared in order, so the sizes must also be reported from smallest to
    // largest.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{32, 32}, {64, 64}, {128, 128}}));
    for (const int side : {32, 64, 128}) {
        // The ratio of 1.0 asks for exactly side by side pixels whatever the screen; a ratio of 2
        // would ask for 64 pixels where 32 are meant. Both images are converted to one format so
        // that the comparison is about pixels.
        const QImage shown = icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        // The 32-pixel picture has no size in its file name, while the others do, as in
        // icon-64.png.
        const QString file =
            side == 32 ? QStringLiteral(":/sekvar/icon.png") : QStringLiteral(":/sekvar/icon-%1.png").arg(side);
        EXPECT_EQ(shown, QImage(file).convertToFormat(QImage::Format_ARGB32)) << side;
    }
}

TEST_F(FormLayout, WindowHasAFixedClientSize)
{
    EXPECT_EQ(form.size(), QSize(866, 576));
    // Equal minimum and maximum sizes are what keep the window from being resized; the size alone
    // would not show that.
    EXPECT_EQ(form.minimumSize(), QSize(866, 576));
    EXPECT_EQ(form.maximumSize(), QSize(866, 576));
}

TEST_F(FormLayout, EveryButtonCaptionFitsItsButton)
{
    QStringList names;
    for (int n = 1; n <= 18; ++n)
        names << QStringLiteral("Button%1").arg(n);
    for (int n = 1; n <= 4; ++n)
        names << QStringLiteral("SpeedButton%1").arg(n);
    for (const QString& name : names) {
        const QAbstractButton* b = button(name);
        // Measured with the button's own font, leaving 4 pixels for the edges: the 49-pixel
        // Button1 has room for a caption of 45.
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 4)
            << name.toStdString() << " \"" << b->text().toStdString() << '"';
    }
}

// Labels laid out for a narrower font must still show their whole caption.
TEST_F(FormLayout, EveryLabelCaptionFitsItsLabel)
{
    for (const char* name : {"Label1", "Label4", "Label5", "Label6", "Label7", "Label8"}) {
        const auto* label = form.findChild<const QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        // Unlike a button, a label may use its full width, so no margin is taken off here.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << name << " \"" << label->text().toStdString() << '"';
    }
}

TEST_F(FormLayout, FullLcdLineFitsTheLcd)
{
    const QFontMetrics metrics(lcdFont());
    // Settings lines start at x 4 and Image2 is 289 pixels wide, which leaves 285 for the text.
    // The row of W, a wide letter, stands for the worst case should the font not be of fixed
    // pitch.
    for (const char* line : {"<-     Nastawy    ->", " Top. rozruchu wył. ", "WWWWWWWWWWWWWWWWWWWW"})
        EXPECT_LE(4 + metrics.horizontalAdvance(QString::fromUtf8(line)), 289) << '"' << line << '"';
}

// Later siblings lie above earlier ones.
TEST_F(FormLayout, StackingFollowsTheCreationOrder)
{
    // The order matters where siblings overlap: Button1 lies within Panel1's rectangle and would
    // be covered if the panel were above it. Button16 lies within the pages' rectangle and above
    // RichEdit3, so a page must hide it or it would stand on the text.
    const struct {
        const char* below;
        const char* above;
    } pairs[] = {
        {"Panel1", "Button1"},      {"Panel3", "Button17"}, {"RichEdit3", "Button16"}, {"Shape20", "RichEdit1"},
        {"Image1", "Shape21"},      {"Image1", "BitBtn1"},  {"Image1", "Panel4"},      {"Image2", "Shape44"},
        {"Shape32", "StaticText1"}, {"Panel5", "ToolBar1"},
    };
    for (const auto& p : pairs) {
        QWidget* below = control(p.below);
        QWidget* above = control(p.above);
        // Positions in two different child lists cannot be compared, so a pair with different
        // parents stops the test.
        ASSERT_EQ(below->parentWidget(), above->parentWidget()) << p.below << " and " << p.above;
        // Qt paints sibling widgets in the order of the parent's child list, and raise() and
        // lower() move a widget within it. The index therefore gives the present stacking, even
        // after such a call.
        const QObjectList& siblings = below->parentWidget()->children();
        EXPECT_LT(siblings.indexOf(below), siblings.indexOf(above)) << p.above << " should lie above " << p.below;
    }
}

TEST_F(FormLayout, ButtonsShowTheHandPointer)
{
    // The search goes through all levels and by base class, so it takes in the toolbar buttons and
    // the front panel's keys, and a button added later is checked without a change here.
    for (const QAbstractButton* b : form.findChildren<QAbstractButton*>())
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << b->objectName().toStdString();
}

}  // namespace
}  // namespace sekvar::test
