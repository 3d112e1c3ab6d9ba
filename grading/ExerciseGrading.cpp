#include "ExerciseGrading.h"

#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/Quote.h"
#include "exercises/BuiltinExercises.h"
#include "exercises/ExerciseMonitor.h"
#include "exercises/ExerciseReader.h"
#include "exercises/FaultClicks.h"
#include "exercises/Review.h"
#include "playback/ScenarioPlayer.h"
#include "scenario/ScenarioReader.h"
#include "session/ScenarioStart.h"
#include "simulation/Simulation.h"

#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>

#include <unistd.h>

namespace sekvar {

namespace {

// ---- The exercise and its start ----

cli::Result<Exercise> readNamedExercise(const std::string& nameOrFile)
{
    const BuiltinExercise* builtin = builtinExercise(nameOrFile);
    if (!builtin)
        return readExerciseFile(nameOrFile);
    auto read = readExercise(builtin->text);
    if (const auto* refusal = read.refusal())
        return cli::Refusal{.message = "built-in exercise " + cli::quote(nameOrFile) + ": " + refusal->text()};
    return read;
}

// ---- The session ----

Simulation& loaded(Simulation& simulation, const SavedState& start)
{
    simulation.loadState(start.state, start.tick);
    return simulation;
}

}  // namespace

SessionGrading::SessionGrading(const ExerciseToGrade& exercise)
    : m_simulation(std::make_unique<Simulation>())
    , m_player(std::make_unique<ScenarioPlayer>(loaded(*m_simulation, exercise.start), m_ignored, false))
    , m_monitor(exercise.exercise, m_simulation->ticks(), m_simulation->state())
    , m_recorder(m_simulation->state(), m_simulation->ticks())
    , m_start(exercise.start)
    , m_heard{m_simulation->events().subscribe(m_monitor), m_simulation->events().subscribe(m_recorder)}
{}

SessionGrading::~SessionGrading() = default;

std::optional<std::string> SessionGrading::play(std::string_view line)
{
    const ScenarioLine read = readScenarioLine(line);
    const auto* command = std::get_if<ScenarioCommand>(&read);
    if (command && (std::holds_alternative<ClickCommand>(*command) || std::holds_alternative<TickCommand>(*command)))
        m_played = true;
    if (command && std::holds_alternative<HintCommand>(*command)) {
        if (!m_monitor.takeHint())
            return std::string("no hint is left");
    } else if (const auto* answer = command ? std::get_if<AnswerCommand>(command) : nullptr) {
        if (!m_monitor.answer(answer->text))
            return std::string("no question is open");
    } else if (const auto* start = command ? std::get_if<StartCommand>(command) : nullptr) {
        if (auto error = checkStart(*start))
            return error;
    } else if (command && std::holds_alternative<ClickCommand>(*command) && m_monitor.question()) {
        // The device takes no input while a question waits for its answer.
        return std::string("a question is open");
    } else if (auto error = m_player->play(line)) {
        return error;
    }
    return m_monitor.sessionProblem();
}

// A session saved in the station starts from the exercise's own state, and
// may say so; a session cannot choose another.
std::optional<std::string> SessionGrading::checkStart(const StartCommand& start)
{
    if (m_played)
        return std::string(kStartMisplaced);
    m_played = true;
    const auto from = startingState(start);
    if (const auto* refusal = from.refusal())
        return refusal->text();
    if (!(from->saved == m_start))
        return std::string("the session starts from another state than the exercise's");
    return std::nullopt;
}

// The faults' switchings due at the present tick that the session left
// unclicked are clicked first, those of tick 0 included; then each tick is
// played and the switchings due after it clicked.
std::optional<std::string> SessionGrading::playToTheEnd()
{
    while (!m_monitor.sessionProblem() && !m_monitor.over()) {
        for (const SupplySwitching& due : m_monitor.faultsDueNow()) {
            if (m_monitor.over())
                break;
            m_player->play("click Button" + std::to_string(due.button()));
        }
        if (!m_monitor.over())
            m_player->play("tick");
    }
    return m_monitor.sessionProblem();
}

// The faults' switchings due at the tick the exercise ended at that it left
// unclicked are clicked first; then each tick is played and the switchings
// due after it clicked.
void SessionGrading::playOnAlone(long long end)
{
    const auto click = [this](const SupplySwitching& due) {
        m_player->play("click Button" + std::to_string(due.button()));
    };
    for (const SupplySwitching& due : m_monitor.faultsDueNow())
        click(due);
    FaultClicks faults(m_monitor.exercise().faults);
    for (long long tick = m_simulation->ticks() - m_monitor.startTick(); tick < end;) {
        m_player->play("tick");
        faults.reach(++tick);
        for (const SupplySwitching& due : faults.dueNow()) {
            click(due);
            faults.take(due.button());
        }
    }
}

cli::Result<ExerciseToGrade> exerciseToGrade(const std::string& nameOrFile)
{
    auto exercise = readNamedExercise(nameOrFile);
    if (const auto* refusal = exercise.refusal())
        return *refusal;
    const bool builtin = builtinExercise(nameOrFile) != nullptr;
    const std::string file = builtin ? std::string() : nameOrFile;
    auto start = readExerciseStart(exercise->start, file);
    if (const auto* refusal = start.refusal())
        return *refusal;
    auto model = modelRunOf(*exercise, *start, file);
    if (const auto* refusal = model.refusal())
        return builtin ? cli::Refusal{.message = "built-in exercise " + cli::quote(nameOrFile) + ": " + refusal->text()}
                       : *refusal;
    return ExerciseToGrade{*std::move(exercise), *std::move(start), *std::move(model)};
}

cli::Result<std::optional<ComparedRun>> modelRunOf(const Exercise& exercise, const SavedState& start,
                                                   const std::string& exerciseFile)
{
    if (!exercise.solution)
        return std::optional<ComparedRun>();
    const auto text = readExerciseSolution(*exercise.solution, exerciseFile);
    if (const auto* refusal = text.refusal())
        return *refusal;
    const auto refused = [&](const std::string& problem) {
        return solutionRefusal(*exercise.solution, exerciseFile, problem);
    };
    auto graded = gradedSession({exercise, start}, text->text);
    if (const auto* refusal = graded.refusal())
        return refused(refusal->text());
    SessionGrading& model = **graded;
    if (model.monitor().verdict() != Verdict::Passed)
        return refused("the session does not pass the exercise (" + std::to_string(model.monitor().score())
                       + " points)");
    model.playOnAlone(exercise.timeLimit);
    return std::optional<ComparedRun>(comparedRunOf(model.monitor(), model.recorder()));
}

namespace {

std::optional<std::string> lineError(std::string_view line)
{
    const ScenarioLine read = readScenarioLine(line);
    if (const auto* refusal = std::get_if<cli::Refusal>(&read))
        return refusal->message;
    return std::nullopt;
}

}  // namespace

cli::Result<std::unique_ptr<SessionGrading>> gradedSession(const ExerciseToGrade& exercise, std::string_view text)
{
    auto grading = std::make_unique<SessionGrading>(exercise);
    long long number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        const auto error = grading->monitor().over() ? lineError(line) : grading->play(line);
        if (error)
            return cli::Refusal{number, *error};
    }
    if (auto problem = grading->playToTheEnd())
        return cli::Refusal{.message = *problem};
    return grading;
}

