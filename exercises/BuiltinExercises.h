#pragma once

#include <span>
#include <string_view>

namespace sekvar {

// An exercise that comes with the simulator, kept among the resources as
// resources/exercises/NAME.txt and listed by its title under "Ćwiczenia".
struct BuiltinExercise {
    std::string_view name;   // the file's name without ".txt": "zanik-u2"
    std::string_view title;  // Polish, as the menu lists it (the file's title line)
};

// The built-in exercises, in the menu's order.
std::span<const BuiltinExercise> builtinExercises();

}  // namespace sekvar
