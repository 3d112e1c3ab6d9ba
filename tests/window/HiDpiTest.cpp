// The whole window on a screen with a device pixel ratio above 1 (2 unless
// QT_SCALE_FACTOR says otherwise): the layout stays the one measured in
// window pixels, and the LCD and the pictures are drawn at the device's
// resolution, not enlarged from a picture of the window's size. A picture
// enlarged from window pixels shows every window pixel as a uniform block of
// device pixels (or, smoothed, as blends at every edge); the checks here
// fail for both.

#include "FormFixture.h"
#include "tests/support/ColourPrinter.h"

#include <QImage>

#include <cmath>
#include <string>

namespace sekvar::test {
namespace {

using enum NamedColour;

// Window coordinates of the key BitBtn1.
constexpr QPoint kBitBtn1 = kPanel5 + QPoint(496, 72);

// The scale factor counts only from the start of the application, which the
// test main makes before the first test: it is set while the program's static
// objects are made, before main.
struct ScaleFactorAtStart {
    ScaleFactorAtStart()
    {
        if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            qputenv("QT_SCALE_FACTOR", "2");
    }
} scaleFactorAtStart;

class HiDpiFormTest : public ShownFormTest {
protected:
    HiDpiFormTest() { tick(); }

    qreal ratio() const { return form.devicePixelRatioF(); }
};

// The number of window pixels in area (window coordinates) whose device
// pixels are not all of one colour, at a device pixel ratio of 2.
int pixelsWithFinerDetail(const QImage& device, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb corner = device.pixel(2 * x, 2 * y);
            if (device.pixel(2 * x + 1, 2 * y) != corner || device.pixel(2 * x, 2 * y + 1) != corner
                || device.pixel(2 * x + 1, 2 * y + 1) != corner)
                ++count;
        }
    return count;
}

// --- The layout, at any ratio ------------------------------------------------------

using HiDpiLayout = HiDpiFormTest;

TEST_F(HiDpiLayout, ControlsKeepTheirPlacesInWindowPixels)
{
    ASSERT_GT(ratio(), 1.0);
    EXPECT_EQ(form.size(), QSize(866, 576));
    const struct {
        const char* control;
        QRect inWindow;
    } places[] = {
        {"ToolBar1", {0, 0, 866, 28}},     {"Button1", {184, 118, 49, 17}}, {"Button16", {640, 56, 49, 17}},
        {"Button18", {240, 281, 145, 17}}, {"Shape30", {755, 281, 17, 17}}, {"Image1", {0, 309, 865, 265}},
        {"BitBtn1", {496, 380, 60, 60}},   {"Image2", {96, 397, 289, 97}},  {"Shape44", {157, 399, 13, 13}},
    };
    for (const auto& p : places) {
        const QWidget* widget = control(p.control);
        EXPECT_EQ(QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size()), p.inWindow) << p.control;
    }
    const QImage image = grabbed();
    EXPECT_EQ(image.size(), QSize(qRound(866 * ratio()), qRound(576 * ratio())));
}

// --- Sharpness, at a ratio of 2 ------------------------------------------------

class HiDpiSharpness : public HiDpiFormTest {
protected:
    void SetUp() override
    {
        if (ratio() != 2.0)
            GTEST_SKIP() << "device pixel ratio " << ratio() << ", checked at 2";
    }

    QColor devicePixel(const QImage& image, QPoint windowPixel, QPoint within) const
    {
        return QColor(image.pixel(2 * windowPixel + within));
    }
};

// The LCD's frame covers exactly its window pixels, both device pixels of
// each, with the green right beside it: no half-pixel shift, no blend.
TEST_F(HiDpiSharpness, LcdFrameCoversExactlyItsWindowPixels)
{
    const QImage image = grabbed();
    const QColor black(0, 0, 0);
    const QColor green = toQColor(clGreen, form.palette());
    const struct {
        const char* edge;
        QPoint frame;   // a window pixel of the frame, in Panel4
        QPoint inward;  // the step to the next window pixel inside
    } edges[] = {
        {"left", {0, 50}, {1, 0}},
        {"right", {288, 50}, {-1, 0}},
        {"top", {150, 0}, {0, 1}},
        {"bottom", {150, 95}, {0, -1}},
    };
    for (const auto& e : edges) {
        SCOPED_TRACE(e.edge);
        const QPoint frame = kPanel4 + e.frame;
        for (const QPoint within : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
            EXPECT_EQ(devicePixel(image, frame, within), black);
            EXPECT_EQ(devicePixel(image, frame + e.inward, within), green);
        }
    }
    // Row 96, below the frame, stays green.
    EXPECT_EQ(devicePixel(image, kPanel4 + QPoint(150, 96), {0, 0}), green);
}

// The text is drawn with the font at twice its size: its edges fall inside
// window pixels.
TEST_F(HiDpiSharpness, LcdTextHasDetailFinerThanAWindowPixel)
{
    const QImage image = grabbed();
    const QRect statusLine(kPanel4 + QPoint(90, 70), QSize(100, 22));  // the word "Blokada"
    EXPECT_GT(pixelsWithFinerDetail(image, statusLine), 50);
}

// The window shows the pictures drawn at twice the size, device pixel for
// device pixel.
TEST_F(HiDpiSharpness, FrontPanelPictureIsShownAtItsOwnResolution)
{
    const QImage image = grabbed();
    const QImage picture = QImage(QStringLiteral(":/sekvar/front-panel@2x.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(2 * 862, 2 * 264));
    const QRect title(100, 22, 370, 38);  // the title on the band, picture coordinates
    int differing = 0;
    for (int y = 2 * title.top(); y < 2 * (title.bottom() + 1); ++y)
        for (int x = 2 * title.left(); x < 2 * (title.right() + 1); ++x)
            differing += image.pixel(2 * kImage1 + QPoint(x, y)) != picture.pixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_GT(pixelsWithFinerDetail(image, title.translated(kImage1)), 50);
}

TEST_F(HiDpiSharpness, KeyPictureIsShownAtItsOwnResolution)
{
    const QImage image = grabbed();
    const QImage picture = QImage(QStringLiteral(":/sekvar/key-up@2x.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(112, 112));
    const QRgb keyedOut = picture.pixel(0, picture.height() - 1);
    const QPoint origin = 2 * (kBitBtn1 + QPoint(2, 2));  // centred in the 60 x 60 button
    int compared = 0;
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == keyedOut)
                continue;
            ++compared;
            differing += image.pixel(origin + QPoint(x, y)) != picture.pixel(x, y);
        }
    EXPECT_GT(compared, 10000);
    EXPECT_EQ(differing, 0);
    EXPECT_GT(pixelsWithFinerDetail(image, QRect(kBitBtn1 + QPoint(2, 2), QSize(56, 56))), 20);
}

}  // namespace
}  // namespace sekvar::test
