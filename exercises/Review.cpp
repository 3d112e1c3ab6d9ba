#include "ExerciseMonitor.h"

namespace sekvar {

std::string reviewText(const ExerciseMonitor&) { return {}; }
std::string reviewHtml(const ExerciseMonitor&, std::string_view) { return {}; }

}  // namespace sekvar
