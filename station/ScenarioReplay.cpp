#include "ScenarioReplay.h"

#include "SimulationClock.h"
#include "cli/Refusal.h"
#include "simulation/Simulation.h"

#include <QAbstractButton>
#include <QTimer>

#include <algorithm>

namespace sekvar {

ScenarioReplay::ScenarioReplay(Simulation& simulation, QWidget& device, SimulationClock& clock, ScenarioScript script,
                               QObject* parent)
    : QObject(parent)
    , m_simulation(simulation)
    , m_device(device)
    , m_clock(clock)
    , m_script(std::move(script))
    , m_highlight(new QTimer(this))
{
    m_highlight->setSingleShot(true);
    m_highlight->setInterval(kHighlightMs);
    connect(m_highlight, &QTimer::timeout, this, &ScenarioReplay::endHighlight);
}

ScenarioReplay::~ScenarioReplay()
{
    // The clock has room for one after-tick call, so it is cleared only while this replay is
    // playing; after stop() another may have been set.
    if (m_playing)
        m_clock.setAfterTick({});
    endHighlight();
}

void ScenarioReplay::start()
{
    m_start = m_simulation.ticks();
    m_next = 0;
    m_playing = true;
    m_clock.setAfterTick([this] { afterTick(); });
    afterTick();
}

// A run taken back before the replay began lies before its first tick.
long long ScenarioReplay::played() const { return std::max(0LL, m_simulation.ticks() - m_start); }

void ScenarioReplay::afterTick()
{
    if (!playDue())
        return;
    if (m_next == m_script.clicks.size() && m_simulation.ticks() - m_start >= m_script.ticks) {
        stop();
        emit finished();
    }
}

// A control the scenario names may be hidden at the moment, which only
// playing can tell; the simulation checks, as in sekvar-trace.
bool ScenarioReplay::playDue()
{
    const long long played = m_simulation.ticks() - m_start;
    for (; m_next < m_script.clicks.size() && m_script.clicks[m_next].tick <= played; ++m_next) {
        const ScriptClick& click = m_script.clicks[m_next];
        if (const auto problem = m_simulation.click(click.control)) {
            stop();
            emit failed(QString::fromStdString(cli::Refusal{click.line, *problem}.text()));
            return false;
        }
        highlight(m_device.findChild<QAbstractButton*>(QString::fromStdString(click.control)));
    }
    return true;
}

void ScenarioReplay::stop()
{
    m_playing = false;
    m_clock.setAfterTick({});
}

// The button's pressed look is the least the window can show: it is the
// look a user's own press gives, and it changes nothing else.
void ScenarioReplay::highlight(QAbstractButton* button)
{
    // The same button clicked again stays down, and its time counts from the latest click.
    if (m_highlighted != button)
        endHighlight();
    m_highlighted = button;
    button->setDown(true);
    m_highlight->start();
}

void ScenarioReplay::endHighlight()
{
    m_highlight->stop();
    if (m_highlighted)
        m_highlighted->setDown(false);
    m_highlighted = nullptr;
}

}  // namespace sekvar
