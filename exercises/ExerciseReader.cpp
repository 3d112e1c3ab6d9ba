#include "ExerciseReader.h"

namespace sekvar {

std::variant<Exercise, ExerciseError> readExercise(std::string_view)
{
    return ExerciseError{0, "not read yet"};
}

std::variant<Exercise, std::string> readExerciseFile(const std::string& path)
{
    return "cannot read " + path;
}

}  // namespace sekvar
