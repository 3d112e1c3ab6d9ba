#pragma once

#include <QRect>
#include <QSize>

namespace sekvar {

// What the station needs, as frame sizes (its window with the window
// manager's border): the least in which each layout shows every control, and
// the size it takes where the screen has more room.
struct StationSizes {
    QSize docks;         // the docks beside and below the diagram
    QSize tabs;          // the diagram and the docks as tabs of one area
    QSize singleWindow;  // one window holding the device at its own size beside the tabs
    QSize preferred;
};

// Where the device window and the station go, and in which layout.
struct StationPlacement {
    enum class Layout {
        Docks,         // two windows side by side; the docks around the diagram
        Tabs,          // two windows side by side; the diagram and the docks as tabs
        SingleWindow,  // the station's window holds the device; `device` is empty
        Overlapping,   // the screen holds not even one window: the station at its edge, over the device
    };
    Layout layout = Layout::Docks;
    QRect device;  // the device window's frame
    QRect station;
};

// Places the station beside the device window (frame `device`) within the
// screen's available area `room`, in the room on the device's right, left,
// below or above: in the docks' layout, with the device where it stands or
// else moved to the area's left edge or its top left corner; else so in the
// tabs' layout; else as one window filling the area; else, on a screen too
// small even for that, at the area's right edge. Pure: no window is touched.
StationPlacement placeStation(const QRect& room, const QRect& device, const StationSizes& sizes);

// The same for a device window not yet placed (frame size `device`): the two
// windows are centred together.
StationPlacement placeTogether(const QRect& room, const QSize& device, const StationSizes& sizes);

}  // namespace sekvar
