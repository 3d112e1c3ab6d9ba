#pragma once

#include "Sitting.h"

#include <string>

namespace sekvar {

class DiagramRecorder;
class ExerciseMonitor;
struct ComparedRun;

// The review of a run as a whole HTML page (reviewHtml), the timing diagram
// of the run from the exercise's start in it as SVG, cut by time into parts
// as wide as the page (diagram/ReviewDiagram.h). `recorder` kept the run
// `monitor` judged; `model`, when the exercise has a model solution, is its
// run, shown beside the trainee's. Needs QtCore only (the SVG painter), not
// a display.
std::string reviewHtmlPage(const ExerciseMonitor& monitor, const DiagramRecorder& recorder, const Sitting& sitting,
                           const ComparedRun* model = nullptr);

}  // namespace sekvar
