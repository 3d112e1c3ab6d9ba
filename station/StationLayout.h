#pragma once

#include "StationPlacement.h"

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

#include <optional>
#include <vector>

class QAction;
class QDockWidget;
class QMainWindow;
class QScrollArea;
class QWidget;

namespace sekvar {

// Lays out the station's window and places it beside the device window, as
// placeStation() decides for the screen they are on. The docks' layout keeps
// the diagram in the centre with the log below and the automat's state, the
// faults and the exercise as tabs on the right; the tabs' layout makes the
// diagram a tab beside the docks, each of which then scrolls where it is
// narrower than its content. The single window takes the device window into
// the station, at its own size and look, beside the tabs; closing or hiding
// the station gives the device its own window back where it was. The menu
// with the docks gains "Jedno okno z urządzeniem", which takes the device in
// or lets it go on any screen.
//
// It knows the station only as a main window with the docks and the central
// diagram it was made with, found by their object names.
class StationLayout : public QObject {
    Q_OBJECT

public:
    StationLayout(QMainWindow& station, QWidget& device);
    ~StationLayout() override;

    using Layout = StationPlacement::Layout;
    Layout layout() const { return m_layout; }

    // What each layout needs on this screen, the window manager's border counted as `frame`.
    StationSizes sizes(const QMargins& frame);
    // Places the station for the screen the device is on and lays it out
    // so; `together` places the device window too, the two centred together;
    // without `mayHoldDevice`, the station stays a window of its own.
    void place(bool together = false, bool mayHoldDevice = true);
    // Checked while the station holds the device; unchecked, it lets it go.
    QAction* oneWindowAction() const { return m_oneWindow; }
    // Puts the station in `layout`, its docks as they come with it.
    void arrange(Layout layout);
    // The window manager's border of the station, or before it has one, of the device window.
    QMargins frame() const;
    QRect deviceFrame() const;

    // Whether the user moved or resized the station since it was placed, and
    // whether the user changed its docks (moved, floated, opened, closed or
    // resized them).
    bool moved() const;
    bool docksChanged() const { return m_docksChanged; }
    // The station stands at `frame` as the user left it, nothing changed since.
    void keep(const QRect& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Scrolling {
        QDockWidget* dock;
        QScrollArea* scroll;
        QSize whole;  // its least size where it shows whole
    };
    void createOneWindowAction();
    void makeScrolling();
    void settle();
    void raiseFirstTab();
    void nameTabBars();
    void holdDevice();
    // Gives the device its own window back, where it was, shown unless `show` is false.
    void releaseDevice(bool show = true);
    void apply(const StationPlacement& placement, const QMargins& frame);

    QMainWindow& m_station;
    QWidget& m_device;
    QWidget* m_diagram;
    std::vector<QDockWidget*> m_docks;  // log, state, faults, exercise
    std::vector<Scrolling> m_scrolling;
    // The station's sizes without the window manager's border; empty until measured.
    struct {
        QSize docks, tabs, singleWindow, preferred;
        bool isEmpty() const { return docks.isEmpty(); }
    } m_least;
    QDockWidget* m_diagramDock = nullptr;  // while the diagram is a tab
    QWidget* m_holder = nullptr;           // while the station holds the device
    QPoint m_deviceWasAt;
    Layout m_layout = Layout::Docks;
    QRect m_placed;                  // the frame the program gave the station
    std::optional<QRect> m_settled;  // where it then stood, once the window system had answered
    QMargins m_assumedFrame;
    bool m_docksChanged = false;
    bool m_raise = false;  // the first tab is to be raised
    QAction* m_oneWindow = nullptr;
};

}  // namespace sekvar
