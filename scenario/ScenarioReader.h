#pragma once

#include "Scenario.h"

#include <string>
#include <string_view>
#include <variant>

namespace sekvar {

// Why a line is refused, as the user is told: "unknown control "Button19"".
struct ScenarioError {
    std::string message;
    bool operator==(const ScenarioError&) const = default;
};

// What one line says: nothing (a comment or a blank line), a command, or why it is refused.
using ScenarioLine = std::variant<std::monostate, ScenarioCommand, ScenarioError>;

// Reads one line of a scenario, without its line break. The messages quote
// the input with cli::quote.
ScenarioLine readScenarioLine(std::string_view line);

}  // namespace sekvar
