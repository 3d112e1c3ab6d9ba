#include "TimingDiagram.h"

#include "DiagramChanges.h"
#include "DiagramGeometry.h"
#include "TimeAxis.h"
#include "TimeInWords.h"
#include "automation/TickLength.h"
#include "events/RuleWords.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>

namespace sekvar::diagram {

namespace {

using Number = SimulatorState::Number;
using namespace changes;
using namespace geometry;

// Geometry in diagram units.
constexpr double kFontSize = 11;
constexpr int kLogicHeight = 14;    // a true/false row
constexpr int kCounterHeight = 34;  // a counter row
constexpr int kRowGap = 8;
constexpr int kRightMargin = 40;
constexpr int kLegendHeight = 60;
constexpr double kMinWidth = 640;     // room for the legend
constexpr int kFoldNoteHeight = 150;  // under the rows, where each fold states the time it hides
constexpr double kMarkGap = 2;        // a window draws of rule marks closer than this only the first
constexpr int kRowsBottom = kTop + kAxisHeight + 3 * (3 * (kLogicHeight + kRowGap)) + 5 * (kLogicHeight + kRowGap)
                            + 2 * (kLogicHeight + kRowGap) + 8 * (kCounterHeight + kRowGap);

// The strokes and fills.
constexpr Grey kFoldFill = 228;
constexpr Pen kFoldPen{128, 0.5};
constexpr Pen kBreakPen{kBlack, 1.2};
constexpr Pen kStemPen{kBlack, 1};
constexpr Pen kMarkBoxPen{kBlack, 0.8};
constexpr Pen kThresholdPen{kBlack, 1, 5, 3};
constexpr Pen kCountPen{kBlack, 1.5};

std::string breakerRowName(int j)
{
    const std::string w = breakerName(j);
    return w + (j <= 3 ? " (sekcja " + std::to_string(j) + ")" : j == 4 ? " (sprzęgło 1-2)" : " (sprzęgło 2-3)");
}

// Lays the diagram out from the top down; m_y is the top of what comes next.
// The rows are drawn from the run's start, or the axis's first tick if that is
// later, up to m_rowsEnd. `Changes` reads the changes in order.
template <typename Changes>
class Layout {
public:
    // The whole run from its start, folded where it is quiet.
    Layout(Changes from, Changes to, long long lastTick, std::span<const RuleSwitching> switchings)
        : m_from(from)
        , m_to(to)
        , m_switchings(switchings)
        , m_lastTick(lastTick)
        , m_runStart(from->tick)
        , m_tops(scaleTops(from, to))
        , m_axis(changingTicks(from, to, m_tops, switchings), m_runStart,
                 lastTick + 1)  // the state now is drawn for one tick too
        , m_rowsStart(m_runStart)
        , m_rowsEnd(m_axis.end())
        , m_width(std::max(kMinWidth, x(m_axis.end()) + kRightMargin))
    {}

    // A window of the run that started at `runStart`, unfolded, from its
    // changes as windowChanges() gives them; the rows end with the run's
    // state now, drawn for one tick.
    Layout(Changes from, Changes to, long long runStart, long long lastTick, std::span<const RuleSwitching> switchings,
           const DiagramWindow& window)
        : m_thin(windowTickWidth(window) < kMarkGap)
        , m_from(from)
        , m_to(to)
        , m_switchings(switchingsWithin(switchings, window.first, window.first + windowTicks(window) - 1))
        , m_lastTick(lastTick)
        , m_runStart(runStart)
        , m_tops(scaleTops(from, to))
        , m_axis(window.first, window.first + windowTicks(window), windowTickWidth(window))
        , m_rowsStart(std::clamp(runStart, m_axis.first(), m_axis.end()))
        , m_rowsEnd(std::clamp(lastTick + 1, m_axis.first(), m_axis.end()))
        , m_width(window.width)
    {}

