#pragma once

#include "Exercise.h"
#include "session/StateFile.h"

#include <string>
#include <string_view>
#include <variant>

namespace sekvar {

// Why an exercise is refused: the first bad line and what is wrong with it,
// as the scenario language names them ("line 7: unknown supply "U4"").
// Line 0 is the file as a whole, told without a line ("no "title" line").
struct ExerciseError {
    long long line;
    std::string message;
    std::string text() const { return line == 0 ? message : "line " + std::to_string(line) + ": " + message; }
    bool operator==(const ExerciseError&) const = default;
};

// Reads a whole exercise (docs/exercise-format.md); the first bad line
// refuses the whole. Checks each line alone (its words, numbers and ranges)
// and the file as a whole (the first line, a title, an instruction, one
// start, one time limit, the goal's deadline within the time limit, the
// moments to predict within it, the faults accepted by faultProblem()).
std::variant<Exercise, ExerciseError> readExercise(std::string_view text);

// Reads the exercise file at `path`: "PATH: line 7: …", or "cannot read PATH: …".
std::variant<Exercise, std::string> readExerciseFile(const std::string& path);

// An exercise read from its file, with the SHA-256 of the text it was read from.
struct HashedExercise {
    Exercise exercise;
    std::string sha256;  // sha256Hex() of the file's text
};
// Reads the exercise file at `path` as readExerciseFile() does, and hashes its text.
std::variant<HashedExercise, std::string> readHashedExerciseFile(const std::string& path);

// The state `start` names: a ready state built into the program, or a state
// file in the folder of the exercise file `exerciseFile`. A built-in
// exercise (no file: `exerciseFile` empty) starts from ready states only.
// A state file's path is relative to that folder and, symbolic links
// resolved, stays within it; it names a regular file. A refusal names the
// exercise file and the start's line:
//   "EXERCISE: line 4: start file "../x.json": leads out of the exercise's folder"
StateFileResult readExerciseStart(const ExerciseStart& start, const std::string& exerciseFile);

}  // namespace sekvar
