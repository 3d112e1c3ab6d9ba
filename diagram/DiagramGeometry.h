#pragma once

// The timing diagram's geometry and strokes that every drawing of it shares
// (the run's, both runs', the marks on them), in diagram units.

#include "TimingDiagram.h"

namespace sekvar::diagram::geometry {

constexpr double kTextLeft = 8;  // the title, the row names and the legend
constexpr int kTop = 34;         // the title above the axis
constexpr int kAxisHeight = 34;  // tick numbers and milliseconds
constexpr int kLegendLine = 15;

constexpr Pen kGridPen{187, 0.5, 2, 3};
constexpr Pen kBaselinePen{kBlack, 0.5};
constexpr Pen kLevelPen{kBlack, 1.5};  // a true/false row's level
constexpr Grey kBarFill = 85;          // a closed breaker's bar
constexpr Pen kBarPen{kBlack, 1};

}  // namespace sekvar::diagram::geometry
