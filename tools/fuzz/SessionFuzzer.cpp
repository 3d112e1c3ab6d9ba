// Fuzz target: arbitrary bytes as a session, a scenario with an exercise's
// own lines ("hint", "answer TEXT", "start ready NAME", "start state "LABEL"
// JSON"), read whole as the grading and the station's replay read it, and
// the state its start line names read and checked as a state file. Nothing
// may crash, hang or trip a sanitizer; refusing the text is a correct answer.

#include "FuzzInput.h"
#include "scenario/ScenarioScript.h"
#include "session/ScenarioStart.h"

#include <cstddef>
#include <cstdint>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto read = sekvar::readScenarioScript(sekvar::fuzz::textOf(data, size));
    if (const auto* script = std::get_if<sekvar::ScenarioScript>(&read)) {
        if (script->start)
            sekvar::startingState(script->start->command);
    }
    return 0;
}
