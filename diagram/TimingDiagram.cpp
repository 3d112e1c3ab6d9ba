#include "TimingDiagram.h"

#include "TimeAxis.h"
#include "TimeInWords.h"
#include "events/RuleWords.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>

namespace sekvar::diagram {

namespace {

using Number = SimulatorState::Number;

// Geometry in diagram units.
constexpr double kFontSize = 11;
constexpr double kTextLeft = 8;     // the title, the row names and the legend
constexpr int kTop = 34;            // the title above the axis
constexpr int kAxisHeight = 34;     // tick numbers and milliseconds
constexpr int kLogicHeight = 14;    // a true/false row
constexpr int kCounterHeight = 34;  // a counter row
constexpr int kRowGap = 8;
constexpr int kRightMargin = 40;
constexpr int kLegendHeight = 60;
constexpr int kLegendLine = 15;
constexpr double kMinWidth = 640;     // room for the legend
constexpr int kFoldNoteHeight = 150;  // under the rows, where each fold states the time it hides
constexpr double kColumn = 0.5;       // a window draws what falls within this much across as one stroke
constexpr double kMarkGap = 2;        // and of rule marks closer than this only the first
constexpr int kRowsBottom = kTop + kAxisHeight + 3 * (3 * (kLogicHeight + kRowGap)) + 5 * (kLogicHeight + kRowGap)
                            + 2 * (kLogicHeight + kRowGap) + 8 * (kCounterHeight + kRowGap);

// The strokes and fills.
constexpr Pen kGridPen{187, 0.5, 2, 3};
constexpr Grey kFoldFill = 228;
constexpr Pen kFoldPen{128, 0.5};
constexpr Pen kBreakPen{kBlack, 1.2};
constexpr Pen kLevelPen{kBlack, 1.5};
constexpr Pen kBaselinePen{kBlack, 0.5};
constexpr Grey kBarFill = 85;
constexpr Pen kBarPen{kBlack, 1};
constexpr Pen kStemPen{kBlack, 1};
constexpr Pen kMarkBoxPen{kBlack, 0.8};
constexpr Pen kThresholdPen{kBlack, 1, 5, 3};
constexpr Pen kCountPen{kBlack, 1.5};

// The top of a counter row's scale: a little above the highest threshold of
// the run, so that a count reaching its threshold is seen to do so.
constexpr Number counterScaleTop(Number highestThreshold)
{
    const Number top = std::max<Number>(1, highestThreshold);
    return top + std::max<Number>(1, top / 4);
}

// The samples hold the counters at kCounterCap; holding them there changes no
// drawing as long as no scale reaches above it.
static_assert(counterScaleTop(kLongestDelayTicks) <= kCounterCap, "a counter scale reaches above the samples' cap");

struct ScaleTops {
    Number loss;
    Number ret;
    Number open;
    Number close;
};

ScaleTops scaleTops(std::span<const TimelineChange> changes)
{
    const auto highest = [&](Number TimelineSample::*threshold) {
        Number top = 0;
        for (const TimelineChange& c : changes)
            top = std::max(top, c.sample.*threshold);
        return counterScaleTop(top);
    };
    return {highest(&TimelineSample::LossDelayTicks), highest(&TimelineSample::ReturnDelayTicks),
            highest(&TimelineSample::OpenDelayTicks), highest(&TimelineSample::CloseDelayTicks)};
}

// The sample as the diagram shows it: each count held at the top of its row's scale.
TimelineSample drawn(TimelineSample s, const ScaleTops& tops)
{
    for (int k = 1; k <= kSupplies; ++k) {
        s.LossTicks[k] = std::min(s.LossTicks[k], tops.loss);
        s.ReturnTicks[k] = std::min(s.ReturnTicks[k], tops.ret);
    }
    s.OpenTicks = std::min(s.OpenTicks, tops.open);
    s.CloseTicks = std::min(s.CloseTicks, tops.close);
    return s;
}

// The ticks at which the picture changes: where a drawn sample differs from
// the one before, and where a rule switches.
std::vector<long long> changingTicks(const std::vector<TimelineChange>& changes, const ScaleTops& tops,
                                     const std::vector<RuleSwitching>& switchings)
{
    std::vector<long long> ticks;
    for (std::size_t i = 1; i < changes.size(); ++i) {
        if (drawn(changes[i].sample, tops) != drawn(changes[i - 1].sample, tops))
            ticks.push_back(changes[i].tick);
    }
    for (const RuleSwitching& s : switchings)
        ticks.push_back(s.tick);
    return ticks;
}

std::string breakerRowName(int j)
{
    const std::string w = breakerName(j);
    return w + (j <= 3 ? " (sekcja " + std::to_string(j) + ")" : j == 4 ? " (sprzęgło 1-2)" : " (sprzęgło 2-3)");
}

// The ticks of a window, at least one.
long long windowTicks(const DiagramWindow& w) { return std::max(w.last, w.first) - w.first + 1; }

// The changes that draw the ticks from `first` up to `end`: the one in effect
// at `first`, then those before `end`.
std::span<const TimelineChange> changesWithin(const std::vector<TimelineChange>& changes, long long first,
                                              long long end)
{
    const auto byTick = [](const TimelineChange& c, long long tick) { return c.tick < tick; };
    auto from = std::lower_bound(changes.begin(), changes.end(), first, byTick);
    if (from != changes.begin() && (from == changes.end() || from->tick > first))
        --from;
    const auto to = std::lower_bound(from, changes.end(), end, byTick);
    return {from, to};
}

// The switchings at the ticks from `first` to `last`.
std::span<const RuleSwitching> switchingsWithin(const std::vector<RuleSwitching>& switchings, long long first,
                                                long long last)
{
    const auto from = std::lower_bound(switchings.begin(), switchings.end(), first,
                                       [](const RuleSwitching& s, long long tick) { return s.tick < tick; });
    const auto to = std::upper_bound(from, switchings.end(), last,
                                     [](long long tick, const RuleSwitching& s) { return tick < s.tick; });
    return {from, to};
}

// Every value a row draws from a sample: its true/false rows, breakers,
// counters and thresholds.
constexpr std::size_t kLevels = 6 * kSupplies + kBreakers + 8;
std::array<Number, kLevels> levelsOf(const TimelineSample& s)
{
    std::array<Number, kLevels> levels{};
    std::size_t n = 0;
    for (const auto* items : {&s.SupplyOn, &s.VoltageSeen, &s.VoltageValid})
        for (bool b : *items)
            levels[n++] = b;
    for (bool b : s.BreakerClosed)
        levels[n++] = b;
    for (const auto* items : {&s.LossTicks, &s.ReturnTicks})
        for (Number v : *items)
            levels[n++] = v;
    for (Number v : {Number{s.AutoMode}, Number{s.AutomatActive}, s.LossDelayTicks, s.ReturnDelayTicks,
                     s.OpenDelayTicks, s.CloseDelayTicks, s.OpenTicks, s.CloseTicks})
        levels[n++] = v;
    return levels;
}

// The changes of a window whose ticks are narrower than kColumn, fewer: of
// those within each kColumn across, the first, the last, and for each value
// drawn one at which it is lowest and one at which it is highest. Every row
// then draws the same strokes from them, once joined by kColumn.
std::vector<TimelineChange> thinned(std::span<const TimelineChange> changes, long long first, double tickWidth)
{
    const auto columnOf = [&](const TimelineChange& c) {
        return static_cast<long long>(static_cast<double>(std::max(c.tick - first, 0LL)) * tickWidth / kColumn);
    };
    std::vector<TimelineChange> kept;
    std::vector<std::size_t> chosen;
    std::array<Number, kLevels> low{}, high{};
    std::array<std::size_t, kLevels> lowAt{}, highAt{};
    std::size_t start = 0;
    const auto keepColumn = [&](std::size_t end) {
        chosen.assign({start, end - 1});
        chosen.insert(chosen.end(), lowAt.begin(), lowAt.end());
        chosen.insert(chosen.end(), highAt.begin(), highAt.end());
        std::sort(chosen.begin(), chosen.end());
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
        for (std::size_t i : chosen)
            kept.push_back(changes[i]);
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const std::array<Number, kLevels> levels = levelsOf(changes[i].sample);
        if (i > 0 && columnOf(changes[i]) != columnOf(changes[start])) {
            keepColumn(i);
            start = i;
        }
        for (std::size_t n = 0; n < kLevels; ++n) {
            if (i == start || levels[n] < low[n])
                low[n] = levels[n], lowAt[n] = i;
            if (i == start || levels[n] > high[n])
                high[n] = levels[n], highAt[n] = i;
        }
    }
    if (!changes.empty())
        keepColumn(changes.size());
    return kept;
}

// Lays the diagram out from the top down; m_y is the top of what comes next.
// The rows are drawn from the axis's first tick up to m_rowsEnd.
class Layout {
public:
    // The whole run, folded where it is quiet.
    Layout(const std::vector<TimelineChange>& changes, long long lastTick, const std::vector<RuleSwitching>& switchings)
        : m_changes(changes)
        , m_switchings(switchings)
        , m_lastTick(lastTick)
        , m_tops(scaleTops(changes))
        , m_axis(changingTicks(changes, m_tops, switchings), lastTick + 1)  // the state now is drawn for one tick too
        , m_rowsEnd(m_axis.end())
        , m_width(std::max(kMinWidth, x(m_axis.end()) + kRightMargin))
    {}

