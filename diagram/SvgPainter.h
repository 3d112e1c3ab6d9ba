#pragma once

#include "TimingDiagram.h"

#include <string>

namespace sekvar::diagram {

// The diagram as an SVG document in UTF-8, one diagram unit a user unit.
// Each part is a group that says what it is: class "axis", "row", "legend",
// and "fold" and "marker" with the ticks and the rule in data attributes.
std::string timingDiagramSvg(const TimingDiagram& diagram);

}  // namespace sekvar::diagram
