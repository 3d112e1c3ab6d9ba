#include "StationPlacement.h"

#include <algorithm>
#include <array>
#include <optional>

namespace sekvar {

namespace {

using Layout = StationPlacement::Layout;

enum class Side { Right, Left, Below, Above };

// The free part of `room` on `side` of `device`, the full height or width of the room.
QRect roomOn(Side side, const QRect& room, const QRect& device)
{
    switch (side) {
    case Side::Right:
        return QRect(QPoint(device.right() + 1, room.top()), room.bottomRight());
    case Side::Left:
        return QRect(room.topLeft(), QPoint(device.left() - 1, room.bottom()));
    case Side::Below:
        return QRect(QPoint(room.left(), device.bottom() + 1), room.bottomRight());
    case Side::Above:
        return QRect(room.topLeft(), QPoint(room.right(), device.top() - 1));
    }
    return {};
}

int clamped(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// The station of `size` in `free`, against the device and level with it as far as the room allows.
QRect stationIn(Side side, const QRect& free, const QRect& device, const QSize& size)
{
    QRect station(QPoint(), size);
    const int top = clamped(device.top(), free.top(), free.bottom() - size.height() + 1);
    const int left = clamped(device.left(), free.left(), free.right() - size.width() + 1);
    switch (side) {
    case Side::Right:
        station.moveTopLeft({free.left(), top});
        break;
    case Side::Left:
        station.moveTopRight({free.right(), top});
        break;
    case Side::Below:
        station.moveTopLeft({left, free.top()});
        break;
    case Side::Above:
        station.moveBottomLeft({left, free.bottom()});
        break;
    }
    return station;
}

bool holds(const QSize& free, const QSize& size)
{
    return free.width() >= size.width() && free.height() >= size.height();
}

std::optional<StationPlacement> beside(const QRect& room, const QRect& device, Layout layout, const StationSizes& sizes)
{
    if (!room.contains(device))
        return std::nullopt;
    const QSize least = layout == Layout::Docks ? sizes.docks : sizes.tabs;
    for (const Side side : {Side::Right, Side::Left, Side::Below, Side::Above}) {
        const QRect free = roomOn(side, room, device);
        if (!holds(free.size(), least))
            continue;
        const QSize size = sizes.preferred.expandedTo(least).boundedTo(free.size());
        return StationPlacement{layout, device, stationIn(side, free, device, size)};
    }
    return std::nullopt;
}

}  // namespace

StationPlacement placeStation(const QRect& room, const QRect& device, const StationSizes& sizes)
{
    // The device where it stands, else moved no further than it has to be;
    // the docks' layout with the device moved before the tabs' with it where it is.
    QRect atLeft = device;
    atLeft.moveLeft(room.left());
    atLeft.moveTop(clamped(device.top(), room.top(), room.bottom() - device.height() + 1));
    const QRect atCorner(room.topLeft(), device.size());
    for (const Layout layout : {Layout::Docks, Layout::Tabs}) {
        for (const QRect& at : {device, atLeft, atCorner}) {
            if (const auto placement = beside(room, at, layout, sizes))
                return *placement;
        }
    }
    if (holds(room.size(), sizes.singleWindow))
        return StationPlacement{Layout::SingleWindow, QRect(), room};
    const QSize size = sizes.preferred.boundedTo(room.size());
    const int top = clamped(device.top(), room.top(), room.bottom() - size.height() + 1);
    return StationPlacement{Layout::Overlapping, device,
                            QRect(QPoint(std::max(room.left(), room.right() - size.width() + 1), top), size)};
}

StationPlacement placeTogether(const QRect& room, const QSize& device, const StationSizes& sizes)
{
    QRect centred(QPoint(), device);
    centred.moveCenter(room.center());
    StationPlacement placement = placeStation(room, QRect(room.topLeft(), device), sizes);
    switch (placement.layout) {
    case Layout::Docks:
    case Layout::Tabs: {
        const QRect both = placement.device.united(placement.station);
        const QPoint shift((room.width() - both.width()) / 2, (room.height() - both.height()) / 2);
        placement.device.translate(shift);
        placement.station.translate(shift);
        break;
    }
    case Layout::SingleWindow:
        break;
    case Layout::Overlapping:
        placement = placeStation(room, centred, sizes);
        break;
    }
    return placement;
}

}  // namespace sekvar
