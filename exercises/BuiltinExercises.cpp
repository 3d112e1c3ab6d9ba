#include "BuiltinExercises.h"

#include <algorithm>
#include <array>

namespace sekvar {

namespace {
// Generated from resources/exercises/*.txt, in the order exercises/CMakeLists.txt lists them.
#include "BuiltinExerciseTexts.inc"
}  // namespace

std::span<const BuiltinExercise> builtinExercises() { return kBuiltinExercises; }

const BuiltinExercise* builtinExercise(std::string_view name)
{
    const auto found = std::find_if(kBuiltinExercises.begin(), kBuiltinExercises.end(),
                                    [name](const BuiltinExercise& e) { return e.name == name; });
    return found == kBuiltinExercises.end() ? nullptr : &*found;
}

}  // namespace sekvar
