#include "ExerciseReader.h"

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

// The state file `name` in the folder of `exerciseFile`, symbolic links
// resolved; or why it is not one: only a path relative to that folder that
// stays within it names one.
std::variant<std::filesystem::path, std::string> startFilePath(const std::string& name, const std::string& exerciseFile)
{
    namespace fs = std::filesystem;
    const fs::path given(name);
    if (given.is_absolute())
        return std::string("not a path relative to the exercise's folder");
    const fs::path parent = fs::path(exerciseFile).parent_path();
    std::error_code error;
    const fs::path folder = fs::canonical(parent.empty() ? fs::path(".") : parent, error);
    if (error)
        return "cannot read the exercise's folder: " + error.message();
    // What exists of the path is resolved as the system would open it; the
    // rest, if any, is taken as written.
    const fs::path file = fs::weakly_canonical(folder / given, error);
    if (error)
        return "cannot read the file: " + error.message();
    if (std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first != folder.end())
        return std::string("leads out of the exercise's folder");
    return file;
}

}  // namespace

std::variant<Exercise, std::string> readExerciseFile(const std::string& path)
{
    auto read = readHashedExerciseFile(path);
    if (auto* error = std::get_if<std::string>(&read))
        return std::move(*error);
    return std::get<HashedExercise>(std::move(read)).exercise;
}

std::variant<HashedExercise, std::string> readHashedExerciseFile(const std::string& path)
{
    auto text = cli::readRegularFile(path, kLargestExerciseFile);
    if (const auto* refusal = std::get_if<cli::FileRefusal>(&text)) {
        if (refusal->kind == cli::FileRefusal::Kind::TooLarge)
            return path + ": the file is larger than " + std::to_string(kLargestExerciseFile / 1024)
                   + " KiB, too large for an exercise";
        return "cannot read " + cli::quotePath(path) + ": " + refusal->reason;
    }
    auto read = readExercise(std::get<std::string>(text));
    if (const auto* error = std::get_if<ExerciseError>(&read))
        return cli::quotePath(path) + ": " + error->text();
    return HashedExercise{std::get<Exercise>(std::move(read)), sha256Hex(std::get<std::string>(text))};
}

StateFileResult readExerciseStart(const ExerciseStart& start, const std::string& exerciseFile)
{
    if (start.kind == ExerciseStart::Kind::Ready) {
        const ReadyState* ready = readyState(start.name);
        if (!ready)
            return "no ready state " + cli::quote(start.name);
        return readStateFileText(ready->text);
    }
    if (exerciseFile.empty())
        return "a built-in exercise cannot start from a state file";
    const auto path = startFilePath(start.name, exerciseFile);
    const auto* file = std::get_if<std::filesystem::path>(&path);
    StateFileResult read = file ? readStateFile(file->string()) : std::get<std::string>(path);
    if (auto* error = std::get_if<std::string>(&read)) {
        const std::string problem = "start file " + cli::quote(start.name) + ": " + *error;
        *error = cli::quotePath(exerciseFile) + ": " + ExerciseError{start.line, problem}.text();
    }
    return read;
}

}  // namespace sekvar
