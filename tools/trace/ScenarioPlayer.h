#pragma once

#include "scenario/Scenario.h"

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

    // The simulation's tick: those played before the scenario (a loaded state's), then its own.
    long long ticks() const { return m_ticks; }

private:
    std::optional<std::string> apply(const ClickCommand& click);
    std::optional<std::string> apply(const TickCommand& tick);
    std::optional<std::string> apply(const StateCommand& state);
    std::optional<std::string> apply(const HintCommand&) { return std::nullopt; }
    std::optional<std::string> apply(const AnswerCommand&) { return std::nullopt; }

    Simulation& m_simulation;
    std::ostream& m_out;
    bool m_printState;
    long long m_ticks = 0;
};

}  // namespace sekvar