    TimingDiagram diagram()
    {
        const int rowsBottom = kRowsBottom;
        const bool folded = !m_axis.folds().empty();
        const long long played = m_lastTick - m_runStart;
        TimingDiagram d{};
        d.width = m_width;
        d.height = rowsBottom + (folded ? kFoldNoteHeight + kLegendLine : 0) + kLegendHeight;
        d.fontSize = kFontSize;
        d.background = kWhite;
        d.title = {{kTextLeft, 20},
                   "Przebieg symulacji: " + std::to_string(played) + " takt" + tickEnding(played) + ", "
                       + std::to_string(played * kTickMs) + " ms"
                       + (m_runStart > 0 ? ", od taktu " + std::to_string(m_runStart) : ""),
                   14,
                   Anchor::Start,
                   Weight::Bold};
        m_y = kTop;
        d.axis = axis(rowsBottom);
        for (const FoldedStretch& f : m_axis.folds())
            d.folds.push_back(fold(f, rowsBottom));
        m_y += kAxisHeight;
        d.rows = rows();
        if (folded)
            m_y += kFoldNoteHeight;
        d.legend = legend(folded);
        return d;
    }

private:
    double x(long long tick) const { return m_axis.x(tick); }

    Axis axis(int rowsBottom) const
    {
        Axis a{{{kTextLeft, m_y + 12}, "takt", kFontSize}, {{kTextLeft, m_y + 26}, "czas [ms]", kFontSize}, {}};
        for (const LabelledTick& t : m_axis.labelledTicks()) {
            const double textAt = t.afterFold ? t.x + 4 : t.x;
            const Anchor anchor = t.afterFold ? Anchor::Start : Anchor::Middle;
            a.marks.push_back({t.tick,
                               {{textAt, m_y + 12}, std::to_string(t.tick), kFontSize, anchor},
                               {{textAt, m_y + 26}, std::to_string(t.tick * kTickMs), 9, anchor},
                               {{t.x, m_y + kAxisHeight - 4}, {t.x, static_cast<double>(rowsBottom)}, kGridPen}});
        }
        return a;
    }

    // The band reaches from the axis down into the room under the rows; the
    // rows' lines and bars run on through it at their held level.
    Fold fold(const FoldedStretch& f, int rowsBottom) const
    {
        const double left = x(f.from), right = x(f.to), middle = (left + right) / 2;
        const double bottom = rowsBottom + kFoldNoteHeight - 4;
        Fold d{f.from, f.to, {left, m_y + 2, right - left, bottom - m_y - 2, kFoldFill, kFoldPen}, {}, {}};
        for (int i = 0; i < 2; ++i) {
            const double shift = i == 0 ? -3.0 : 3.0;
            d.breakSign[i] = {{middle + shift - 4, m_y + kAxisHeight - 6}, {middle + shift + 4, m_y + 6}, kBreakPen};
        }
        const std::string lines[] = {std::string("+").append(tickCountInWords(f.ticks())), durationInWords(f.ticks())};
        for (int i = 0; i < 2; ++i) {
            d.note[i] = {{middle - 2 + 11 * i, static_cast<double>(rowsBottom + 4)},
                         lines[i],
                         9,
                         Anchor::End,
                         i == 0 ? Weight::Bold : Weight::Normal,
                         true};
        }
        return d;
    }

    std::vector<Row> rows()
    {
        std::vector<Row> rows;
        for (int k = 1; k <= kSupplies; ++k) {
            const std::string u = supplyName(k);
            rows.push_back(logicRow(u + " przełącznik", [k](const TimelineSample& s) { return s.SupplyOn[k]; }));
            rows.push_back(logicRow(u + " wykryte", [k](const TimelineSample& s) { return s.VoltageSeen[k]; }));
            rows.push_back(logicRow(u + " dostępne", [k](const TimelineSample& s) { return s.VoltageValid[k]; }));
        }
        for (int j = 1; j <= kBreakers; ++j)
            rows.push_back(breakerRow(j));
        rows.push_back(logicRow("Tryb automatyczny", [](const TimelineSample& s) { return s.AutoMode; }));
        rows.push_back(logicRow("Automat aktywny", [](const TimelineSample& s) { return s.AutomatActive; }));
        for (int k = 1; k <= kSupplies; ++k) {
            const std::string u = supplyName(k);
            rows.push_back(counterRow(
                "Zanik " + u + " (takty)", [k](const TimelineSample& s) { return s.LossTicks[k]; },
                &TimelineSample::LossDelayTicks, m_tops.loss));
            rows.push_back(counterRow(
                "Powrót " + u + " (takty)", [k](const TimelineSample& s) { return s.ReturnTicks[k]; },
                &TimelineSample::ReturnDelayTicks, m_tops.ret));
        }
        rows.push_back(counterRow(
            "OpenTicks (otwarcia)", [](const TimelineSample& s) { return s.OpenTicks; },
            &TimelineSample::OpenDelayTicks, m_tops.open));
        rows.push_back(counterRow(
            "CloseTicks (zamknięcia)", [](const TimelineSample& s) { return s.CloseTicks; },
            &TimelineSample::CloseDelayTicks, m_tops.close));
        return rows;
    }

