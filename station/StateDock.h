#pragma once

#include "automation/SimulatorState.h"

#include <QDockWidget>

#include <array>

class QLabel;
class QProgressBar;

namespace sekvar {

// The dock "Stan automatu": the automat's inside, as the tick left it. Per
// supply the operator's switch, VoltageSeen, VoltageValid and the running
// loss or return counter against its threshold; the shared opening and
// closing counters; the mode and the options; the settings in ms; which
// supply feeds each busbar section, with a warning when closed breakers
// join two supplies; and the next switching the automat will make if
// nobody touches anything.
class StateDock : public QDockWidget {
    Q_OBJECT

public:
    explicit StateDock(QWidget* parent = nullptr);

    // Shows `s`; does nothing when it is the state shown already.
    void showState(const SimulatorState& s);
    // Hides what the automat will switch next, while an exercise asks it.
    void hideNextSwitching(bool hidden) { m_nextHidden = hidden; }

private:
    struct SupplyRow {
        QLabel* switched;
        QLabel* seen;
        QLabel* valid;
        QProgressBar* counter;
    };

    QWidget* createSupplies();
    QWidget* createCounters();
    QWidget* createModes();
    QWidget* createSettings();
    QWidget* createSections();
    void showSupplies(const SimulatorState& s);
    void showCounters(const SimulatorState& s);
    void showModes(const SimulatorState& s);
    void showSettings(const SimulatorState& s);
    void showSections(const SimulatorState& s);

    SimulatorState m_shown;
    bool m_shownOnce = false;
    std::array<SupplyRow, 3> m_supplies{};
    QProgressBar* m_opening = nullptr;
    QProgressBar* m_closing = nullptr;
    std::array<QLabel*, 5> m_modes{};
    std::array<QLabel*, 4> m_settings{};
    std::array<QLabel*, 3> m_sections{};
    QLabel* m_joined = nullptr;
    QLabel* m_next = nullptr;
    bool m_nextHidden = false;
};

}  // namespace sekvar
