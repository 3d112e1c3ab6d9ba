// Fuzz target: arbitrary bytes as a session, a scenario with an exercise's
// own lines ("hint", "answer TEXT", "start ready NAME", "start state "LABEL"
// JSON"), read whole as the grading and the station's replay read it, and
// the state its start line names read and checked as a state file; and its
// heading (the trainee, the exercise, its file, the start) as the class's
// grading reads it. Nothing may crash, hang or trip a sanitizer; refusing
// the text is a correct answer. An accepted session, written again by the
// ScenarioWriter, must read back to the same commands; an accepted heading
// whose parts hold nothing the writer changes, written again, must read
// back the same.

#include "FuzzInput.h"
#include "exercises/SittingText.h"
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

// Whether the heading's writer keeps `text` as it is: no control
// characters, which it writes as blanks.
bool keptAsItIs(const std::string& text)
{
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

void checkHeading(std::string_view text)
{
    const auto heading = sekvar::readSessionHeading(text);
    if (!heading)
        return;
    const sekvar::Sitting& read = *heading;
    // A name holding ' "' reads back cut there: the title is quoted after it.
    if (read.exerciseName.empty() || read.exerciseName.find(" \"") != std::string::npos)
        return;
    for (const std::string* part : {&read.trainee, &read.exerciseName, &read.exerciseTitle, &read.version,
                                    &read.exerciseFile.name}) {
        if (!keptAsItIs(*part))
            return;
    }
    std::string again;
    for (const std::string& line : sekvar::sessionHeading(read))
        again += "# " + line + "\n";
    const auto reread = sekvar::readSessionHeading(again);
    sekvar::fuzz::check(reread && *reread == read, "an accepted heading, written again, reads back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = sekvar::fuzz::textOf(data, size);
    checkHeading(text);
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