    // A window of the run, unfolded; the rows end with the run's state now, drawn for one tick.
    Layout(const std::vector<TimelineChange>& changes, long long lastTick, const std::vector<RuleSwitching>& switchings,
           const DiagramWindow& window)
        : m_thin(windowTickWidth(window) < kMarkGap)
        , m_thinned(windowTickWidth(window) < kColumn
                        ? thinned(changesWithin(changes, window.first, window.first + windowTicks(window)),
                                  window.first, windowTickWidth(window))
                        : std::vector<TimelineChange>{})
        , m_changes(m_thinned.empty() ? changesWithin(changes, window.first, window.first + windowTicks(window))
                                      : m_thinned)
        , m_switchings(switchingsWithin(switchings, window.first, window.first + windowTicks(window) - 1))
        , m_lastTick(lastTick)
        , m_tops(scaleTops(m_changes))
        , m_axis(window.first, window.first + windowTicks(window), windowTickWidth(window))
        , m_rowsEnd(std::clamp(lastTick + 1, m_axis.first(), m_axis.end()))
        , m_width(window.width)
    {}

    TimingDiagram diagram()
    {
        const int rowsBottom = kRowsBottom;
        const bool folded = !m_axis.folds().empty();
        TimingDiagram d{};
        d.width = m_width;
        d.height = rowsBottom + (folded ? kFoldNoteHeight + kLegendLine : 0) + kLegendHeight;
        d.fontSize = kFontSize;
        d.background = kWhite;
        d.title = {{kTextLeft, 20},
                   "Przebieg symulacji: " + std::to_string(m_lastTick) + " takt" + tickEnding(m_lastTick) + ", "
                       + std::to_string(m_lastTick * 100) + " ms",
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
                               {{textAt, m_y + 26}, std::to_string(t.tick * 100), 9, anchor},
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
        double level = y(m_changes.front().sample);
        std::vector<Point> points{{x(m_axis.first()), level}};
        std::size_t step = 0;  // where the last step's points start
        double low = level, high = level;
        for (std::size_t i = 1; i < m_changes.size(); ++i) {
            const double next = y(m_changes[i].sample);
            if (next == level)
                continue;
            const double at = x(m_changes[i].tick);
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
                       {{x(m_axis.first()), bottom}, {x(m_rowsEnd), bottom}, kBaselinePen},
                       {},
                       {}};
        for (std::size_t i = 0; i < m_changes.size();) {
            if (!m_changes[i].sample.BreakerClosed[j]) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < m_changes.size() && m_changes[end].sample.BreakerClosed[j])
                ++end;
            const double from = x(std::max(m_changes[i].tick, m_axis.first()));
            const double to = x(end < m_changes.size() ? m_changes[end].tick : m_rowsEnd);
            if (m_thin && !row.bars.empty() && from - (row.bars.back().x + row.bars.back().width) < kColumn)
                row.bars.back().width = to - row.bars.back().x;
            else
                row.bars.push_back({from, m_y + 2, to - from, kLogicHeight - 2, kBarFill, kBarPen});
            i = end;
        }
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
                       {{x(m_axis.first()), y(0)}, {x(m_rowsEnd), y(0)}, kBaselinePen},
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
            "Liczba w ramce: numer reguły, która w tym takcie przełączyła wyłącznik. Jeden takt = 100 ms.",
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
    std::vector<TimelineChange> m_thinned;  // a window's changes where they are more than it has room for
    std::span<const TimelineChange> m_changes;
    std::span<const RuleSwitching> m_switchings;
    long long m_lastTick;
    ScaleTops m_tops;
    TimeAxis m_axis;
    long long m_rowsEnd;
    double m_width;
    double m_y = 0;
};

}  // namespace

TimingDiagram describeTimingDiagram(const std::vector<TimelineChange>& changes, long long lastTick,
                                    const std::vector<RuleSwitching>& switchings)
{
    return Layout(changes, lastTick, switchings).diagram();
}

TimingDiagram describeTimingDiagram(const std::vector<TimelineChange>& changes, long long lastTick,
                                    const std::vector<RuleSwitching>& switchings, const DiagramWindow& window)
{
    const DiagramWindow w{std::max(0LL, window.first), std::max(0LL, window.last), window.width};
    return Layout(changes, lastTick, switchings, w).diagram();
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

}  // namespace sekvar::diagram
