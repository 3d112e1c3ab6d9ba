// The smallest exercise file the reader's tests build on, and the exercise
// it reads to: a line added to kBase is line 6.

#pragma once

#include "exercises/Exercise.h"

#include <string>

namespace sekvar::reader_test {

// The least an exercise needs: its first line, a title, an instruction, a start and a time limit.
inline const std::string kHead = "sekvar-exercise 1\ntitle T\ninstruction I\n";
inline const std::string kHeadStart = kHead + "start ready praca-normalna\n";
inline const std::string kBase = kHeadStart + "time 60 s\n";  // five lines; a line added is line 6

// The exercise kBase reads to. Its texts are assigned as strings: assigned
// from literals, GCC 12 warns of an overlapping copy there is not (-Wrestrict).
inline Exercise baseExercise()
{
    Exercise exercise;
    exercise.title = std::string("T");
    exercise.instruction = std::string("I");
    exercise.start = {ExerciseStart::Kind::Ready, "praca-normalna", 4};
    exercise.timeLimit = 600;
    return exercise;
}

}  // namespace sekvar::reader_test
