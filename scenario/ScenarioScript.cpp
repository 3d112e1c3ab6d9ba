#include "ScenarioScript.h"

#include "ScenarioReader.h"
#include "cli/Quote.h"
#include "cli/Streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace sekvar {

namespace {

// Adds one line's command to the script, or says why it cannot; a "state"
// line adds nothing, nor do an exercise's "hint" and "answer", which the run
// does not hear.
struct Adding {
    ScenarioScript& script;
    long long line;
    using Refusal = std::optional<std::string>;

    Refusal operator()(const ClickCommand& click) const
    {
        script.clicks.push_back({script.ticks, click.control, line});
        return {};
    }
    Refusal operator()(const TickCommand& tick) const
    {
        script.ticks += tick.count;
        return {};
    }
    Refusal operator()(const StartCommand& start) const
    {
        if (script.start || !script.clicks.empty() || script.ticks != 0)
            return std::string(kStartMisplaced);
        script.start = ScriptStart{start, line};
        return {};
    }
    Refusal operator()(const StateCommand&) const { return {}; }
    Refusal operator()(const HintCommand&) const { return {}; }
    Refusal operator()(const AnswerCommand&) const { return {}; }
};

}  // namespace

std::variant<ScenarioScript, ScriptError> readScenarioScript(std::string_view text)
{
    ScenarioScript script;
    long long number = 1;
    for (std::size_t start = 0; start < text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const ScenarioLine reading = readScenarioLine(text.substr(start, end - start));
        if (const auto* error = std::get_if<ScenarioError>(&reading))
            return ScriptError{number, error->message};
        if (const auto* command = std::get_if<ScenarioCommand>(&reading)) {
            if (auto refusal = std::visit(Adding{script, number}, *command))
                return ScriptError{number, std::move(*refusal)};
        }
        start = end + 1;
    }
    return script;
}

std::variant<ScenarioScript, std::string> readScenarioFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "cannot read " + cli::quotePath(path) + ": " + std::strerror(errno);
    std::string text;
    cli::LineReader input(fd);
    for (std::string line; input.next(line);)
        text += line + '\n';
    const int error = input.error();
    ::close(fd);
    if (error != 0)
        return "cannot read " + cli::quotePath(path) + ": " + std::strerror(error);
    auto read = readScenarioScript(text);
    if (auto* bad = std::get_if<ScriptError>(&read))
        return cli::quotePath(path) + ": " + bad->text();
    return std::get<ScenarioScript>(std::move(read));
}

}  // namespace sekvar