    Label rowName(const std::string& text, double rowHeight) const
    {
        return {{kTextLeft, m_y + rowHeight / 2 + 4}, text, kFontSize};
    }

    // The points of a step line through y(sample), each value held until the
    // next change; a point only where the value changes. Thinned, the changes
    // within kColumn of a step join it: it then runs from the level before
    // to the lowest and the highest it took and ends at the last.
    std::vector<Point> stepPoints(const std::function<double(const TimelineSample&)>& y) const
    {
        Changes c = m_from;
        double level = y(c->sample);
        std::vector<Point> points{{x(m_rowsStart), level}};
        std::size_t step = 0;  // where the last step's points start
        double low = level, high = level;
        for (++c; c != m_to; ++c) {
            const double next = y(c->sample);
            if (next == level)
                continue;
            const double at = x(c->tick);
            if (m_thin && step > 0 && at - points[step].x < kColumn) {
                low = std::min(low, next);
                high = std::max(high, next);
                const double column = points[step].x;
                points.resize(step + 1);
                points.insert(points.end(), {{column, low}, {column, high}, {column, next}});
            } else {
                step = points.size();
                low = std::min(level, next);
                high = std::max(level, next);
                points.push_back({at, level});
                points.push_back({at, next});
            }
            level = next;
        }
        points.push_back({x(m_rowsEnd), level});
        return points;
    }

    LogicRow logicRow(const std::string& name, const std::function<bool(const TimelineSample&)>& value)
    {
        const double high = m_y, low = m_y + kLogicHeight;
        LogicRow row{rowName(name, kLogicHeight),
                     {stepPoints([&](const TimelineSample& s) { return value(s) ? high : low; }), kLevelPen}};
        m_y += kLogicHeight + kRowGap;
        return row;
    }

    BreakerRow breakerRow(int j)
    {
        const double bottom = m_y + kLogicHeight;
        BreakerRow row{rowName(breakerRowName(j), kLogicHeight),
                       {{x(m_rowsStart), bottom}, {x(m_rowsEnd), bottom}, kBaselinePen},
                       {},
                       {}};
        const auto bar = [&](long long fromTick, long long toTick) {
            const double from = x(std::max(fromTick, m_rowsStart)), to = x(toTick);
            if (m_thin && !row.bars.empty() && from - (row.bars.back().x + row.bars.back().width) < kColumn)
                row.bars.back().width = to - row.bars.back().x;
            else
                row.bars.push_back({from, m_y + 2, to - from, kLogicHeight - 2, kBarFill, kBarPen});
        };
        std::optional<long long> closedAt;
        for (Changes c = m_from; c != m_to; ++c) {
            if (c->sample.BreakerClosed[j] && !closedAt)
                closedAt = c->tick;
            else if (!c->sample.BreakerClosed[j] && closedAt)
                bar(*closedAt, c->tick), closedAt.reset();
        }
        if (closedAt)
            bar(*closedAt, m_rowsEnd);
        for (const RuleSwitching& s : m_switchings) {
            if (s.breaker != j)
                continue;
            if (m_thin && !row.marks.empty() && x(s.tick) - row.marks.back().stem.from.x < kMarkGap)
                continue;
            row.marks.push_back(mark(s));
        }
        m_y += kLogicHeight + kRowGap;
        return row;
    }

    // The rule's number in a white box at the tick of its action, just above the breaker's bar.
    RuleMark mark(const RuleSwitching& s) const
    {
        const double at = x(s.tick);
        const std::string number = std::to_string(s.rule);
        const double boxWidth = 6.0 * static_cast<double>(number.size()) + 6;
        return {s.rule,
                s.tick,
                {{at, m_y - 4}, {at, m_y + kLogicHeight}, kStemPen},
                {at - boxWidth / 2, m_y - 8, boxWidth, 11, kWhite, kMarkBoxPen},
                {{at, m_y + 1}, number, 9, Anchor::Middle, Weight::Bold}};
    }

