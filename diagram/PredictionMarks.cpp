#include "PredictionMarks.h"

#include "DiagramGeometry.h"
#include "TimeAxis.h"
#include "automation/Switchboard.h"
#include "automation/TickLength.h"

#include <algorithm>
#include <string>

namespace sekvar::diagram {

namespace {

using namespace geometry;

constexpr Pen kPredictedPen{kBlack, 1, 3, 2};
constexpr Pen kPredictedBoxPen{kBlack, 0.8, 2, 1.5};
constexpr Pen kApartPen{kBlack, 0.8, 1.5, 1.5};

// The top of breaker Wj's row in `d`, or nothing when it has none.
std::optional<double> breakerRowTop(const TimingDiagram& d, int j)
{
    int seen = 0;
    for (const Row& row : d.rows) {
        if (const auto* breaker = std::get_if<BreakerRow>(&row); breaker && ++seen == j)
            return breaker->baseline.from.y - logicRowHeight();
    }
    return std::nullopt;
}

// The width the gap's label may take at 9 units: "−12300 ms" and a little.
constexpr double kGapLabelRoom = 60;

std::string msApart(long long ticks)
{
    return (ticks > 0 ? "+" : "−") + std::to_string((ticks > 0 ? ticks : -ticks) * kTickMs) + " ms";
}

}  // namespace

void markPredictions(TimingDiagram& d, const std::vector<PredictedSwitching>& predicted, const DiagramWindow& window)
{
    const auto x = [&](long long tick) {
        return TimeAxis::kLeft + static_cast<double>(tick - window.first) * windowTickWidth(window);
    };
    const auto within = [&](long long tick) { return tick >= window.first && tick <= window.last; };
    const double height = logicRowHeight();
    bool marked = false;
    for (const PredictedSwitching& p : predicted) {
        const auto top = breakerRowTop(d, p.predicted.breaker);
        if (!top || !within(p.predicted.tick))
            continue;
        const double at = x(p.predicted.tick);
        Highlight mark{"predicted", breakerName(p.predicted.breaker), p.predicted.tick,
                       p.came ? p.came->tick : p.predicted.tick};
        mark.lines.push_back({{at, *top - 4}, {at, *top + height}, kPredictedPen});
        mark.boxes.push_back({at - 6, *top - 8, 12, 11, kWhite, kPredictedBoxPen});
        mark.labels.push_back({{at, *top + 1}, "P", 9, Anchor::Middle, Weight::Bold});
        const auto cameTop = p.came ? breakerRowTop(d, p.came->breaker) : std::nullopt;
        if (cameTop && !(p.came == p.predicted)) {
            // Clipped to the window: the switching that came may lie in another part.
            const long long cameTick = std::clamp(p.came->tick, window.first, window.last);
            const Point from{at, *top + height / 2}, to{x(cameTick), *cameTop + height / 2};
            mark.lines.push_back({from, to, kApartPen});
            // On the predicted breaker's row, right of the later of the two,
            // or left of the earlier where the diagram ends too soon for it.
            if (p.predicted.tick != p.came->tick) {
                const bool room = std::max(from.x, to.x) + 8 + kGapLabelRoom <= d.width;
                mark.labels.push_back({{room ? std::max(from.x, to.x) + 8 : std::min(from.x, to.x) - 8, from.y + 3},
                                       msApart(p.predicted.tick - p.came->tick),
                                       9,
                                       room ? Anchor::Start : Anchor::End});
            }
        }
        d.highlights.push_back(std::move(mark));
        marked = true;
    }
    if (!marked)
        return;
    const double y = d.legend.empty() ? d.height : d.legend.back().at.y + kLegendLine;
    d.legend.push_back({{d.legend.empty() ? 8 : d.legend.back().at.x, y},
                        "P w ramce kreskowanej: błędnie przewidziane przełączenie; kreska do tego, które nastąpiło.",
                        diagramFontSize()});
    d.height += kLegendLine;
}

}  // namespace sekvar::diagram
