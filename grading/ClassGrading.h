#pragma once

// sekvar-trace --class and the station's class results: every session file
// of a folder graded, each against the exercise its heading names.

#include "ExerciseGrading.h"
#include "exercises/Sitting.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sekvar {

// A session of the folder, graded.
struct GradedSession {
    std::string file;  // its name in the folder
    // The heading's, with the exercise's own title, and the exercise's name
    // taken from the one given when the heading names none.
    Sitting sitting;
    std::unique_ptr<SessionGrading> grading;
    std::optional<ComparedRun> model;  // the run of the exercise's model solution, if it names one
    const ComparedRun* modelRun() const { return model ? &*model : nullptr; }
};

// A session that could not be graded, and why: "line 3: ...".
struct UngradedSession {
    std::string file;
    std::string reason;
    bool exerciseUnknown = false;  // nothing tells its exercise: the reason asks for --exercise
    bool operator==(const UngradedSession&) const = default;
};

// The class: both lists in the order of their files' names.
struct ClassGrades {
    std::vector<GradedSession> graded;
    std::vector<UngradedSession> ungraded;
};

// Where a class is graded from.
struct ClassSource {
    std::string folder;  // the session files: every "*.txt" in it that is not an exercise file
    // The exercise files the sessions name by "plik ćwiczenia"; the
    // sessions' own folder when empty.
    std::string exercisesFolder = {};
    // The exercise (a built-in's name or a file) of the sessions whose
    // heading names none the grader can find; none: those are not graded.
    std::optional<std::string> exercise = std::nullopt;
};

// Grades every session file of `source.folder` (docs/exercise-format.md,
// "A class"): a regular file, or a link to one, directly in the folder,
// named "*.txt" and not starting with ".", whose first statement is not
// "sekvar-exercise" (an exercise file). Or why the folder (or the exercise
// given) cannot be read at all.
cli::Result<ClassGrades> gradeClass(const ClassSource& source);

// What the lists of a class tell of a graded session.
struct SessionFigures {
    int score = 0;
    int threshold = 0;
    bool passed = false;
    std::string ending;  // the monitor's last word: "cel osiągnięty", "koniec czasu ćwiczenia", ...
    int breaches = 0;
    int hints = 0;
    int wrongAnswers = 0;  // a question left open counts as answered wrongly
    long long ticks = 0;   // of the exercise, from its start to its end
};
SessionFigures figuresOf(const ExerciseMonitor& monitor);

}  // namespace sekvar
