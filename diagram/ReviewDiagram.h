#pragma once

#include "PredictionMarks.h"
#include "TimingDiagram.h"

#include <string>

#include <vector>

namespace sekvar::diagram {

// The timing diagram of an exercise's review: the run a recorder kept,
// counted from the exercise's start, so that the diagram and the review's
// list tell the same ticks; cut by time into parts of equal scale, each
// `width` units wide, for pages one under another.
struct ReviewDiagramLayout {
    static constexpr long long kPartTicks = 150;  // 15 s a part
    static constexpr double kWidth = 580;         // a page's width at 9 pt and more for its smallest text
};

// The run `recorder` kept from tick `start` of its event stream on, as its
// tick 0: the changes from the one in effect then, the switchings after it.
struct RunFrom {
    std::vector<TimelineChange> changes;
    long long lastTick;
    std::vector<RuleSwitching> switchings;
};
RunFrom runFrom(const DiagramRecorder& recorder, long long start);

// The windows of a run to tick `lastTick` in parts of `partTicks` ticks: a
// run that fits in one is drawn across the whole width, a longer one in as
// many as it takes, the last reaching past its end.
std::vector<DiagramWindow> reviewPartWindows(long long lastTick, long long partTicks = ReviewDiagramLayout::kPartTicks,
                                             double width = ReviewDiagramLayout::kWidth);
// "HEADING, część 2 z 3: 15 s – 30 s, takty 150–300" ("HEADING: ..." for a run in one part).
std::string reviewPartTitle(std::string heading, std::size_t part, std::size_t parts, const DiagramWindow& window);

// The run in the parts of reviewPartWindows(), each titled with its part and
// its ticks, and with the switchings a trainee foresaw wrongly marked
// beside those that came (PredictionMarks.h). A prediction later than the
// run's end, by a part at most, makes the axis run on to it (the rows end
// with the run); one later still is not drawn.
std::vector<TimingDiagram> reviewDiagramParts(const RunFrom& run, long long partTicks = ReviewDiagramLayout::kPartTicks,
                                              double width = ReviewDiagramLayout::kWidth,
                                              const std::vector<PredictedSwitching>& predicted = {});

// Every label smaller than `size` made that size: for a diagram drawn
// smaller than its units, so that none of its text is too small to read.
void raiseSmallLabels(TimingDiagram& diagram, double size);

}  // namespace sekvar::diagram
