#pragma once

#include "TimingDiagram.h"

#include <optional>
#include <vector>

namespace sekvar::diagram {

// A breaker switched at a tick, on the clock the diagram counts.
struct SwitchingAt {
    int breaker;  // 1..5
    long long tick;
    bool operator==(const SwitchingAt&) const = default;
};

// What a trainee foresaw wrongly when asked at tick `asked`: the switching
// they predicted, and the one that came (none: the automat switched nothing).
struct PredictedSwitching {
    long long asked;
    SwitchingAt predicted;
    std::optional<SwitchingAt> came;
    bool operator==(const PredictedSwitching&) const = default;
};

// Marks each predicted switching that falls within `window` on the diagram
// of that window: on the row of its breaker at its tick, a dashed stem and
// a dashed box with "P", drawn as a rule's mark is; when the switching that
// came is elsewhere (another breaker or another tick), a dashed line from
// the one to the other, with how far apart in time they are ("+300 ms": the
// prediction later than what came). A highlight "predicted" each, about the
// predicted breaker, from the predicted tick to the one that came; and a
// line of the legend that says what they are.
void markPredictions(TimingDiagram& diagram, const std::vector<PredictedSwitching>& predicted,
                     const DiagramWindow& window);

}  // namespace sekvar::diagram
