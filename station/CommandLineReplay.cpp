#include "CommandLineReplay.h"

#include "Instructor.h"
#include "cli/CommandLine.h"
#include "cli/OutputFile.h"
#include "cli/Quote.h"

#include <algorithm>
#include <filesystem>

namespace sekvar {

CommandLineReplay::CommandLineReplay(Instructor& instructor, std::string path, Outputs outputs, Say say,
                                     QObject* parent)
    : QObject(parent)
    , m_instructor(instructor)
    , m_path(std::move(path))
    , m_outputs(std::move(outputs))
    , m_say(std::move(say))
{
    connect(&instructor, &Instructor::replayFinished, this, [this] { end(0, std::nullopt); });
    connect(&instructor, &Instructor::replayFailed, this,
            [this](const QString& message) { end(cli::kBadUsage, message.toStdString()); });
    connect(&instructor, &Instructor::replayStopped, this, [this](long long tick, ReplayStop by) {
        end(cli::kFailed,
            "replay stopped at tick " + std::to_string(tick) + " of " + std::to_string(m_ticks) + ": " + stopText(by));
    });
}

void CommandLineReplay::play(ScenarioScript script)
{
    m_ticks = script.ticks;
    // A scenario with nothing to play, or refused at its first click, ends within play().
    m_instructor.play(std::move(script), QString::fromStdString(std::filesystem::path(m_path).filename().string()));
}

std::string CommandLineReplay::stopText(ReplayStop by)
{
    switch (by) {
    case ReplayStop::ContinuedFromHere:
        return "the run went on from a tick shown back (Kontynuuj stąd)";
    case ReplayStop::StateLoaded:
        return "a state was loaded";
    case ReplayStop::ExerciseStarted:
        return "an exercise was started";
    case ReplayStop::ScenarioOpened:
        return "another scenario was opened";
    }
    return {};
}

// Only the first end counts: the replays the instructor plays after it are his own.
void CommandLineReplay::end(int status, const std::optional<std::string>& why)
{
    if (m_status)
        return;
    if (why)
        m_say(cli::quotePath(m_path) + ": " + *why);
    if (!write())
        status = std::max(status, cli::kFailed);
    m_status = status;
    emit ended(status);
}

bool CommandLineReplay::write()
{
    bool written = true;
    const auto told = [&](const std::optional<std::string>& error) {
        if (error) {
            m_say(*error);
            written = false;
        }
    };
    if (m_outputs.log)
        told(cli::writeOutputFile(*m_outputs.log, m_instructor.logText()));
    if (m_outputs.session)
        told(m_instructor.saveSession(*m_outputs.session));
    if (m_outputs.review)
        told(m_outputs.review());
    return written;
}

}  // namespace sekvar
