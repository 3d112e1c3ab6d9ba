#pragma once

// A small exercise for the station's tests: the title, instruction and start
// every test shares, and the lines under test.

#include "exercises/ExerciseReader.h"

#include <gtest/gtest.h>

#include <string>

namespace sekvar::test {

inline Exercise trialExercise(const std::string& body)
{
    const auto read = readExercise("sekvar-exercise 1\ntitle Próba\ninstruction Ćwiczenie próbne.\n"
                                   "start ready praca-normalna\n"
                                   + body);
    if (const auto* error = std::get_if<ExerciseError>(&read))
        ADD_FAILURE() << error->text();
    return std::get<Exercise>(read);
}

}  // namespace sekvar::test
