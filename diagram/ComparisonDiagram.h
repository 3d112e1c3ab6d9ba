#pragma once

#include "ReviewDiagram.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sekvar::diagram {

// A thing two runs are compared by, true or false along each: a breaker
// closed, a supply switched on, a section fed, automatic operation. Each
// run's values as their changes, the first at tick 0, in tick order.
struct ComparedTrack {
    std::string name;      // "W1", "U2", "Sekcja 3"
    bool breaker = false;  // drawn as bars while true, as a breaker's row is; else as a level
    std::vector<std::pair<long long, bool>> trainee;
    std::vector<std::pair<long long, bool>> model;
};

struct ComparedRuns {
    std::vector<ComparedTrack> tracks;
    long long lastTick = 0;            // both are drawn to it
    std::optional<long long> parting;  // the first tick they differ at
};

// The two runs on one diagram, in the parts of reviewPartWindows(): for each
// track the trainee's row over the model's, the model's lighter (grey bars,
// a grey dashed level); behind each pair, where the two differ, a grey band
// (a highlight "difference" about the track); at the first parting a dashed
// line down through every row, named beneath them (a highlight "parting").
// Each part titled "Uczeń na tle wzorca" with its part and its ticks.
std::vector<TimingDiagram> comparisonDiagramParts(const ComparedRuns& runs,
                                                  long long partTicks = ReviewDiagramLayout::kPartTicks,
                                                  double width = ReviewDiagramLayout::kWidth);

}  // namespace sekvar::diagram
