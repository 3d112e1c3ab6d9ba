// Fuzz target: arbitrary bytes as a session, a scenario with an exercise's
// own lines ("hint", "answer TEXT", "start ready NAME", "start state "LABEL"
// JSON"), read whole as the grading and the station's replay read it, and
// the state its start line names read and checked as a state file. Nothing
// may crash, hang or trip a sanitizer; refusing the text is a correct answer.
// An accepted session, written again by the ScenarioWriter, must read back
// to the same commands.

#include "FuzzInput.h"
#include "scenario/ScenarioReader.h"
#include "scenario/ScenarioScript.h"
#include "scenario/ScenarioWriter.h"
#include "session/ScenarioStart.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using sekvar::ScenarioCommand;

// The commands of an accepted session's lines in order, the ticks between
// two other commands as one.
std::vector<ScenarioCommand> commandsOf(std::string_view text)
{
    std::vector<ScenarioCommand> commands;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const auto line = sekvar::readScenarioLine(text.substr(start, end - start));
        if (const auto* command = std::get_if<ScenarioCommand>(&line)) {
            const auto* tick = std::get_if<sekvar::TickCommand>(command);
            auto* last = commands.empty() ? nullptr : std::get_if<sekvar::TickCommand>(&commands.back());
            if (tick && last)
                last->count += tick->count;
            else
                commands.push_back(*command);
        }
        start = end + 1;
    }
    return commands;
}

// Writes each command as a recorded run does.
struct Writing {
    sekvar::ScenarioWriter& writer;
    void operator()(const sekvar::ClickCommand& click) const { writer.click(click.control, "caption"); }
    void operator()(const sekvar::TickCommand& tick) const { writer.tick(tick.count); }
    void operator()(const sekvar::StateCommand&) const { writer.state(); }
    void operator()(const sekvar::HintCommand&) const { writer.hint(); }
    void operator()(const sekvar::AnswerCommand& answer) const { writer.answer(answer.text); }
    void operator()(const sekvar::StartCommand& start) const { writer.start(start); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = sekvar::fuzz::textOf(data, size);
    const auto script = sekvar::readScenarioScript(text);
    if (!script)
        return 0;
    if (script->start)
        sekvar::startingState(script->start->command);

    const std::vector<ScenarioCommand> commands = commandsOf(text);
    std::ostringstream written;
    sekvar::ScenarioWriter writer(written);
    for (const ScenarioCommand& command : commands)
        std::visit(Writing{writer}, command);
    writer.finish();
    const std::string again = written.str();
    sekvar::fuzz::check(static_cast<bool>(sekvar::readScenarioScript(again)),
                        "an accepted session, written again, is accepted");
    sekvar::fuzz::check(commandsOf(again) == commands, "an accepted session, written again, reads back the same");
    return 0;
}
