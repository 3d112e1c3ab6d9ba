#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace sekvar {

// An exercise that comes with the simulator: resources/exercises/NAME.txt,
// built into the program as its text, so that sekvar-trace grades against
// it without any file and the station lists it under "Ćwiczenia".
struct BuiltinExercise {
    std::string_view name;  // the file's name without ".txt": "zanik-u2"
    std::string_view text;  // the whole file
};

// The built-in exercises, in the menu's order.
std::span<const BuiltinExercise> builtinExercises();

// The built-in exercise named `name`, or null.
const BuiltinExercise* builtinExercise(std::string_view name);

// A built-in exercise's model solution by the path its `solution` line
// gives, "solutions/zanik-u2.txt" (resources/exercises/solutions/), or nothing.
std::optional<std::string_view> builtinSolution(std::string_view path);

}  // namespace sekvar
