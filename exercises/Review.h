#pragma once

#include "ExerciseMonitor.h"
#include "RunComparison.h"
#include "Sitting.h"

#include <string>
#include <string_view>
#include <vector>

namespace sekvar {

// The review as text, Polish: the heading (who sat the exercise, when,
// which one, with which program: what `sitting` knows), the instruction,
// the verdict, the score and how it was made, every breach and hint, the
// answers (a wrong one with why the right one is right), and the run on the
// time line: the trainee's actions with the mistakes marked, the faults and
// every switching of the automat with its rule. Every moment on the
// exercise's own clock, in seconds and ticks from its start. With
// `comparison`, then the model solution's run beside the trainee's and the
// first moment the two part.
std::string reviewText(const ExerciseMonitor& monitor, const Sitting& sitting,
                       const RunComparison* comparison = nullptr);

// The same review as a whole HTML page (UTF-8, no outside resources, each
// element closed); the timing diagram's parts `svgs`, SVG documents in time
// order, are put in it one under another, each as wide as the page.
std::string reviewHtml(const ExerciseMonitor& monitor, const Sitting& sitting,
                       const std::vector<std::string>& svgs = {}, const RunComparison* comparison = nullptr);

// The heading of the timing diagram, and the number at a page's foot: "strona 2 z 5".
constexpr std::string_view kDiagramHeading = "Wykres czasowy";
std::string pageNumberText(int page, int pages);

// `text` as HTML's text and attribute values take it: & < > " as entities.
std::string htmlEscaped(std::string_view text);

// An SVG document as an element for an HTML page: its XML declaration gone.
std::string_view svgElement(std::string_view svg);

}  // namespace sekvar
