#pragma once

// sekvar-trace --exercise: a trainee's session graded without a window on
// screen. The exercise's state is loaded into the window, offscreen, the
// session played on it line by line with the exercise monitor listening,
// and the monitor's review printed.

#include "exercises/Exercise.h"
#include "session/StateFile.h"

#include <string>
#include <variant>

namespace sekvar {

namespace cli {
class Console;
}

// An exercise ready to be played: what it asks and the state it starts in.
struct ExerciseToGrade {
    Exercise exercise;
    SavedState start;
};

// The built-in exercise of that name, or else the exercise file at that
// path, with its starting state read: a ready state built into the program,
// or a state file beside the exercise's. Or why it cannot be had.
std::variant<ExerciseToGrade, std::string> exerciseToGrade(const std::string& nameOrFile);

// Plays the session on standard input (the scenario language, with "hint"
// and "answer TEXT") until the exercise is over; at the end of the input
// plays on, its faults acting, until it is. Prints the review. Returns the
// exit status: 0 passed, 1 failed, 2 for a bad line or a session that does
// not follow the exercise.
int gradeSession(cli::Console& console, const ExerciseToGrade& exercise);

}  // namespace sekvar
