#pragma once

#include "scenario/Scenario.h"
#include "session/ScenarioStart.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace sekvar {

class Simulation;

// Plays a scenario (scenario/Scenario.h) on the simulation, one line at a
// time. A line that is refused is not played at all; play() then returns why.
//
// It clicks a control by its name and plays a tick as the clock does, so
// whoever listens to the simulation's events hears the run.
// With `printState` false the "state" command prints nothing. An exercise's
// "hint" and "answer" lines are read, so that a bad one is refused, and then
// skipped: they play nothing and print nothing.
class ScenarioPlayer {
public:
    ScenarioPlayer(Simulation& simulation, std::ostream& out, bool printState = true);

    // Plays one line; returns the error message if the line is refused.
    std::optional<std::string> play(std::string_view line);

    // A start line puts its state in place as the simulation's loadState()
    // does, before anything is played; then `started` is told, so that the
    // listeners start again from it as the station's do.
    void setStarted(std::function<void(const StartingState&)> started) { m_started = std::move(started); }
    // The run has its start already (a state given on the command line):
    // a start line is refused, with `why`.
    void refuseStart(std::string why) { m_startRefused = std::move(why); }

    // The simulation's tick: those played before the scenario (a loaded state's), then its own.
    long long ticks() const { return m_ticks; }

private:
    std::optional<std::string> apply(const ClickCommand& click);
    std::optional<std::string> apply(const TickCommand& tick);
    std::optional<std::string> apply(const StateCommand& state);
    std::optional<std::string> apply(const HintCommand&) { return std::nullopt; }
    std::optional<std::string> apply(const AnswerCommand&) { return std::nullopt; }
    std::optional<std::string> apply(const StartCommand& start);

    Simulation& m_simulation;
    std::ostream& m_out;
    bool m_printState;
    long long m_ticks = 0;
    bool m_played = false;  // a click or a tick
    std::string m_startRefused;
    std::function<void(const StartingState&)> m_started;
};

}  // namespace sekvar
