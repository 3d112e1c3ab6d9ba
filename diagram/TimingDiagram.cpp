#include "TimingDiagram.h"

#include "TimeAxis.h"
#include "TimeInWords.h"
#include "events/RuleWords.h"

#include <algorithm>
#include <functional>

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

ScaleTops scaleTops(const std::vector<TimelineChange>& changes)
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

// Lays the diagram out from the top down; m_y is the top of what comes next.
class Layout {
public:
    Layout(const std::vector<TimelineChange>& changes, long long lastTick, const std::vector<RuleSwitching>& switchings)
        : m_changes(changes)
        , m_switchings(switchings)
        , m_lastTick(lastTick)
        , m_tops(scaleTops(changes))
        , m_axis(changingTicks(changes, m_tops, switchings), lastTick + 1)  // the state now is drawn for one tick too
    {}

    TimingDiagram diagram()
    {
        const int rowsBottom = kTop + kAxisHeight + 3 * (3 * (kLogicHeight + kRowGap)) + 5 * (kLogicHeight + kRowGap)
                               + 2 * (kLogicHeight + kRowGap) + 8 * (kCounterHeight + kRowGap);
        const bool folded = !m_axis.folds().empty();
        TimingDiagram d{};
        d.width = std::max(kMinWidth, x(m_axis.end()) + kRightMargin);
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
    // next change; a point only where the value changes.
    std::vector<Point> stepPoints(const std::function<double(const TimelineSample&)>& y) const
    {
        double level = y(m_changes.front().sample);
        std::vector<Point> points{{x(0), level}};
        for (std::size_t i = 1; i < m_changes.size(); ++i) {
            const double next = y(m_changes[i].sample);
            if (next != level) {
                points.push_back({x(m_changes[i].tick), level});
                points.push_back({x(m_changes[i].tick), next});
                level = next;
            }
        }
        points.push_back({x(m_axis.end()), level});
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
                       {{x(0), bottom}, {x(m_axis.end()), bottom}, kBaselinePen},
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
            const double from = x(m_changes[i].tick);
            const double to = x(end < m_changes.size() ? m_changes[end].tick : m_axis.end());
            row.bars.push_back({from, m_y + 2, to - from, kLogicHeight - 2, kBarFill, kBarPen});
            i = end;
        }
        for (const RuleSwitching& s : m_switchings) {
            if (s.breaker == j)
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
                       {{x(0) - 4, m_y + 8}, std::to_string(top), 8, Anchor::End},
                       {{x(0), y(0)}, {x(m_axis.end()), y(0)}, kBaselinePen},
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

    const std::vector<TimelineChange>& m_changes;
    const std::vector<RuleSwitching>& m_switchings;
    long long m_lastTick;
    ScaleTops m_tops;
    TimeAxis m_axis;
    double m_y = 0;
};

}  // namespace

TimingDiagram describeTimingDiagram(const std::vector<TimelineChange>& changes, long long lastTick,
                                    const std::vector<RuleSwitching>& switchings)
{
    return Layout(changes, lastTick, switchings).diagram();
}

}  // namespace sekvar::diagram
