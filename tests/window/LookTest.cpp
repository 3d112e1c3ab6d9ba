// What the user sees, read back as pixels of the whole window grabbed from the
// real widgets, and how much a tick repaints.

#include "FormFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/ColourPrinter.h"

#include <QApplication>
#include <QEvent>
#include <QImage>

#include <map>
#include <string>
#include <vector>

namespace sekvar::test {
namespace {

using test::PrintTo;  // a case prints as its name

using enum NamedColour;

QColor pixel(const QImage& image, QPoint at) { return QColor(image.pixel(at)); }

int blackPixels(const QImage& image, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 0))
                ++count;
    return count;
}

// --- Single pixels ------------------------------------------------------------------

struct PixelCase {
    const char* name;
    std::vector<const char*> steps;
    QPoint at;  // window coordinates
    NamedColour expected;
};

class FormPixel : public ShownFormTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(FormPixel, HasTheColourTheStateGivesIt)
{
    const PixelCase& c = GetParam();
    run(c.steps);
    const QImage image = grabbed();
    EXPECT_EQ(pixel(image, c.at), colour(c.expected)) << "at " << c.at.x() << ", " << c.at.y();
}

const PixelCase kPixelCases[] = {
    // The LCD: green ground, the text layer's frame on columns 0 and 288 and
    // rows 0 and 95, and the green again below it in row 96.
    {"LcdGround", {"tick"}, kPanel4 + QPoint(260, 85), clGreen},
    {"LcdFrameLeft", {"tick"}, kPanel4 + QPoint(0, 50), clBlack},
    {"LcdFrameRight", {"tick"}, kPanel4 + QPoint(288, 50), clBlack},
    {"LcdFrameTop", {"tick"}, kPanel4 + QPoint(150, 0), clBlack},
    {"LcdFrameBottom", {"tick"}, kPanel4 + QPoint(150, 95), clBlack},
    {"LcdBelowFrame", {"tick"}, kPanel4 + QPoint(150, 96), clGreen},
    {"LcdCircleOfSupplyOff", {"tick"}, kPanel4 + QPoint(61 + 6, 2 + 6), clGreen},
    {"LcdCircleOfSupplyOn", {"Button11", "tick"}, kPanel4 + QPoint(61 + 6, 2 + 6), clBlack},
    // The mimic.
    {"ClosedW1Bar", {"tick", "Button1", "tick"}, kPanel1 + QPoint(252 + 4, 80 + 10), clRed},
    {"OpenW1Bar", {"tick"}, kPanel1 + QPoint(240 + 8, 92 + 4), clLime},
    {"U1LampOff", {"tick"}, kPanel1 + QPoint(248 + 8, 24 + 8), clLime},
    {"U1LampOnAtOnce", {"tick", "Button11"}, kPanel1 + QPoint(248 + 8, 24 + 8), clRed},
    // The front panel's LEDs over their dots.
    {"BlockingLedInManual", {"tick"}, kPanel5 + QPoint(752 + 8, 96 + 8), clRed},
    {"BlockingLedInAutomatic", {"Button18", "tick"}, kPanel5 + QPoint(752 + 8, 96 + 8), clBtnFace},
    {"SupplyLed", {"tick"}, kPanel5 + QPoint(752 + 8, 70 + 8), clLime},
    // The signalling strip.
    {"ManualLampInManual", {"tick"}, QPoint(0, 273) + QPoint(8 + 8, 8 + 8), clRed},
    {"AutomaticLampInManual", {"tick"}, QPoint(0, 273) + QPoint(392 + 8, 8 + 8), clBtnFace},
    {"BlockLampInManual", {"tick"}, QPoint(419, 273) + QPoint(336 + 8, 8 + 8), clRed},
    {"BlockLampInAutomatic", {"Button18", "tick"}, QPoint(419, 273) + QPoint(336 + 8, 8 + 8), clBtnFace},
    // Panel fills, and the window's own colour in the gaps between the bands.
    {"MimicPanelFill", {"tick"}, kPanel1 + QPoint(100, 100), clSilver},
    {"SignallingStripFill", {"tick"}, QPoint(200, 290), clSilver},
    {"GapBelowToolBar", {"tick"}, QPoint(700, 29), clBtnFace},
    {"GapBetweenStripPanels", {"tick"}, QPoint(418, 290), clBtnFace},
    // A text page in its fill, at its left margin.
    {"MakerPageFill", {"tick", "SpeedButton1"}, kPanel1 + QPoint(152 + 3, 8 + 100), clYellow},
    {"SimulatorPageFill", {"tick", "SpeedButton2"}, kPanel1 + QPoint(152 + 3, 8 + 100), clAqua},
    {"DevicePageFill", {"tick", "SpeedButton3"}, kPanel1 + QPoint(152 + 3, 8 + 100), clLime},
};

