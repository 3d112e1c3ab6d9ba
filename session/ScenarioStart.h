#pragma once

// The state a scenario starts from, as its start line names it, and the start
// line of a session recorded from a state put in place.

#include "StateFile.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioScript.h"

#include <string>
#include <string_view>
#include <variant>

namespace sekvar {

// A state a run starts from and what its log calls it ("Praca normalna",
// "stan.json").
struct StartingState {
    SavedState saved;
    std::string label;
    bool operator==(const StartingState&) const = default;
};

// The state a start line names, checked whole as a state file is; or why it
// is refused: "unknown ready state "X"", "start state: field "Page": ...".
cli::Result<StartingState> startingState(const StartCommand& start);

// Reads the scenario file at `path` as readScenarioFile() does, its start
// line's state checked too: "PATH: line 1: unknown ready state "X"".
cli::Result<ScenarioScript> readPlayableScenario(const std::string& path);

// The start line of a run from the ready state of file `name`.
StartCommand readyStart(std::string_view name);
// The start line of a run from `state` at `tick`, called `label`: the whole
// state on one line.
StartCommand stateStart(const SimulatorState& state, long long tick, std::string label);

}  // namespace sekvar
