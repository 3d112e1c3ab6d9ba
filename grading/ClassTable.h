#pragma once

// The class at a glance: a row a trainee, a column an exercise, and in each
// cell the best score of the trainee's attempts at the exercise.

#include "ClassGrading.h"

#include <optional>
#include <string>
#include <vector>

namespace sekvar {

struct ClassCell {
    std::size_t best = 0;               // the index in ClassGrades::graded of the attempt with the best score
    std::vector<std::size_t> sessions;  // every attempt, in the order of the files; none: not sat
};

struct ClassTable {
    std::vector<std::string> trainees;          // the rows' labels
    std::vector<std::string> exercises;         // the columns' labels
    std::vector<std::vector<ClassCell>> cells;  // [row][column]
};

// The table of `graded`. The rows are the trainees' names in byte order; a
// session with no name is a row of its own, "(bez nazwiska) FILE". The
// columns are the exercises' names in byte order; two exercise files of one
// name but different texts are two columns, each with " (sha256 " and the
// first 8 digits of its hash and ")". The best attempt is the highest
// score, the first file among equals.
ClassTable classTable(const std::vector<GradedSession>& graded);

}  // namespace sekvar
