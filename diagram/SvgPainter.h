#pragma once

#include "TimingDiagram.h"

#include <string>

namespace sekvar::diagram {

// The diagram as an SVG document in UTF-8, one diagram unit a user unit.
// Each part is a group that says what it is: class "axis", "row", "legend",
// "fold" and "marker" with the ticks and the rule in data attributes, and
// each highlight by its kind with its ticks and what it is about.
std::string timingDiagramSvg(const TimingDiagram& diagram);

}  // namespace sekvar::diagram
