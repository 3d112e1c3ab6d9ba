#pragma once

#include "Sitting.h"

#include <string>

namespace sekvar {

class DiagramRecorder;
class ExerciseMonitor;

// The review of a run as a whole HTML page (reviewHtml), the timing diagram
// of the run from the exercise's start in it as SVG, cut by time into parts
// as wide as the page (diagram/ReviewDiagram.h). `recorder` kept the run
// `monitor` judged. Needs QtCore only (the SVG painter), not a display.
std::string reviewHtmlPage(const ExerciseMonitor& monitor, const DiagramRecorder& recorder, const Sitting& sitting);

}  // namespace sekvar
