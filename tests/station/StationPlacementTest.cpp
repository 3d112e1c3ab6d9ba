#include "station/StationPlacement.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace sekvar {

void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}

void PrintTo(StationPlacement::Layout layout, std::ostream* out)
{
    constexpr const char* kNames[] = {"docks", "tabs", "single window", "overlapping"};
    *out << kNames[static_cast<int>(layout)];
}

namespace {

using test::PrintTo;
using Layout = StationPlacement::Layout;

// The station's sizes and the device window's frame as measured under a
// window manager with a 20-pixel title bar and 1-pixel borders.
constexpr StationSizes kSizes{{904, 706}, {402, 672}, {1114, 715}, {1242, 841}};
constexpr QSize kDevice{868, 597};

QSize least(Layout layout)
{
    switch (layout) {
    case Layout::Docks:
        return kSizes.docks;
    case Layout::Tabs:
        return kSizes.tabs;
    case Layout::SingleWindow:
        return kSizes.singleWindow;
    case Layout::Overlapping:
        break;
    }
    return {};
}

// Whatever the layout, each window lies within the screen's room and the
// station has what its layout needs; two windows do not overlap.
void expectInView(const StationPlacement& placement, const QRect& room)
{
    EXPECT_TRUE(room.contains(placement.station)) << testing::PrintToString(placement.station);
    EXPECT_GE(placement.station.width(), least(placement.layout).width());
    EXPECT_GE(placement.station.height(), least(placement.layout).height());
    if (placement.layout == Layout::SingleWindow) {
        EXPECT_TRUE(placement.device.isNull());
        return;
    }
    EXPECT_EQ(placement.device.size(), kDevice);
    EXPECT_TRUE(room.contains(placement.device)) << testing::PrintToString(placement.device);
    EXPECT_FALSE(placement.device.intersects(placement.station))
        << testing::PrintToString(placement.device) << " " << testing::PrintToString(placement.station);
}

struct ScreenCase {
    const char* name;
    QRect room;  // the screen's available area
    Layout layout;
};

// The desktop's panel takes the top 24 pixels of one of them, so that the room does not start at 0.
const ScreenCase kScreens[] = {
    {"S1200x800", QRect(0, 0, 1200, 800), Layout::SingleWindow},
    {"S1280x800", QRect(0, 0, 1280, 800), Layout::Tabs},
    {"S1366x768", QRect(0, 0, 1366, 768), Layout::Tabs},
    {"S1366x768BelowAPanel", QRect(0, 24, 1366, 744), Layout::Tabs},
    {"S1600x900", QRect(0, 0, 1600, 900), Layout::Tabs},
    {"S1600x1000", QRect(0, 0, 1600, 1000), Layout::Tabs},
    {"S1920x1080", QRect(0, 0, 1920, 1080), Layout::Docks},
    {"S2560x1440", QRect(0, 0, 2560, 1440), Layout::Docks},
    {"S1920x1080RightOfAnother", QRect(1920, 0, 1920, 1080), Layout::Docks},
};

class OnScreen : public testing::TestWithParam<ScreenCase> {};

// At start: the two windows side by side, centred together.
TEST_P(OnScreen, AtStartBothWindowsAreInView)
{
    const ScreenCase& screen = GetParam();
    const StationPlacement placement = placeTogether(screen.room, kDevice, kSizes);
    EXPECT_EQ(placement.layout, screen.layout);
    expectInView(placement, screen.room);
    if (placement.layout != Layout::SingleWindow) {
        const QRect both = placement.device.united(placement.station);
        EXPECT_LE(std::abs(both.center().x() - screen.room.center().x()), 1);
    }
}

// On F2, the device window where it was left in the middle of the screen: it
// moves to the screen's edge only where the station has no room otherwise.
TEST_P(OnScreen, FromTheCentreBothWindowsAreInView)
{
    const ScreenCase& screen = GetParam();
    QRect device(QPoint(), kDevice);
    device.moveCenter(screen.room.center());
    const StationPlacement placement = placeStation(screen.room, device, kSizes);
    EXPECT_EQ(placement.layout, screen.layout);
    expectInView(placement, screen.room);
}

INSTANTIATE_TEST_SUITE_P(StationPlacement, OnScreen, testing::ValuesIn(kScreens), test::caseName);

TEST(StationPlacement, TakesItsPreferredSizeWhereThereIsMore)
{
    const QRect room(0, 0, 2560, 1440);
    const StationPlacement placement = placeStation(room, QRect(QPoint(0, 100), kDevice), kSizes);
    EXPECT_EQ(placement.layout, Layout::Docks);
    EXPECT_EQ(placement.device, QRect(QPoint(0, 100), kDevice));  // not moved
    EXPECT_EQ(placement.station, QRect(QPoint(868, 100), kSizes.preferred));
}

// The device on the screen's right: the station opens on its left, level with it.
TEST(StationPlacement, OpensOnTheLeftOfADeviceAtTheRightEdge)
{
    const QRect room(0, 0, 1920, 1080);
    const QRect device(QPoint(1920 - 868, 300), kDevice);
    const StationPlacement placement = placeStation(room, device, kSizes);
    EXPECT_EQ(placement.layout, Layout::Docks);
    EXPECT_EQ(placement.device, device);
    EXPECT_EQ(placement.station.right(), device.left() - 1);
    EXPECT_EQ(placement.station.top(), 239);  // as level as the room allows: its bottom at the screen's
    expectInView(placement, room);
}

// A tall screen has its room below the device.
TEST(StationPlacement, OpensBelowTheDeviceOnAPortraitScreen)
{
    const QRect room(0, 0, 1080, 1920);
    const StationPlacement placement = placeStation(room, QRect(QPoint(100, 0), kDevice), kSizes);
    EXPECT_EQ(placement.layout, Layout::Docks);
    EXPECT_EQ(placement.station.top(), kDevice.height());
    expectInView(placement, room);
}

// Half off the screen: the device comes back to its edge, the station beside it.
TEST(StationPlacement, BringsADevicePartlyOffTheScreenBack)
{
    const QRect room(0, 0, 1366, 768);
    const StationPlacement placement = placeStation(room, QRect(QPoint(-400, 500), kDevice), kSizes);
    EXPECT_EQ(placement.layout, Layout::Tabs);
    EXPECT_EQ(placement.device.topLeft(), QPoint(0, 171));
    expectInView(placement, room);
}

// A screen smaller than the one window: the station stands at the right
// edge over the device, as large as the screen allows.
TEST(StationPlacement, OverlapsOnlyWhereNotEvenOneWindowFits)
{
    const QRect room(0, 0, 1024, 768);
    QRect device(QPoint(), kDevice);
    device.moveCenter(room.center());
    const StationPlacement placement = placeTogether(room, kDevice, kSizes);
    EXPECT_EQ(placement.layout, Layout::Overlapping);
    EXPECT_EQ(placement.device, device);
    EXPECT_EQ(placement.station, QRect(0, 0, 1024, 768));
}

}  // namespace
}  // namespace sekvar
