#include "TimeAxis.h"

#include "automation/TickLength.h"

#include <algorithm>
#include <string>

namespace sekvar::diagram {

namespace {

constexpr double kLeft = TimeAxis::kLeft;
constexpr double kLabelGap = 6;  // the least room between two axis labels

// Diagram units per tick: wide for a short run, narrower as the run grows.
double tickWidth(long long ticks) { return std::clamp(960.0 / static_cast<double>(std::max(ticks, 1LL)), 2.0, 16.0); }

// A tick step for the axis labels, 1, 2 or 5 times a power of ten, that
// keeps them at least 48 units apart.
long long labelStep(double tickWidth)
{
    for (long long power = 1; power < 1000000000LL; power *= 10) {
        for (long long step : {power, 2 * power, 5 * power})
            if (static_cast<double>(step) * tickWidth >= 48)
                return step;
    }
    return 1000000000LL;
}

// About how wide an axis label is: the wider of the tick (size 11) and the
// milliseconds (size 9), at 0.64 em a digit.
double labelWidth(long long tick)
{
    const auto digits = [](long long n) { return static_cast<double>(std::to_string(n).size()); };
    return std::max(digits(tick) * 7.0, digits(tick * kTickMs) * 5.8);
}

// The room across that an axis label takes, or a fold keeps free.
struct Extent {
    double left;
    double right;
    bool overlaps(const Extent& other) const { return left < other.right && other.left < right; }
};

}  // namespace

TimeAxis::TimeAxis(std::vector<long long> changes, long long first, long long end)
    : m_first(first)
    , m_end(end)
{
    changes.push_back(first);
    changes.push_back(end);
    std::sort(changes.begin(), changes.end());
    long long hidden = 0;
    for (std::size_t i = 1; i < changes.size(); ++i) {
        const FoldedStretch f{changes[i - 1] + kFoldContext, changes[i] - kFoldContext, hidden};
        if (f.ticks() >= kMinFoldedTicks) {
            m_folds.push_back(f);
            hidden += f.ticks();
        }
    }
    m_tickWidth = tickWidth(end - first - hidden);
}

TimeAxis::TimeAxis(long long first, long long end, double tickWidth)
    : m_first(first)
    , m_end(end)
    , m_tickWidth(tickWidth)
{}

// kLeft at the first tick, m_tickWidth a tick, and each fold kFoldWidth
// whatever it hides (only a whole run is folded).
double TimeAxis::x(long long tick) const
{
    const auto after = std::upper_bound(m_folds.begin(), m_folds.end(), tick,
                                        [](long long t, const FoldedStretch& f) { return t < f.from; });
    if (after == m_folds.begin())
        return kLeft + static_cast<double>(tick - m_first) * m_tickWidth;
    const FoldedStretch& f = *(after - 1);
    const double folds = static_cast<double>(after - m_folds.begin() - 1) * kFoldWidth;
    if (tick < f.to) {
        const double left = kLeft + static_cast<double>(f.from - m_first - f.hiddenBefore) * m_tickWidth + folds;
        return left + static_cast<double>(tick - f.from) * kFoldWidth / static_cast<double>(f.ticks());
    }
    const long long hidden = f.hiddenBefore + f.ticks();
    return kLeft + static_cast<double>(tick - m_first - hidden) * m_tickWidth + folds + kFoldWidth;
}

std::vector<LabelledTick> TimeAxis::labelledTicks() const
{
    std::vector<LabelledTick> labels;
    std::vector<Extent> taken;
    const auto place = [&](long long t, bool afterFold) {
        const double at = x(t), w = labelWidth(t);
        const Extent e = afterFold ? Extent{at + 4 - kLabelGap / 2, at + 4 + w + kLabelGap / 2}
                                   : Extent{at - w / 2 - kLabelGap / 2, at + w / 2 + kLabelGap / 2};
        if (std::any_of(taken.begin(), taken.end(), [&](const Extent& o) { return o.overlaps(e); }))
            return;
        taken.push_back(e);
        labels.push_back({t, at, afterFold});
    };
    for (const FoldedStretch& f : m_folds)
        taken.push_back({x(f.from), x(f.to)});
    for (const FoldedStretch& f : m_folds)
        place(f.to, true);
    const long long step = labelStep(m_tickWidth);
    long long from = m_first;
    for (std::size_t i = 0; i <= m_folds.size(); ++i) {
        const long long to = i < m_folds.size() ? m_folds[i].from : m_end;
        for (long long t = (from + step - 1) / step * step; t <= to; t += step)
            place(t, false);
        from = i < m_folds.size() ? m_folds[i].to : m_end;
    }
    std::sort(labels.begin(), labels.end(),
              [](const LabelledTick& a, const LabelledTick& b) { return a.tick < b.tick; });
    return labels;
}

}  // namespace sekvar::diagram
