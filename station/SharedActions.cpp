#include "SharedActions.h"

#include "SimulationClock.h"
#include "automation/TickLength.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QWidget>

namespace sekvar {

SharedActions::SharedActions(QWidget& device, SimulationClock& clock)
    : m_device(device)
    , m_clock(clock)
{
    createActions();
    createContextMenu();
}

SharedActions::~SharedActions() = default;

QAction* SharedActions::addAction(const QString& text, const QList<QKeySequence>& shortcuts)
{
    auto* action = new QAction(text, this);
    action->setShortcuts(shortcuts);
    m_device.addAction(action);  // the shortcut works in the device window too
    return action;
}

void SharedActions::createActions()
{
    m_actions.openStation = addAction(tr("Stanowisko instruktora"), {Qt::Key_F2});
    m_actions.runFreeze = addAction(tr("&Uruchom"), {Qt::Key_F5});
    m_actions.step = addAction(tr("Krok"), {Qt::Key_F10});
    m_actions.faster =
        addAction(tr("Szybciej"), {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_actions.slower = addAction(tr("Wolniej"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    // What each does, whatever its text says now: the status bar and the help tell it.
    m_actions.openStation->setStatusTip(tr("Otwiera stanowisko instruktora lub przenosi je na wierzch"));
    m_actions.runFreeze->setStatusTip(tr("Uruchamia lub zamraża czas"));
    m_actions.step->setStatusTip(tr("Gra jeden takt (%1 ms) zamrożonego czasu").arg(kTickMs));
    m_actions.faster->setStatusTip(tr("Przyspiesza upływ czasu"));
    m_actions.slower->setStatusTip(tr("Spowalnia upływ czasu"));
    connect(m_actions.openStation, &QAction::triggered, this, &SharedActions::stationAsked);
    connect(m_actions.step, &QAction::triggered, &m_clock, &SimulationClock::step);
    connect(m_actions.faster, &QAction::triggered, &m_clock, &SimulationClock::faster);
    connect(m_actions.slower, &QAction::triggered, &m_clock, &SimulationClock::slower);
}

// A right click on the device window offers the station, in the device's
// Polish; the menu is made at the first right click.
void SharedActions::createContextMenu()
{
    m_device.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_device, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!m_contextMenu) {
            m_contextMenu = std::make_unique<QMenu>();
            QAction* open = m_contextMenu->addAction(QStringLiteral("Stanowisko instruktora (F2)"));
            connect(open, &QAction::triggered, this, &SharedActions::stationAsked);
        }
        m_contextMenu->popup(m_device.mapToGlobal(at));
    });
}

void SharedActions::giveIcons()
{
    m_iconed = true;
    m_actions.step->setIcon(QApplication::style()->standardIcon(QStyle::SP_MediaSkipForward));
    m_actions.faster->setIcon(QApplication::style()->standardIcon(QStyle::SP_MediaSeekForward));
    m_actions.slower->setIcon(QApplication::style()->standardIcon(QStyle::SP_MediaSeekBackward));
}

void SharedActions::showTime(bool still, bool waiting)
{
    const bool running = m_clock.running();
    m_actions.runFreeze->setText(running ? tr("&Zamroź") : tr("&Uruchom"));
    if (m_iconed)
        m_actions.runFreeze->setIcon(
            QApplication::style()->standardIcon(running ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    m_actions.runFreeze->setEnabled(!still);
    m_actions.step->setEnabled(!running && !still && !waiting);
    m_actions.faster->setEnabled(!still && !m_clock.flatOut()
                                 && m_clock.speed() + 1 < static_cast<int>(kSpeeds.size()));
    m_actions.slower->setEnabled(!still && (m_clock.flatOut() || m_clock.speed() > 0));
}

}  // namespace sekvar
