#pragma once

#include "Exercise.h"
#include "cli/Refusal.h"
#include "session/StateFile.h"

#include <string>
#include <string_view>
#include <variant>

namespace sekvar {

// Reads a whole exercise (docs/exercise-format.md); the first bad line
// refuses the whole, with what is wrong with it as the scenario language
// names it ("line 7: unknown supply "U4""), or line 0 for the file as a whole
// ("no "title" line"). Checks each line alone (its words, numbers and ranges)
// and the file as a whole (the first line, a title, an instruction, one
// start, one time limit, the goal's deadline within the time limit, the
// moments to predict within it, the faults accepted by faultProblem()).
cli::Result<Exercise> readExercise(std::string_view text);

// Reads the exercise file at `path`: "PATH: line 7: …", or "cannot read PATH: …".
cli::Result<Exercise> readExerciseFile(const std::string& path);

// An exercise read from its file, with the SHA-256 of the text it was read from.
struct HashedExercise {
    Exercise exercise;
    std::string sha256;  // sha256Hex() of the file's text
};
// Reads the exercise file at `path` as readExerciseFile() does, and hashes its text.
cli::Result<HashedExercise> readHashedExerciseFile(const std::string& path);

// The state `start` names: a ready state built into the program, or a state
// file in the folder of the exercise file `exerciseFile`. A built-in
// exercise (no file: `exerciseFile` empty) starts from ready states only.
// A state file's path is relative to that folder and, symbolic links
// resolved, stays within it; it names a regular file. A refusal names the
// exercise file and the start's line:
//   "EXERCISE: line 4: start file "../x.json": leads out of the exercise's folder"
StateFileResult readExerciseStart(const ExerciseStart& start, const std::string& exerciseFile);

// A model solution's session, whole, as read.
struct SolutionText {
    std::string text;
};

// The session `solution` names: a file in the folder of the exercise file
// `exerciseFile`, found and checked as a start file is, then read whole; or,
// for a built-in exercise (`exerciseFile` empty), the one built into the
// program under that path. A refusal names the exercise file and the line:
//   "EXERCISE: line 9: solution "../x.txt": leads out of the exercise's folder"
cli::Result<SolutionText> readExerciseSolution(const ExerciseSolution& solution, const std::string& exerciseFile);

// `problem` of the solution told as readExerciseSolution() tells its refusals:
//   "EXERCISE: line 9: solution "wzor.txt": line 3: a question is open"
cli::Refusal solutionRefusal(const ExerciseSolution& solution, const std::string& exerciseFile,
                             const std::string& problem);

}  // namespace sekvar