    // A count against its threshold on a scale from 0 to `top`; a count beyond
    // it (a supply that stays on keeps counting) is drawn at the top.
    CounterRow counterRow(const std::string& name, const std::function<Number(const TimelineSample&)>& count,
                          Number TimelineSample::*threshold, Number top)
    {
        const auto y = [&](Number v) {
            return m_y + kCounterHeight - static_cast<double>(std::clamp<Number>(v, 0, top)) * kCounterHeight / top;
        };
        CounterRow row{rowName(name, kCounterHeight),
                       {{x(m_axis.first()) - 4, m_y + 8}, std::to_string(top), 8, Anchor::End},
                       {{x(m_rowsStart), y(0)}, {x(m_rowsEnd), y(0)}, kBaselinePen},
                       {stepPoints([&](const TimelineSample& s) { return y(s.*threshold); }), kThresholdPen},
                       {stepPoints([&](const TimelineSample& s) { return y(count(s)); }), kCountPen}};
        m_y += kCounterHeight + kRowGap;
        return row;
    }

    std::vector<Label> legend(bool folded) const
    {
        std::vector<std::string> lines = {
            "Wiersze logiczne: linia u góry = tak, u dołu = nie. Wyłącznik: pasek = zamknięty.",
            "Liczniki: linia ciągła = stan licznika, linia kreskowana = próg.",
            "Liczba w ramce: numer reguły, która w tym takcie przełączyła wyłącznik. Jeden takt = "
                + std::to_string(kTickMs) + " ms.",
        };
        if (folded)
            lines.push_back(
                "Szary pas (na osi //): odcinek bez zmian, pominięty; pod wykresem czas, który w nim upłynął.");
        std::vector<Label> legend;
        for (std::size_t i = 0; i < lines.size(); ++i)
            legend.push_back({{kTextLeft, m_y + 14 + kLegendLine * static_cast<double>(i)}, lines[i], kFontSize});
        return legend;
    }

    bool m_thin = false;  // only a window is thinned, and only where its ticks are narrower than kMarkGap
    Changes m_from;
    Changes m_to;
    std::span<const RuleSwitching> m_switchings;
    long long m_lastTick;
    long long m_runStart;
    ScaleTops m_tops;
    TimeAxis m_axis;
    long long m_rowsStart;
    long long m_rowsEnd;
    double m_width;
    double m_y = 0;
};

// A window's changes are few; they are read into a list and laid out from it.
template <typename Run>
TimingDiagram windowDiagram(const Run& changes, long long lastTick, const std::vector<RuleSwitching>& switchings,
                            const DiagramWindow& window)
{
    const DiagramWindow w{std::max(0LL, window.first), std::max(0LL, window.last), window.width};
    const auto [from, to] = changesFrom(changes, w.first);
    const std::vector<TimelineChange> shown = windowChanges(from, to, w);
    const long long runStart = changes.front().tick;
    return Layout(shown.data(), shown.data() + shown.size(), runStart, lastTick, switchings, w).diagram();
}

}  // namespace

TimingDiagram describeTimingDiagram(const std::vector<TimelineChange>& changes, long long lastTick,
                                    const std::vector<RuleSwitching>& switchings)
{
    return Layout(changes.data(), changes.data() + changes.size(), lastTick, switchings).diagram();
}

TimingDiagram describeTimingDiagram(const TimelineChanges& changes, long long lastTick,
                                    const std::vector<RuleSwitching>& switchings)
{
    return Layout(changes.begin(), changes.end(), lastTick, switchings).diagram();
}

TimingDiagram describeTimingDiagram(const std::vector<TimelineChange>& changes, long long lastTick,
                                    const std::vector<RuleSwitching>& switchings, const DiagramWindow& window)
{
    return windowDiagram(changes, lastTick, switchings, window);
}

TimingDiagram describeTimingDiagram(const TimelineChanges& changes, long long lastTick,
                                    const std::vector<RuleSwitching>& switchings, const DiagramWindow& window)
{
    return windowDiagram(changes, lastTick, switchings, window);
}

// The ticks share the width left of the row names and the right margin; a
// diagram too narrow for them still gets them drawn, one on top of the next.
double windowTickWidth(const DiagramWindow& window)
{
    const double room = window.width - TimeAxis::kLeft - kRightMargin;
    return std::max(room, 1.0) / static_cast<double>(windowTicks(window));
}

double windowedDiagramHeight() { return kRowsBottom + kLegendHeight; }

double diagramFontSize() { return kFontSize; }

double logicRowHeight() { return kLogicHeight; }

}  // namespace sekvar::diagram
