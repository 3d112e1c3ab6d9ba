#pragma once

#include "Scenario.h"
#include "cli/Refusal.h"

#include <string>
#include <string_view>
#include <variant>

namespace sekvar {

// What one line says: nothing (a comment or a blank line), a command, or why
// it is refused, without a line number: "unknown control "Button19"".
using ScenarioLine = std::variant<std::monostate, ScenarioCommand, cli::Refusal>;

// Reads one line of a scenario, without its line break. The messages quote
// the input with cli::quote.
ScenarioLine readScenarioLine(std::string_view line);

}  // namespace sekvar
