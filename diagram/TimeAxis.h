#pragma once

#include <vector>

namespace sekvar::diagram {

// A stretch of the time axis drawn TimeAxis::kFoldWidth wide however long it
// is: the ticks from `from` to `to`, the picture being the same all along.
struct FoldedStretch {
    long long from;
    long long to;
    long long hiddenBefore;  // the ticks folded by the stretches before this one

    long long ticks() const { return to - from; }
};

// A tick that the axis labels. A label just after a fold is written from the
// fold's edge rightwards, any other centred on its tick.
struct LabelledTick {
    long long tick;
    double x;
    bool afterFold;
};

// Where each tick of a run lies across the diagram, in diagram units: the
// time axis starts right of the row names, a tick is wide for a short run
// and narrower as the run grows, and a long stretch in which nothing drawn
// changes is folded.
//
// A stretch is folded when that hides at least kMinFoldedTicks ticks (5 s),
// keeping kFoldContext ticks unfolded after the change before it and before
// the change after it, so that both edges stay in sight. A run of a few
// seconds, like the examples, is drawn to scale throughout.
//
// A window of a run (a live view of its last seconds) is drawn unfolded at
// the scale its painter asks for, its first tick at kLeft.
class TimeAxis {
public:
    static constexpr double kLeft = 170;      // x of the first tick: right of the row names
    static constexpr double kFoldWidth = 26;  // two lines of text written upwards
    static constexpr long long kFoldContext = 5;
    static constexpr long long kMinFoldedTicks = 50;

    // The whole run from its `first` tick. `changes`: the ticks at which the
    // picture changes; `end`: the tick at the axis's right end.
    TimeAxis(std::vector<long long> changes, long long first, long long end);
    // The ticks from `first` to `end`, unfolded, `tickWidth` units a tick.
    TimeAxis(long long first, long long end, double tickWidth);

    long long first() const { return m_first; }
    long long end() const { return m_end; }
    const std::vector<FoldedStretch>& folds() const { return m_folds; }

    // The one place that turns ticks into diagram units.
    double x(long long tick) const;

    // The ticks with a label, in order: the first after each fold, then every
    // step-th tick that keeps clear of them, of the folds and of each other.
    std::vector<LabelledTick> labelledTicks() const;

private:
    long long m_first = 0;
    long long m_end;
    std::vector<FoldedStretch> m_folds;
    double m_tickWidth = 0;
};

}  // namespace sekvar::diagram
