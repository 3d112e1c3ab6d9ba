#include "ScenarioPlayer.h"

#include "TraceJson.h"
#include "scenario/ScenarioReader.h"
#include "simulation/Simulation.h"

#include <ostream>

namespace sekvar {

ScenarioPlayer::ScenarioPlayer(Simulation& simulation, std::ostream& out, bool printState)
    : m_simulation(simulation)
    , m_out(out)
    , m_printState(printState)
    , m_ticks(simulation.ticks())
{}

std::optional<std::string> ScenarioPlayer::play(std::string_view line)
{
    const ScenarioLine reading = readScenarioLine(line);
    if (const auto* refusal = std::get_if<cli::Refusal>(&reading))
        return refusal->message;
    if (const auto* command = std::get_if<ScenarioCommand>(&reading))
        return std::visit([this](const auto& c) { return apply(c); }, *command);
    return std::nullopt;
}

// The language names the controls a scenario may click; whether one can be
// reached now is the simulation's to say.
std::optional<std::string> ScenarioPlayer::apply(const ClickCommand& click)
{
    m_played = true;
    return m_simulation.click(click.control);
}

std::optional<std::string> ScenarioPlayer::apply(const StartCommand& start)
{
    if (m_played)
        return std::string(kStartMisplaced);
    if (!m_startRefused.empty())
        return m_startRefused;
    const auto read = startingState(start);
    if (const auto* refusal = read.refusal())
        return refusal->text();
    const StartingState& from = *read;
    m_simulation.loadState(from.saved.state, from.saved.tick);
    m_ticks = from.saved.tick;
    m_played = true;  // once
    if (m_started)
        m_started(from);
    return std::nullopt;
}

std::optional<std::string> ScenarioPlayer::apply(const TickCommand& tick)
{
    m_played = true;
    for (long long i = 0; i < tick.count; ++i)
        m_simulation.tick();
    m_ticks += tick.count;
    return std::nullopt;
}

std::optional<std::string> ScenarioPlayer::apply(const StateCommand&)
{
    if (m_printState)
        m_out << traceJson(m_simulation, m_ticks) << '\n';
    return std::nullopt;
}

}  // namespace sekvar
