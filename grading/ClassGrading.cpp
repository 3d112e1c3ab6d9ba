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

using Found = cli::Result<ExerciseToGrade>;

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
cli::Result<std::vector<std::string>> sessionFiles(const std::string& folder)
{
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error)
        return cli::Refusal{.message = "cannot read the folder " + cli::quotePath(folder) + ": " + error.message()};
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

    // The built-in exercise of that name, or else the exercise file at that
    // path: one a session names or the one given, read once for both.
    const Found& named(const std::string& nameOrFile)
    {
        return remembered("named " + nameOrFile, [&] { return exerciseToGrade(nameOrFile); });
    }

    // The exercise file `file.name` in the exercises' folder, if its text is the one the session was sat with.
    const Found& file(const ExerciseFileId& file)
    {
        return remembered("file " + file.sha256 + " " + file.name, [&] { return read(file); });
    }

private:
    template <class Read>
    const Found& remembered(const std::string& key, Read read)
    {
        auto at = m_found.find(key);
        if (at == m_found.end())
            at = m_found.emplace(key, read()).first;
        return at->second;
    }

    Found read(const ExerciseFileId& file) const
    {
        if (file.name.find('/') != std::string::npos || file.name == "." || file.name == "..")
            return cli::Refusal{.message = "the exercise file " + cli::quotePath(file.name) + " is not a file's name"};
        const std::string path = (fs::path(m_folder) / file.name).string();
        const auto itsExercise = [](const cli::Refusal& refusal) {
            return cli::Refusal{.message = "its exercise: " + refusal.text()};
        };
        auto read = readHashedExerciseFile(path);
        if (const auto* refusal = read.refusal())
            return itsExercise(*refusal);
        if (read->sha256 != file.sha256)
            return cli::Refusal{.message = "the exercise file " + cli::quotePath(path)
                                           + " is not the one the session was sat with: its SHA-256 differs"};
        auto start = readExerciseStart(read->exercise.start, path);
        if (const auto* refusal = start.refusal())
            return itsExercise(*refusal);
        auto model = modelRunOf(read->exercise, *start, path);
        if (const auto* refusal = model.refusal())
            return itsExercise(*refusal);
        return ExerciseToGrade{std::move(read->exercise), *std::move(start), *std::move(model)};
    }

    std::string m_folder;
    std::map<std::string, Found> m_found;
};

// Whether nothing tells the exercise of a session with `heading`: it names
// no exercise file and no built-in, and none is given for such sessions.
bool exerciseUnknown(const Sitting& heading, const ClassSource& source)
{
    return heading.exerciseFile.name.empty() && !builtinExercise(heading.exerciseName) && !source.exercise;
}

// The exercise of a session with `heading`: the file it names, the built-in
// it names, or the one given for the sessions that name none to be found.
cli::Result<const ExerciseToGrade*> exerciseOf(Sitting& heading, ExerciseShelf& shelf, const ClassSource& source)
{
    const Found* found = nullptr;
    if (!heading.exerciseFile.name.empty())
        found = &shelf.file(heading.exerciseFile);
    else if (builtinExercise(heading.exerciseName))
        found = &shelf.named(heading.exerciseName);
    else if (source.exercise)
        found = &shelf.named(*source.exercise);
    else if (heading.exerciseName.empty())
        return cli::Refusal{.message =
                                "the session names no exercise (no \"ćwiczenie\" line); give one with --exercise"};
    else
        return cli::Refusal{.message = "the session names the exercise " + cli::quote(heading.exerciseName)
                                       + ", which is not built in, and no exercise file; give it with --exercise"};
    if (const auto* refusal = found->refusal())
        return *refusal;
    const ExerciseToGrade& exercise = **found;
    if (heading.exerciseName.empty()) {
        const std::string& file = heading.exerciseFile.name;
        heading.exerciseName = file.empty() ? exerciseNameOf(*source.exercise) : fs::path(file).stem().string();
    }
    heading.exerciseTitle = exercise.exercise.title;  // one activity, one title, whatever a session says
    return &exercise;
}

}  // namespace

cli::Result<ClassGrades> gradeClass(const ClassSource& source)
{
    auto files = sessionFiles(source.folder);
    if (const auto* refusal = files.refusal())
        return *refusal;
    ExerciseShelf shelf(source);
    if (source.exercise) {
        if (const auto* refusal = shelf.named(*source.exercise).refusal())
            return *refusal;
    }
    ClassGrades grades;
    for (const std::string& file : *files) {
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
        if (const auto* refusal = heading.refusal()) {
            grades.ungraded.push_back({file, refusal->text()});
            continue;
        }
        Sitting& sitting = *heading;
        const bool unknown = exerciseUnknown(sitting, source);
        const auto exercise = exerciseOf(sitting, shelf, source);
        if (const auto* refusal = exercise.refusal()) {
            grades.ungraded.push_back({file, refusal->text(), unknown});
            continue;
        }
        auto graded = gradedSession(**exercise, session);
        if (const auto* refusal = graded.refusal()) {
            grades.ungraded.push_back({file, refusal->text()});
            continue;
        }
        grades.graded.push_back({file, std::move(sitting), *std::move(graded), (*exercise)->model});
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