INSTANTIATE_TEST_SUITE_P(FormLook, FormPixel, ::testing::ValuesIn(kPixelCases), test::caseName);

// --- Areas of the front-panel picture that controls must cover ----------------------

struct CoverCase {
    const char* name;
    QRect area;  // window coordinates of white in the picture
};

class FormCover : public ShownFormTest, public ::testing::WithParamInterface<CoverCase> {};

// The picture lies 1 pixel below the top of Panel5; its white display window
// and LED dots must not show anywhere.
TEST_P(FormCover, NoWhiteOfThePictureShowsThrough)
{
    tick();
    const QImage image = grabbed();
    const QRect area = GetParam().area;
    int white = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            white += image.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_EQ(white, 0);
}

const CoverCase kCoverCases[] = {
    {"DisplayWindowUnderTheLcd", QRect(kImage1 + QPoint(100, 88), kImage1 + QPoint(370, 175))},
    {"SupplyDotUnderItsLed", QRect(kImage1 + QPoint(756, 72), kImage1 + QPoint(765, 81))},
    {"BlockingDotUnderItsLed", QRect(kImage1 + QPoint(756, 99), kImage1 + QPoint(765, 109))},
};

INSTANTIATE_TEST_SUITE_P(FormLook, FormCover, ::testing::ValuesIn(kCoverCases), test::caseName);

// A shown page lies above every shape of the diagram: no pixel of the lit U1
// lamp or of the closed W1 bar shows through it.
using FormPagePixels = ShownFormTest;

TEST_F(FormPagePixels, TextPageCoversTheDiagram)
{
    run({"Button11", "Button1", "tick", "SpeedButton1"});
    const QImage image = grabbed();
    const QRect lamp(kPanel1 + QPoint(248, 24), QSize(17, 17));
    const QRect bar(kPanel1 + QPoint(252, 80), QSize(9, 33));
    int red = 0;
    for (const QRect& area : {lamp, bar})
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                red += image.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_EQ(red, 0);
}

// --- The status word "Blokada" on line 4 --------------------------------------------

using FormLcdPixels = ShownFormTest;

// Between the places of the labels W4 and W5, line 4 holds only letters of
// "Blokada".
constexpr QRect kBetweenW4AndW5(kPanel4 + QPoint(128, 72), QSize(50, 20));

TEST_F(FormLcdPixels, StatusWordIsBlackOnGreenInManualOperation)
{
    tick();
    const QImage image = grabbed();
    EXPECT_GT(blackPixels(image, kBetweenW4AndW5), 0);
    EXPECT_EQ(pixel(image, kPanel4 + QPoint(260, 85)), colour(clGreen));
}

TEST_F(FormLcdPixels, NoStatusWordWhileTheAutomatIsActive)
{
    run({"Button18", "tick"});
    EXPECT_EQ(blackPixels(grabbed(), kBetweenW4AndW5), 0);
}

// --- Repainting -------------------------------------------------------------------

// Counts the paint events of the window and of every control in it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& root)
    {
        root.installEventFilter(this);
        for (QWidget* widget : root.findChildren<QWidget*>())
            widget->installEventFilter(this);
    }
    int total() const
    {
        int sum = 0;
        for (const auto& [name, count] : m_counts)
            sum += count;
        return sum;
    }
    const std::map<std::string, int>& counts() const { return m_counts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_counts[watched->objectName().toStdString()];
        return false;
    }

private:
    std::map<std::string, int> m_counts;
};

using FormRepaint = ShownFormTest;

// Delivers what is pending, without waiting: a shown or hidden control posts
// its repaint, and that repaint may post more.
void flushPaints()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

TEST_F(FormRepaint, TickThatChangesNothingRepaintsNothing)
{
    tick(3);
    flushPaints();
    PaintCounter paints(form);

    tick();
    flushPaints();

    EXPECT_EQ(paints.total(), 0) << ::testing::PrintToString(paints.counts());
}

// The counter sees paints at all: a tick that shows a closed breaker repaints.
TEST_F(FormRepaint, TickThatShowsABreakerRepaintsItsSymbols)
{
    tick(3);
    flushPaints();
    PaintCounter paints(form);

    click("Button1");
    tick();
    flushPaints();

    EXPECT_GT(paints.counts().count("Shape1"), 0u);
}

}  // namespace
}  // namespace sekvar::test
