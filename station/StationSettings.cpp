#include "StationSettings.h"

#include "StationLayout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include <array>
#include <utility>

namespace sekvar {

namespace {

constexpr int kDocksVersion = 1;  // of the docks' state; a different one is not restored

using Layout = StationPlacement::Layout;

constexpr std::array<std::pair<Layout, const char*>, 3> kLayoutNames{{
    {Layout::Docks, "docks"},
    {Layout::Tabs, "tabs"},
    {Layout::SingleWindow, "single-window"},
}};

// Settings in place of anything but a regular file are neither read nor
// written: a named pipe would hang the reading, and the writing replace it.
bool usable(const QString& path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

}  // namespace

StationSettings::StationSettings(QMainWindow& station, StationLayout& layout)
    : QObject(&station)
    , m_station(station)
    , m_layout(layout)
{
    station.installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &StationSettings::saveIfChanged);
}

QString StationSettings::fileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/sekvar/station.conf");
}

bool StationSettings::restore()
{
    if (!usable(fileName()))
        return false;
    const QSettings file(fileName(), QSettings::NativeFormat);
    const QString name = file.value("station/layout").toString();
    const QByteArray geometry = file.value("station/geometry").toByteArray();
    const QByteArray docks = file.value("station/docks").toByteArray();
    const auto known = std::find_if(kLayoutNames.begin(), kLayoutNames.end(),
                                    [&name](const auto& entry) { return name == QLatin1String(entry.second); });
    if (known == kLayoutNames.end() || geometry.isEmpty() || docks.isEmpty())
        return false;
    const QScreen* screen = m_station.screen();
    m_layout.arrange(known->first);
    if (!screen || !m_station.restoreState(docks, kDocksVersion) || !m_station.restoreGeometry(geometry))
        return false;
    const QRect frame = m_station.geometry().marginsAdded(m_layout.frame());
    const bool fits = screen->availableGeometry().contains(frame)
                      && (known->first == Layout::SingleWindow || !frame.intersects(m_layout.deviceFrame()));
    if (fits)
        m_layout.keep(frame);
    return fits;
}

bool StationSettings::changed() const { return m_layout.docksChanged() || m_layout.moved(); }

void StationSettings::saveIfChanged()
{
    if (!m_station.isVisible() || !changed())
        return;
    if (!usable(fileName()))
        return;
    QSettings file(fileName(), QSettings::NativeFormat);
    const auto layout = std::find_if(kLayoutNames.begin(), kLayoutNames.end(),
                                     [this](const auto& entry) { return entry.first == m_layout.layout(); });
    file.setValue("station/layout", QLatin1String(layout == kLayoutNames.end() ? "docks" : layout->second));
    file.setValue("station/geometry", m_station.saveGeometry());
    file.setValue("station/docks", m_station.saveState(kDocksVersion));
    file.sync();
    m_layout.keep(m_station.frameGeometry());
}

// Written as the station closes, while it still stands as the user left it.
bool StationSettings::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_station && event->type() == QEvent::Close)
        saveIfChanged();
    return false;
}

}  // namespace sekvar
