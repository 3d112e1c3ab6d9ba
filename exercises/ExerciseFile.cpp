#include "ExerciseReader.h"

#include "BuiltinExercises.h"
#include "TextHash.h"

#include "cli/InputFile.h"
#include "cli/Quote.h"
#include "session/ReadyStates.h"

#include <algorithm>
#include <filesystem>

namespace sekvar {

namespace {

// Far more than any exercise needs; a larger file is not one.
constexpr std::size_t kLargestExerciseFile = 1 << 20;

// A file `name` names in the folder of `exerciseFile`, symbolic links
// resolved; or why it is not one: only a path relative to that folder that
// stays within it names one.
cli::Result<std::filesystem::path> startFilePath(const std::string& name, const std::string& exerciseFile)
{
    namespace fs = std::filesystem;
    const fs::path given(name);
    if (given.is_absolute())
        return cli::Refusal{.message = "not a path relative to the exercise's folder"};
    const fs::path parent = fs::path(exerciseFile).parent_path();
    std::error_code error;
    const fs::path folder = fs::canonical(parent.empty() ? fs::path(".") : parent, error);
    if (error)
        return cli::Refusal{.message = "cannot read the exercise's folder: " + error.message()};
    // What exists of the path is resolved as the system would open it; the
    // rest, if any, is taken as written.
    const fs::path file = fs::weakly_canonical(folder / given, error);
    if (error)
        return cli::Refusal{.message = "cannot read the file: " + error.message()};
    if (std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first != folder.end())
        return cli::Refusal{.message = "leads out of the exercise's folder"};
    return file;
}

}  // namespace

cli::Result<Exercise> readExerciseFile(const std::string& path)
{
    auto read = readHashedExerciseFile(path);
    if (const auto* refusal = read.refusal())
        return *refusal;
    return std::move(read->exercise);
}

cli::Result<HashedExercise> readHashedExerciseFile(const std::string& path)
{
    auto text = cli::readRegularFile(path, kLargestExerciseFile);
    if (const auto* refusal = std::get_if<cli::FileRefusal>(&text)) {
        // The path as given, unquoted, as this message has always told it.
        if (refusal->kind == cli::FileRefusal::Kind::TooLarge)
            return cli::Refusal{.message = path + ": the file is larger than "
                                           + std::to_string(kLargestExerciseFile / 1024)
                                           + " KiB, too large for an exercise"};
        return cli::Refusal::unreadable(path, refusal->reason);
    }
    auto read = readExercise(std::get<std::string>(text));
    if (const auto* refusal = read.refusal())
        return cli::Refusal{refusal->line, refusal->message, path};
    return HashedExercise{*std::move(read), sha256Hex(std::get<std::string>(text))};
}

StateFileResult readExerciseStart(const ExerciseStart& start, const std::string& exerciseFile)
{
    if (start.kind == ExerciseStart::Kind::Ready) {
        const ReadyState* ready = readyState(start.name);
        if (!ready)
            return cli::Refusal{.message = "no ready state " + cli::quote(start.name)};
        return readStateFileText(ready->text);
    }
    if (exerciseFile.empty())
        return cli::Refusal{.message = "a built-in exercise cannot start from a state file"};
    const auto file = startFilePath(start.name, exerciseFile);
    StateFileResult read = file ? readStateFile(file->string()) : *file.refusal();
    if (const auto* refusal = read.refusal())
        return cli::Refusal{start.line, "start file " + cli::quote(start.name) + ": " + refusal->text(), exerciseFile};
    return read;
}

cli::Refusal solutionRefusal(const ExerciseSolution& solution, const std::string& exerciseFile,
                             const std::string& problem)
{
    return {solution.line, "solution " + cli::quote(solution.path) + ": " + problem, exerciseFile};
}

cli::Result<SolutionText> readExerciseSolution(const ExerciseSolution& solution, const std::string& exerciseFile)
{
    if (exerciseFile.empty()) {
        if (const auto text = builtinSolution(solution.path))
            return SolutionText{std::string(*text)};
        return solutionRefusal(solution, exerciseFile, "no such solution is built into the program");
    }
    const auto path = startFilePath(solution.path, exerciseFile);
    if (const auto* problem = path.refusal())
        return solutionRefusal(solution, exerciseFile, problem->text());
    auto text = cli::readRegularFile(path->string(), cli::kLargestScenario);
    if (const auto* refusal = std::get_if<cli::FileRefusal>(&text)) {
        const std::string reason =
            refusal->kind == cli::FileRefusal::Kind::TooLarge ? cli::scenarioTooLongText("session") : refusal->reason;
        return solutionRefusal(solution, exerciseFile, "cannot read the file: " + reason);
    }
    return SolutionText{std::get<std::string>(std::move(text))};
}

}  // namespace sekvar
