#include "ClassGrading.h"

#include "cli/InputFile.h"
#include "cli/Quote.h"
#include "cli/Words.h"
#include "exercises/BuiltinExercises.h"
#include "exercises/ExerciseReader.h"
#include "exercises/SittingText.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace sekvar {

namespace {

namespace fs = std::filesystem;

using Found = std::variant<ExerciseToGrade, std::string>;

// The first statement of `text` is "sekvar-exercise": an exercise file, not a session.
bool isExerciseFile(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::vector<std::string_view> words = cli::words(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!words.empty() && !words.front().starts_with('#'))
            return words.front() == "sekvar-exercise";
    }
    return false;
}

// The session files' names, in byte order: the same folder lists the same way on any system.
std::variant<std::vector<std::string>, std::string> sessionFiles(const std::string& folder)
{
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error)
        return "cannot read the folder " + cli::quotePath(folder) + ": " + error.message();
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with('.') || !name.ends_with(".txt") || !entry.is_regular_file(error))
            continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The exercises the sessions name, each read once.
class ExerciseShelf {
public:
    explicit ExerciseShelf(const ClassSource& source)
        : m_folder(source.exercisesFolder.empty() ? source.folder : source.exercisesFolder)
    {}

    const Found& builtin(const std::string& name)
    {
        auto [at, added] = m_found.try_emplace("builtin " + name);
        if (added)
            at->second = exerciseToGrade(name);
        return at->second;
    }

    const Found& given(const std::string& nameOrFile)
    {
        auto [at, added] = m_found.try_emplace("given " + nameOrFile);
        if (added)
            at->second = exerciseToGrade(nameOrFile);
        return at->second;
    }

    // The exercise file `file.name` in the exercises' folder, if its text is the one the session was sat with.
    const Found& file(const ExerciseFileId& file)
    {
        auto [at, added] = m_found.try_emplace("file " + file.sha256 + " " + file.name);
        if (added)
            at->second = read(file);
        return at->second;
    }

private:
    Found read(const ExerciseFileId& file) const
    {
        if (file.name.find('/') != std::string::npos || file.name == "." || file.name == "..")
            return "the exercise file " + cli::quotePath(file.name) + " is not a file's name";
        const std::string path = (fs::path(m_folder) / file.name).string();
        auto read = readHashedExerciseFile(path);
        if (auto* error = std::get_if<std::string>(&read))
            return "its exercise: " + *error;
        HashedExercise& hashed = std::get<HashedExercise>(read);
        if (hashed.sha256 != file.sha256)
            return "the exercise file " + cli::quotePath(path)
                   + " is not the one the session was sat with: its SHA-256 differs";
        auto start = readExerciseStart(hashed.exercise.start, path);
        if (auto* error = std::get_if<std::string>(&start))
            return "its exercise: " + *error;
        return ExerciseToGrade{std::move(hashed.exercise), std::get<SavedState>(std::move(start))};
    }

    std::string m_folder;
    std::map<std::string, Found> m_found;
};

// The exercise of a session with `heading`: the file it names, the built-in
// it names, or the one given for the sessions that name none to be found.
std::variant<const ExerciseToGrade*, std::string> exerciseOf(Sitting& heading, ExerciseShelf& shelf,
                                                             const ClassSource& source)
{
    const Found* found = nullptr;
    if (!heading.exerciseFile.name.empty())
        found = &shelf.file(heading.exerciseFile);
    else if (builtinExercise(heading.exerciseName))
        found = &shelf.builtin(heading.exerciseName);
    else if (source.exercise)
        found = &shelf.given(*source.exercise);
    else if (heading.exerciseName.empty())
        return std::string("the session names no exercise (no \"ćwiczenie\" line); give one with --exercise");
    else
        return "the session names the exercise " + cli::quote(heading.exerciseName)
               + ", which is not built in, and no exercise file; give it with --exercise";
    if (const auto* error = std::get_if<std::string>(found))
        return *error;
    const ExerciseToGrade& exercise = std::get<ExerciseToGrade>(*found);
    if (heading.exerciseName.empty()) {
        const std::string& file = heading.exerciseFile.name;
        heading.exerciseName = file.empty() ? exerciseNameOf(*source.exercise) : fs::path(file).stem().string();
    }
    heading.exerciseTitle = exercise.exercise.title;  // one activity, one title, whatever a session says
    return &exercise;
}

}  // namespace

std::variant<ClassGrades, std::string> gradeClass(const ClassSource& source)
{
    auto files = sessionFiles(source.folder);
    if (auto* error = std::get_if<std::string>(&files))
        return std::move(*error);
    ExerciseShelf shelf(source);
    if (source.exercise) {
        if (const auto* error = std::get_if<std::string>(&shelf.given(*source.exercise)))
            return *error;
    }
    ClassGrades grades;
    for (const std::string& file : std::get<std::vector<std::string>>(files)) {
        const std::string path = (fs::path(source.folder) / file).string();
        auto text = cli::readRegularFile(path, cli::kLargestScenario);
        if (const auto* refusal = std::get_if<cli::FileRefusal>(&text)) {
            grades.ungraded.push_back({file, refusal->kind == cli::FileRefusal::Kind::TooLarge
                                                 ? cli::scenarioTooLongText("session")
                                                 : "cannot read the file: " + refusal->reason});
            continue;
        }
        const std::string& session = std::get<std::string>(text);
        if (isExerciseFile(session))
            continue;
        auto heading = readSessionHeading(session);
        if (auto* error = std::get_if<std::string>(&heading)) {
            grades.ungraded.push_back({file, std::move(*error)});
            continue;
        }
        Sitting& sitting = std::get<Sitting>(heading);
        const auto exercise = exerciseOf(sitting, shelf, source);
        if (const auto* error = std::get_if<std::string>(&exercise)) {
            grades.ungraded.push_back({file, *error});
            continue;
        }
        auto graded = gradedSession(*std::get<const ExerciseToGrade*>(exercise), session);
        if (auto* error = std::get_if<std::string>(&graded)) {
            grades.ungraded.push_back({file, std::move(*error)});
            continue;
        }
        grades.graded.push_back(
            {file, std::move(sitting), std::get<std::unique_ptr<SessionGrading>>(std::move(graded))});
    }
    return grades;
}

SessionFigures figuresOf(const ExerciseMonitor& monitor)
{
    SessionFigures figures;
    figures.score = monitor.score();
    figures.threshold = monitor.exercise().passScore;
    figures.passed = monitor.verdict() == Verdict::Passed;
    figures.ticks = monitor.ticks();
    for (const ExerciseEntry& entry : monitor.entries()) {
        switch (entry.kind) {
        case ExerciseEntry::Kind::Breach:
            ++figures.breaches;
            break;
        case ExerciseEntry::Kind::Hint:
            ++figures.hints;
            break;
        case ExerciseEntry::Kind::Answer:
            figures.wrongAnswers += entry.mistake ? 1 : 0;
            break;
        case ExerciseEntry::Kind::Goal:
        case ExerciseEntry::Kind::End:
            figures.ending = entry.text;
            break;
        default:
            break;
        }
    }
    return figures;
}

}  // namespace sekvar
