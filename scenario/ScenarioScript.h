#pragma once

#include "Scenario.h"
#include "cli/Refusal.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sekvar {

// A click of a scenario, with the ticks played before it and the line it stands on.
struct ScriptClick {
    long long tick;
    std::string control;
    long long line;
    bool operator==(const ScriptClick&) const = default;
};

// A scenario's start line and the line it stands on.
struct ScriptStart {
    StartCommand command;
    long long line;
    bool operator==(const ScriptStart&) const = default;
};

// A whole scenario read and checked before any of it plays: the state it
// starts from if it names one, its clicks in order and the ticks it plays in
// all. "state" lines say nothing here, nor do an exercise's "hint" and
// "answer" lines.
struct ScenarioScript {
    std::vector<ScriptClick> clicks;
    long long ticks = 0;
    std::optional<ScriptStart> start = {};
    bool operator==(const ScenarioScript&) const = default;
};

// Reads every line of `text` (lines end in '\n'); the first bad line refuses
// the whole, with its line and message, as sekvar-trace gives them ("line 3:
// unknown control "Button19""). A start line after a click or a tick, or a
// second one, is bad: "start comes before the first click and tick, once".
cli::Result<ScenarioScript> readScenarioScript(std::string_view text);

// Reads the scenario file at `path`. A file that cannot be read, or has a bad
// line, is refused with one line naming it: "PATH: line 3: unknown control
// "Button19"", "cannot read PATH: No such file or directory".
cli::Result<ScenarioScript> readScenarioFile(const std::string& path);

}  // namespace sekvar
