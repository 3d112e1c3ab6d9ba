#include "ScenarioScript.h"

#include "ScenarioReader.h"
#include "cli/InputFile.h"
#include "cli/Streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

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

// Reads a scenario one line at a time, numbering its lines.
class ScriptReading {
public:
    // Adds the next line; the first bad line's error is kept and ends the reading.
    bool add(std::string_view text)
    {
        ++m_line;
        const ScenarioLine reading = readScenarioLine(text);
        if (const auto* refusal = std::get_if<cli::Refusal>(&reading))
            m_error = cli::Refusal{m_line, refusal->message};
        else if (const auto* command = std::get_if<ScenarioCommand>(&reading)) {
            if (auto refusal = std::visit(Adding{m_script, m_line}, *command))
                m_error = cli::Refusal{m_line, std::move(*refusal)};
        }
        return !m_error;
    }

    cli::Result<ScenarioScript> result() &&
    {
        if (m_error)
            return std::move(*m_error);
        return std::move(m_script);
    }

private:
    ScenarioScript m_script;
    long long m_line = 0;
    std::optional<cli::Refusal> m_error;
};

}  // namespace

cli::Result<ScenarioScript> readScenarioScript(std::string_view text)
{
    ScriptReading reading;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!reading.add(text.substr(start, end - start)))
            break;
        start = end + 1;
    }
    return std::move(reading).result();
}

cli::Result<ScenarioScript> readScenarioFile(const std::string& path)
{
    auto opened = cli::InputFile::open(path);
    if (!opened)
        return *opened.refusal();
    const cli::InputFile& file = *opened;
    // Refused unread: a scenario's clicks take more memory than its text.
    if (file.size() > cli::kLargestScenario)
        return cli::Refusal{.message = cli::scenarioTooLongText("scenario"), .file = path};
    ScriptReading reading;
    cli::LineReader input(file.fd());
    for (std::string line; input.next(line) && reading.add(line);) {}
    if (input.error() != 0)
        return cli::Refusal::unreadable(path, std::strerror(input.error()));
    if (const auto over = input.overLimit("scenario"))
        return cli::Refusal{.message = *over, .file = path};
    auto read = std::move(reading).result();
    if (const auto* refusal = read.refusal())
        return cli::Refusal{refusal->line, refusal->message, path};
    return read;
}

}  // namespace sekvar
