#include "BuiltinExercises.h"

#include <algorithm>
#include <array>

namespace sekvar {

namespace {
// Generated from resources/exercises/*.txt, in the order exercises/CMakeLists.txt lists them.
#include "BuiltinExerciseTexts.inc"
#include "BuiltinSolutionTexts.inc"

constexpr std::string_view kSolutionFolder = "solutions/";
constexpr std::string_view kSolutionSuffix = ".txt";
}  // namespace

std::span<const BuiltinExercise> builtinExercises() { return kBuiltinExercises; }

const BuiltinExercise* builtinExercise(std::string_view name)
{
    const auto found = std::find_if(kBuiltinExercises.begin(), kBuiltinExercises.end(),
                                    [name](const BuiltinExercise& e) { return e.name == name; });
    return found == kBuiltinExercises.end() ? nullptr : &*found;
}

std::optional<std::string_view> builtinSolution(std::string_view path)
{
    if (!path.starts_with(kSolutionFolder) || !path.ends_with(kSolutionSuffix))
        return std::nullopt;
    const std::string_view name =
        path.substr(kSolutionFolder.size(), path.size() - kSolutionFolder.size() - kSolutionSuffix.size());
    const auto found = std::find_if(kBuiltinSolutions.begin(), kBuiltinSolutions.end(),
                                    [name](const BuiltinExercise& s) { return s.name == name; });
    if (found == kBuiltinSolutions.end())
        return std::nullopt;
    return found->text;
}

}  // namespace sekvar
