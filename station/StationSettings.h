#pragma once

#include <QObject>
#include <QString>

class QMainWindow;

namespace sekvar {

class StationLayout;

// Remembers the station's layout, window geometry and docks between runs,
// in the user's settings file "sekvar/station.conf" of the configuration
// folder ($XDG_CONFIG_HOME, else ~/.config). The file is written only when
// the station is closed or the program ends after the user moved or resized
// the station or moved, floated, opened, closed or resized its docks; it is
// never written in place of something that is not a regular file. What is
// read is used whole or not at all: an unknown layout, geometry or dock
// state, or a station that would no longer lie within the screen or would
// cover the device window, leaves the station to be placed afresh.
class StationSettings : public QObject {
    Q_OBJECT

public:
    StationSettings(QMainWindow& station, StationLayout& layout);

    // Puts the station as it was saved; false when nothing usable was.
    bool restore();
    // Writes the station as it stands, if the user changed it since it was placed or restored.
    void saveIfChanged();
    bool changed() const;

    // The settings file's path.
    static QString fileName();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow& m_station;
    StationLayout& m_layout;
};

}  // namespace sekvar
