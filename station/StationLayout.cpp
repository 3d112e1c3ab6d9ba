#include "StationLayout.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

#include <limits>

namespace sekvar {

namespace {

// After the station first shows, the window manager has framed it by then,
// and the station is placed again if its border is not the one assumed.
constexpr int kSettleMs = 300;
// The least width of the tabs beside the device in one window: the diagram
// then shows its last seconds squeezed, and the docks scroll.
constexpr int kLeastColumn = 240;

QMargins frameOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

}  // namespace

StationLayout::StationLayout(QMainWindow& station, QWidget& device)
    : QObject(&station)
    , m_station(station)
    , m_device(device)
    , m_diagram(station.centralWidget())
{
    m_least.preferred = station.size();  // as the station was made
    for (const char* name : {"EventLogDock", "StateDock", "FaultDock", "ExerciseDock"}) {
        if (auto* dock = station.findChild<QDockWidget*>(QLatin1String(name)))
            m_docks.push_back(dock);
    }
    for (QDockWidget* dock : m_docks) {
        connect(dock, &QDockWidget::dockLocationChanged, this, [this] { m_docksChanged = true; });
        connect(dock, &QDockWidget::topLevelChanged, this, [this] { m_docksChanged = true; });
        connect(dock->toggleViewAction(), &QAction::triggered, this, [this] { m_docksChanged = true; });
    }
    station.installEventFilter(this);
    createOneWindowAction();
}

// "Jedno okno" in the menu that opens and closes the docks: the station
// holds the device, or the two are windows of their own again.
void StationLayout::createOneWindowAction()
{
    m_oneWindow = new QAction(tr("&Jedno okno z urządzeniem"), this);
    m_oneWindow->setCheckable(true);
    connect(m_oneWindow, &QAction::triggered, this, [this](bool on) {
        if (on) {
            const QScreen* screen = m_station.screen();
            if (screen)
                apply({Layout::SingleWindow, QRect(), screen->availableGeometry()}, frame());
        } else {
            place(false, false);
        }
        m_docksChanged = true;
    });
    for (QAction* menu : m_station.menuBar()->actions()) {
        if (menu->menu() && !m_docks.empty() && menu->menu()->actions().contains(m_docks[0]->toggleViewAction())) {
            menu->menu()->addSeparator();
            menu->menu()->addAction(m_oneWindow);
        }
    }
}

StationLayout::~StationLayout() { releaseDevice(false); }

QMargins StationLayout::frame() const
{
    const QMargins station = frameOf(m_station);
    return m_holder || !station.isNull() ? station : frameOf(m_device);
}

QRect StationLayout::deviceFrame() const { return m_device.frameGeometry(); }

void StationLayout::keep(const QRect& frame)
{
    m_placed = frame;
    m_settled = frame;
    m_assumedFrame = this->frame();
    m_docksChanged = false;
}

// Each dock scrolls within its place, so that where it is narrower or
// shorter than its content it shows part of it rather than asking for room.
void StationLayout::makeScrolling()
{
    if (!m_scrolling.empty())
        return;
    for (QDockWidget* dock : m_docks) {
        auto* scroll = qobject_cast<QScrollArea*>(dock->widget());
        if (scroll) {
            m_scrolling.push_back({dock, scroll, scroll->minimumSize()});
            continue;
        }
        QWidget* content = dock->widget();
        const QSize whole = content->minimumSizeHint();
        scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setAccessibleName(dock->windowTitle());
        scroll->setWidget(content);
        dock->setWidget(scroll);
        m_scrolling.push_back({dock, scroll, whole});
    }
}

// Measured once, before the station first shows: its content does not
// change size after. The tabs' and the single window's are worked out from
// their parts rather than by laying the station out so, which would leave
// the main window's tab bars of the other layout behind.
StationSizes StationLayout::sizes(const QMargins& frame)
{
    if (m_least.isEmpty()) {
        const Layout was = m_layout;
        arrange(Layout::Docks);
        m_station.layout()->invalidate();
        m_least.docks = m_station.layout()->minimumSize();
        arrange(was);
        int chrome = m_station.menuBar()->sizeHint().height() + m_station.statusBar()->sizeHint().height();
        for (const QToolBar* bar : m_station.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
            chrome += bar->sizeHint().height();
        // A dock's title and border, and the tab bar below the tabs.
        const QDockWidget* log = m_docks[0];
        const QWidget* content = log->widget();
        const QSize dock = log->minimumSizeHint() - content->minimumSize().expandedTo(content->minimumSizeHint());
        QTabBar tabs;
        tabs.addTab(log->windowTitle());
        const QSize diagram = m_diagram->minimumSizeHint();
        m_least.tabs =
            QSize(diagram.width() + dock.width(), chrome + diagram.height() + dock.height() + tabs.sizeHint().height());
        // One window: the device beside the tabs, below the menus and toolbars and above the status bar.
        const int separator = m_station.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &m_station);
        m_least.singleWindow = QSize(kLeastColumn + m_device.width() + separator,
                                     std::max(m_least.tabs.height(), m_device.height() + chrome));
    }
    return {m_least.docks.grownBy(frame), m_least.tabs.grownBy(frame), m_least.singleWindow.grownBy(frame),
            m_least.preferred.grownBy(frame)};
}

void StationLayout::arrange(Layout layout)
{
    if (layout == Layout::Overlapping)
        layout = Layout::Docks;
    if (layout == m_layout && (layout == Layout::SingleWindow) == (m_holder != nullptr))
        return;
    makeScrolling();
    const bool docksWere = m_docksChanged;
    if (layout != Layout::SingleWindow)
        releaseDevice();
    if (layout == Layout::Docks) {
        if (m_station.centralWidget() != m_diagram)
            m_station.setCentralWidget(m_diagram);  // out of the diagram's dock, which goes
        delete m_diagramDock;
        m_diagramDock = nullptr;
        m_station.addDockWidget(Qt::BottomDockWidgetArea, m_docks[0]);
        for (std::size_t i = 1; i < m_docks.size(); ++i) {
            m_station.addDockWidget(Qt::RightDockWidgetArea, m_docks[i]);
            if (i > 1)
                m_station.tabifyDockWidget(m_docks[1], m_docks[i]);
        }
    } else {
        if (!m_diagramDock) {
            m_diagramDock = new QDockWidget(tr("Wykres czasowy"), &m_station);
            m_diagramDock->setObjectName(QStringLiteral("DiagramDock"));
            m_diagramDock->setAccessibleName(m_diagramDock->windowTitle());
            m_diagramDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
            connect(m_diagramDock, &QDockWidget::dockLocationChanged, this, [this] { m_docksChanged = true; });
            if (m_station.centralWidget() == m_diagram)
                m_station.takeCentralWidget();
            m_diagramDock->setWidget(m_diagram);
        }
        if (layout == Layout::SingleWindow)
            holdDevice();
        m_station.addDockWidget(Qt::RightDockWidgetArea, m_diagramDock);
        for (QDockWidget* dock : m_docks) {
            m_station.addDockWidget(Qt::RightDockWidgetArea, dock);
            m_station.tabifyDockWidget(m_diagramDock, dock);
        }
    }
    for (const Scrolling& scrolling : m_scrolling)
        scrolling.scroll->setMinimumSize(layout == Layout::Docks ? scrolling.whole : QSize(0, 0));
    m_diagram->setMinimumWidth(layout == Layout::SingleWindow ? kLeastColumn : 0);
    // The window's least size follows the layout now, not when it next shows.
    m_station.layout()->invalidate();
    m_station.layout()->activate();
    m_raise = true;  // its first tab, once the station shows
    raiseFirstTab();
    m_layout = layout;
    m_oneWindow->setChecked(layout == Layout::SingleWindow);
    m_docksChanged = docksWere;
}

// The device keeps its own size at the top left of the centre; the tabs take the rest.
void StationLayout::holdDevice()
{
    if (m_holder)
        return;
    m_deviceWasAt = m_device.pos();
    m_holder = new QWidget;
    m_holder->setObjectName(QStringLiteral("DeviceHolder"));
    auto* grid = new QGridLayout(m_holder);
    grid->setContentsMargins(0, 0, 0, 0);
    m_device.setParent(m_holder);
    grid->addWidget(&m_device, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    if (m_station.centralWidget() == m_diagram)
        m_station.takeCentralWidget();
    m_station.setCentralWidget(m_holder);
    m_device.show();
}

void StationLayout::releaseDevice(bool show)
{
    if (!m_holder)
        return;
    m_device.setParent(nullptr);
    m_device.move(m_deviceWasAt);
    if (show)
        m_device.show();
    QWidget* holder = m_station.takeCentralWidget();
    holder->deleteLater();
    m_holder = nullptr;
}

void StationLayout::place(bool together, bool mayHoldDevice)
{
    releaseDevice();
    const QScreen* screen = m_device.screen();
    if (!screen)
        return;
    const QMargins frame = this->frame();
    StationSizes sizes = this->sizes(frame);
    if (!mayHoldDevice)
        sizes.singleWindow = QSize(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    const QRect room = screen->availableGeometry();
    const QRect device = m_device.geometry().marginsAdded(frame);
    apply(together ? placeTogether(room, device.size(), sizes) : placeStation(room, device, sizes), frame);
}

void StationLayout::apply(const StationPlacement& placement, const QMargins& frame)
{
    arrange(placement.layout);
    if (placement.layout != Layout::SingleWindow && placement.device.topLeft() != m_device.frameGeometry().topLeft())
        m_device.move(placement.device.topLeft());
    m_station.move(placement.station.topLeft());
    m_station.resize(placement.station.size().shrunkBy(frame));
    m_placed = QRect(placement.station.topLeft(), m_station.size().grownBy(frame));  // as large as it may be
    m_settled.reset();
    m_assumedFrame = frame;
    m_docksChanged = false;
}

// Once the window system has framed the station and answered the program's
// placement, the station is placed again if its border is not the one
// assumed; where it then stands is where the program left it, and only a
// change from there is the user's.
void StationLayout::settle()
{
    if (!m_station.isVisible() || m_settled)
        return;
    if (frameOf(m_station) != m_assumedFrame && m_station.pos() == m_placed.topLeft()) {
        const bool docks = m_docksChanged;
        place();
        m_docksChanged = docks;
        QTimer::singleShot(kSettleMs, this, [this] {
            if (!m_settled)
                m_settled = m_station.frameGeometry();
        });
        return;
    }
    m_settled = m_station.frameGeometry();
}

bool StationLayout::moved() const { return m_settled && m_station.frameGeometry() != *m_settled; }

// A dock is raised to its tab only once its window exists.
void StationLayout::raiseFirstTab()
{
    if (!m_raise || !m_station.isVisible())
        return;
    // QWidget::raise() does nothing for the widget on top of its siblings
    // already, which the dock added last is: another is raised first.
    m_docks[0]->raise();
    (m_diagramDock ? m_diagramDock : m_docks[1])->raise();
    m_raise = false;
}

// The main window makes a tab bar for each group of tabbed docks as it lays
// them out, as it shows and whenever it lays them out afresh, and keeps those
// a layout left empty for later: they are named, and the empty ones hidden.
void StationLayout::nameTabBars()
{
    for (QTabBar* bar : m_station.findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
        bar->setAccessibleName(tr("Karty paneli"));
        if (bar->count() == 0)
            bar->hide();
    }
}

bool StationLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_station)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        nameTabBars();
        QTimer::singleShot(0, this, &StationLayout::raiseFirstTab);
        QTimer::singleShot(kSettleMs, this, &StationLayout::settle);
        break;
    case QEvent::Hide:
        if (!event->spontaneous())
            releaseDevice();
        break;
    case QEvent::MouseButtonRelease:
        m_docksChanged = true;
        break;  // a separator dragged
    case QEvent::ChildAdded:
        QTimer::singleShot(0, this, &StationLayout::nameTabBars);
        break;
    default:
        break;
    }
    return false;
}

}  // namespace sekvar