std::string exerciseNameOf(const std::string& nameOrFile)
{
    return builtinExercise(nameOrFile) ? nameOrFile : std::filesystem::path(nameOrFile).filename().string();
}

int gradeSession(cli::Console& console, const ExerciseToGrade& exercise, const std::string& name)
{
    SessionGrading grading(exercise);
    cli::LineReader input(STDIN_FILENO);
    std::string line;
    long long number = 0;
    while (input.next(line)) {
        ++number;
        // After the end the session's lines are only read: a bad one is still bad input.
        const auto error = grading.monitor().over() ? lineError(line) : grading.play(line);
        if (error)
            return console.fail("line " + std::to_string(number) + ": " + *error, cli::kBadUsage);
    }
    if (input.error() != 0)
        return console.fail(std::string("cannot read standard input: ") + std::strerror(input.error()), cli::kBadUsage);
    if (const auto over = input.overLimit("session"))
        return console.fail(*over, cli::kBadUsage);
    if (const auto problem = grading.playToTheEnd())
        return console.fail(*problem, cli::kBadUsage);
    // No trainee and no date: the review of a session is the same each time.
    const Sitting sitting{"", "", name, exercise.exercise.title, std::string(cli::programVersion())};
    std::optional<RunComparison> comparison;
    if (exercise.model)
        comparison = compareRuns(grading.monitor(), grading.recorder(), *exercise.model);
    console.out() << reviewText(grading.monitor(), sitting, comparison ? &*comparison : nullptr);
    return console.finish(grading.monitor().verdict() == Verdict::Passed ? 0 : cli::kFailed);
}

}  // namespace sekvar
