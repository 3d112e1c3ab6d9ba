#pragma once

// The review's timing diagrams: the trainee's run in parts by time, with the
// switchings the trainee foresaw wrongly marked beside those that came, and,
// when the exercise has a model solution, both runs on one diagram.

#include "ExerciseMonitor.h"
#include "RunComparison.h"
#include "diagram/ComparisonDiagram.h"
#include "diagram/PredictionMarks.h"

#include <vector>

namespace sekvar {

// For each moment at which a question about a breaker or a delay was
// answered wrongly, the switching the trainee predicted: the breaker they
// named (the one that came when they were asked only the time), after the
// ms they said, to the nearest tick, from the question's tick (when the one
// that came, when they were asked only the breaker). Nothing for a moment at
// which the trainee said "brak", or at which nothing came and no time was
// said, nor for a wrong rule alone: that moves no switching.
std::vector<diagram::PredictedSwitching> predictedSwitchings(const ExerciseMonitor& monitor);

// The tracks the two runs are drawn by: W1 … W5 closed, U1 … U3 switched
// on, sections 1 … 3 fed and automatic operation, as Switchboard compares them.
diagram::ComparedRuns comparedRuns(const RunComparison& comparison);

// The parts of the trainee's run (the recorder's, from the exercise's
// start), then those of both runs when `comparison` is given.
std::vector<diagram::TimingDiagram> reviewDiagrams(const ExerciseMonitor& monitor, const DiagramRecorder& recorder,
                                                   const RunComparison* comparison);

}  // namespace sekvar
