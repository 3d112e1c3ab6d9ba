#include "ScenarioStart.h"

#include "ReadyStates.h"
#include "cli/Quote.h"

namespace sekvar {

cli::Result<StartingState> startingState(const StartCommand& start)
{
    std::string label = start.label;
    std::string_view text = start.text;
    if (start.from == StartCommand::From::Ready) {
        const ReadyState* ready = readyState(start.text);
        if (!ready)
            return cli::Refusal{.message = "unknown ready state " + cli::quote(start.text)};
        label = std::string(ready->title);
        text = ready->text;
    }
    StateFileResult read = readStateFileText(text);
    if (const auto* refusal = read.refusal()) {
        const std::string from = start.from == StartCommand::From::Ready ? "ready" : "state";
        return cli::Refusal{.message = "start " + from + ": " + refusal->text()};
    }
    return StartingState{*std::move(read), std::move(label)};
}

cli::Result<ScenarioScript> readPlayableScenario(const std::string& path)
{
    auto read = readScenarioFile(path);
    if (read && read->start) {
        const auto start = startingState(read->start->command);
        if (const auto* refusal = start.refusal())
            return cli::Refusal{read->start->line, refusal->text(), path};
    }
    return read;
}

StartCommand readyStart(std::string_view name) { return {StartCommand::From::Ready, {}, std::string(name)}; }

// A state file's lines joined: no text of it spans a line, so the indents
// and line breaks are all outside its strings.
StartCommand stateStart(const SimulatorState& state, long long tick, std::string label)
{
    const std::string file = stateFileText(state, tick);
    std::string line;
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t begin = file.find_first_not_of(' ', at);
        const std::size_t end = std::min(file.find('\n', begin), file.size());
        line.append(file, begin, end - begin);
        at = end + 1;
    }
    return {StartCommand::From::State, std::move(label), std::move(line)};
}

}  // namespace sekvar
