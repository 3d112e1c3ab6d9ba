#include "TimingDiagram.h"

#include "events/RuleWords.h"
#include "XmlWriter.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace sekvar {

namespace {

using Number = SimulatorState::Number;

// Geometry in SVG user units (pixels).
constexpr int kLabelWidth = 170;   // the row names on the left
constexpr int kRightMargin = 40;
constexpr int kTop = 34;           // the title above the axis
constexpr int kAxisHeight = 34;    // tick numbers and milliseconds
constexpr int kLogicHeight = 14;   // a true/false row
constexpr int kCounterHeight = 34; // a counter row
constexpr int kRowGap = 8;
constexpr int kLegendHeight = 60;
constexpr int kLegendLine = 15;
constexpr double kMinWidth = 640;  // room for the legend
constexpr int kFoldWidth = 26;       // a folded stretch, however long: two lines of text written upwards
constexpr int kFoldNoteHeight = 150; // under the rows, where each fold states the time it hides
constexpr double kLabelGap = 6;      // the least room between two axis labels

// Folding: a stretch in which nothing drawn changes is folded when that
// hides at least kMinFoldedTicks ticks (5 s), keeping kFoldContext ticks
// unfolded after the change before it and before the change after it, so
// that both edges stay in sight. A run of a few seconds, like the examples,
// is drawn to scale throughout.
constexpr long long kFoldContext = 5;
constexpr long long kMinFoldedTicks = 50;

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

std::string num(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    std::string s = text;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0)
        s.resize(s.size() - 2);
    return s;
}

// The Polish ending of "takt" after the number n.
std::string tickEnding(long long n)
{
    if (n == 1)
        return "";
    const long long tens = n % 100, units = n % 10;
    return units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? "y" : "ów";
}

// n with its digits in groups of three from five digits on, as Polish writes
// numbers: 5000, 12 345. (Appended piece by piece: GCC 12 warns falsely of
// overlapping copies in std::string's insert and operator+ here.)
std::string groupedDigits(long long n)
{
    const std::string digits = std::to_string(n);
    if (digits.size() < 5)
        return digits;
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ' ';
        grouped += digits[i];
    }
    return grouped;
}

// Pixels per tick: wide for a short run, narrower as the run grows.
double tickWidth(long long ticks)
{
    return std::clamp(960.0 / static_cast<double>(std::max(ticks, 1LL)), 2.0, 16.0);
}

// A tick step for the axis labels that keeps them at least 48 pixels apart.
long long labelStep(double dx)
{
    for (long long step : {1LL, 2LL, 5LL, 10LL, 20LL, 50LL, 100LL, 200LL, 500LL, 1000LL, 2000LL, 5000LL})
        if (step * dx >= 48)
            return step;
    return 10000;
}

// About how wide an axis label is: the wider of the tick (11 px) and the
// milliseconds (9 px), at 0.64 em a digit.
double labelWidth(long long tick)
{
    const auto digits = [](long long n) { return static_cast<double>(std::to_string(n).size()); };
    return std::max(digits(tick) * 7.0, digits(tick * 100) * 5.8);
}

// A stretch of the time axis drawn kFoldWidth wide: the ticks from `from` to
// `to`, the picture being the same all along.
struct Fold {
    long long from;
    long long to;
    long long hiddenBefore;  // the ticks folded by the folds before this one
};

// The horizontal room an axis label takes, or a fold keeps free.
struct Extent {
    double left;
    double right;
    bool overlaps(const Extent& other) const { return left < other.right && other.left < right; }
};

// An axis label: the tick, its milliseconds and its grid line. A label just
// after a fold is written from the fold's edge rightwards.
struct AxisLabel {
    long long tick;
    double at;
    bool afterFold;
};

class Diagram {
public:
    Diagram(const std::vector<TimelineChange>& changes, long long lastTick,
            const std::vector<RuleSwitching>& switchings)
        : m_changes(changes)
        , m_switchings(switchings)
        , m_lastTick(lastTick)
        , m_end(lastTick + 1)  // the state now is drawn for one tick too
    {
        m_lossTop = counterScaleTop(highest(&TimelineSample::LossDelayTicks));
        m_returnTop = counterScaleTop(highest(&TimelineSample::ReturnDelayTicks));
        m_openTop = counterScaleTop(highest(&TimelineSample::OpenDelayTicks));
        m_closeTop = counterScaleTop(highest(&TimelineSample::CloseDelayTicks));
        findFolds();
        const long long hidden = m_folds.empty() ? 0 : m_folds.back().hiddenBefore + foldedTicks(m_folds.back());
        m_dx = tickWidth(m_end - hidden);
    }

    std::string svg()
    {
        const int rowsBottom = kTop + kAxisHeight + 3 * (3 * (kLogicHeight + kRowGap)) + 5 * (kLogicHeight + kRowGap)
                             + 2 * (kLogicHeight + kRowGap) + 8 * (kCounterHeight + kRowGap);
        const int height = rowsBottom + (m_folds.empty() ? 0 : kFoldNoteHeight + kLegendLine) + kLegendHeight;
        const double width = std::max(kMinWidth, x(m_end) + kRightMargin);
        m_xml.declaration();
        m_xml.open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                           {"width", num(width)},
                           {"height", std::to_string(height)},
                           {"viewBox", "0 0 " + num(width) + " " + std::to_string(height)},
                           {"font-family", "DejaVu Sans, sans-serif"},
                           {"font-size", "11"}});
        m_xml.empty("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "white"}});
        m_xml.text("text", {{"x", "8"}, {"y", "20"}, {"font-size", "14"}, {"font-weight", "bold"}},
                   "Przebieg symulacji: " + std::to_string(m_lastTick) + " takt" + tickEnding(m_lastTick) + ", "
                       + std::to_string(m_lastTick * 100) + " ms");
        m_y = kTop;
        axis(rowsBottom);
        for (const Fold& f : m_folds)
            fold(f, rowsBottom);
        m_y += kAxisHeight;

        for (int k = 1; k <= kSupplies; ++k) {
            const std::string u = supplyName(k);
            logicRow(u + " przełącznik", [k](const TimelineSample& s) { return s.SupplyOn[k]; });
            logicRow(u + " wykryte", [k](const TimelineSample& s) { return s.VoltageSeen[k]; });
            logicRow(u + " dostępne", [k](const TimelineSample& s) { return s.VoltageValid[k]; });
        }
        for (int j = 1; j <= kBreakers; ++j)
            breakerRow(j);
        logicRow("Tryb automatyczny", [](const TimelineSample& s) { return s.AutoMode; });
        logicRow("Automat aktywny", [](const TimelineSample& s) { return s.AutomatActive; });
        for (int k = 1; k <= kSupplies; ++k) {
            const std::string u = supplyName(k);
            counterRow("Zanik " + u + " (takty)", [k](const TimelineSample& s) { return s.LossTicks[k]; },
                       [](const TimelineSample& s) { return s.LossDelayTicks; }, m_lossTop);
            counterRow("Powrót " + u + " (takty)", [k](const TimelineSample& s) { return s.ReturnTicks[k]; },
                       [](const TimelineSample& s) { return s.ReturnDelayTicks; }, m_returnTop);
        }
        counterRow("OpenTicks (otwarcia)", [](const TimelineSample& s) { return s.OpenTicks; },
                   [](const TimelineSample& s) { return s.OpenDelayTicks; }, m_openTop);
        counterRow("CloseTicks (zamknięcia)", [](const TimelineSample& s) { return s.CloseTicks; },
                   [](const TimelineSample& s) { return s.CloseDelayTicks; }, m_closeTop);
        if (!m_folds.empty())
            m_y += kFoldNoteHeight;
        legend();
        m_xml.close();
        return m_xml.str();
    }

private:
    Number highest(Number TimelineSample::*threshold) const
    {
        Number top = 0;
        for (const TimelineChange& c : m_changes)
            top = std::max(top, c.sample.*threshold);
        return top;
    }

    // The sample as the diagram shows it: each count held at the top of its row's scale.
    TimelineSample drawn(TimelineSample s) const
    {
        for (int k = 1; k <= kSupplies; ++k) {
            s.LossTicks[k] = std::min(s.LossTicks[k], m_lossTop);
            s.ReturnTicks[k] = std::min(s.ReturnTicks[k], m_returnTop);
        }
        s.OpenTicks = std::min(s.OpenTicks, m_openTop);
        s.CloseTicks = std::min(s.CloseTicks, m_closeTop);
        return s;
    }

    static long long foldedTicks(const Fold& f) { return f.to - f.from; }

    // Folds every long stretch between two ticks at which the picture changes.
    void findFolds()
    {
        std::vector<long long> busy = {0, m_end};
        for (std::size_t i = 1; i < m_changes.size(); ++i) {
            if (drawn(m_changes[i].sample) != drawn(m_changes[i - 1].sample))
                busy.push_back(m_changes[i].tick);
        }
        for (const RuleSwitching& s : m_switchings)
            busy.push_back(s.tick);
        std::sort(busy.begin(), busy.end());
        long long hidden = 0;
        for (std::size_t i = 1; i < busy.size(); ++i) {
            const Fold f{busy[i - 1] + kFoldContext, busy[i] - kFoldContext, hidden};
            if (foldedTicks(f) >= kMinFoldedTicks) {
                m_folds.push_back(f);
                hidden += foldedTicks(f);
            }
        }
    }

    // The one place that turns ticks into pixels: kLabelWidth at tick 0, m_dx a
    // tick, and each fold kFoldWidth whatever it hides.
    double x(long long tick) const
    {
        const auto after = std::upper_bound(m_folds.begin(), m_folds.end(), tick,
                                            [](long long t, const Fold& f) { return t < f.from; });
        if (after == m_folds.begin())
            return kLabelWidth + static_cast<double>(tick) * m_dx;
        const Fold& f = *(after - 1);
        const double folds = static_cast<double>(after - m_folds.begin() - 1) * kFoldWidth;
        if (tick < f.to) {
            const double left = kLabelWidth + static_cast<double>(f.from - f.hiddenBefore) * m_dx + folds;
            return left + static_cast<double>(tick - f.from) * kFoldWidth / static_cast<double>(foldedTicks(f));
        }
        const long long hidden = f.hiddenBefore + foldedTicks(f);
        return kLabelWidth + static_cast<double>(tick - hidden) * m_dx + folds + kFoldWidth;
    }

    // The points of a step line through y(sample), each value held until the
    // next change; a point only where the value changes.
    std::string stepPoints(const std::function<double(const TimelineSample&)>& y) const
    {
        std::string points;
        const auto point = [&](long long t, double level) {
            if (!points.empty())
                points += ' ';
            points += num(x(t));
            points += ',';
            points += num(level);
        };
        double level = y(m_changes.front().sample);
        point(0, level);
        for (std::size_t i = 1; i < m_changes.size(); ++i) {
            const double next = y(m_changes[i].sample);
            if (next != level) {
                point(m_changes[i].tick, level);
                point(m_changes[i].tick, next);
                level = next;
            }
        }
        point(m_end, level);
        return points;
    }

    void label(const std::string& text, double rowHeight)
    {
        m_xml.text("text", {{"x", "8"}, {"y", num(m_y + rowHeight / 2 + 4)}}, text);
    }

    // The labels of the axis: the first tick after each fold, then every
    // step-th tick that keeps clear of them, of the folds and of each other.
    std::vector<AxisLabel> axisLabels() const
    {
        std::vector<AxisLabel> labels;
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
        for (const Fold& f : m_folds)
            taken.push_back({x(f.from), x(f.to)});
        for (const Fold& f : m_folds)
            place(f.to, true);
        const long long step = labelStep(m_dx);
        long long from = 0;
        for (std::size_t i = 0; i <= m_folds.size(); ++i) {
            const long long to = i < m_folds.size() ? m_folds[i].from : m_end;
            for (long long t = (from + step - 1) / step * step; t <= to; t += step)
                place(t, false);
            from = i < m_folds.size() ? m_folds[i].to : m_end;
        }
        std::sort(labels.begin(), labels.end(), [](const AxisLabel& a, const AxisLabel& b) { return a.tick < b.tick; });
        return labels;
    }

    void axis(int rowsBottom)
    {
        m_xml.open("g", {{"class", "axis"}});
        m_xml.text("text", {{"x", "8"}, {"y", num(m_y + 12)}}, "takt");
        m_xml.text("text", {{"x", "8"}, {"y", num(m_y + 26)}}, "czas [ms]");
        for (const AxisLabel& l : axisLabels()) {
            const std::string at = num(l.at), textAt = l.afterFold ? num(l.at + 4) : at;
            const std::string anchor = l.afterFold ? "start" : "middle";
            m_xml.empty("line", {{"x1", at}, {"y1", num(m_y + kAxisHeight - 4)}, {"x2", at},
                                 {"y2", std::to_string(rowsBottom)}, {"stroke", "#bbbbbb"},
                                 {"stroke-width", "0.5"}, {"stroke-dasharray", "2 3"}});
            m_xml.text("text", {{"x", textAt}, {"y", num(m_y + 12)}, {"text-anchor", anchor}}, std::to_string(l.tick));
            m_xml.text("text", {{"x", textAt}, {"y", num(m_y + 26)}, {"text-anchor", anchor}, {"font-size", "9"}},
                       std::to_string(l.tick * 100));
        }
        m_xml.close();
    }

    // A folded stretch: a light band across the axis and every row, down into
    // the room under the rows where it states the time it hides; a break sign,
    // two slanted strokes, on the axis. The rows' lines and bars run on
    // through it at their held level, drawn over it.
    void fold(const Fold& f, int rowsBottom)
    {
        const double left = x(f.from), right = x(f.to), middle = (left + right) / 2;
        const double bottom = rowsBottom + kFoldNoteHeight - 4;
        m_xml.open("g", {{"class", "fold"}, {"data-from", std::to_string(f.from)}, {"data-to", std::to_string(f.to)},
                         {"data-ticks", std::to_string(foldedTicks(f))}});
        m_xml.empty("rect", {{"x", num(left)}, {"y", num(m_y + 2)}, {"width", num(right - left)},
                             {"height", num(bottom - m_y - 2)}, {"fill", "#e4e4e4"}, {"stroke", "#808080"},
                             {"stroke-width", "0.5"}});
        for (double shift : {-3.0, 3.0}) {
            m_xml.empty("line", {{"x1", num(middle + shift - 4)}, {"y1", num(m_y + kAxisHeight - 6)},
                                 {"x2", num(middle + shift + 4)}, {"y2", num(m_y + 6)}, {"stroke", "black"},
                                 {"stroke-width", "1.2"}});
        }
        const std::string lines[] = {std::string("+").append(tickCountInWords(foldedTicks(f))),
                                     durationInWords(foldedTicks(f))};
        for (int i = 0; i < 2; ++i) {
            const std::string at = num(middle - 2 + 11 * i), top = num(rowsBottom + 4);
            const std::string weight = i == 0 ? "bold" : "normal";
            m_xml.text("text", {{"x", at}, {"y", top}, {"transform", "rotate(-90 " + at + " " + top + ")"},
                                {"text-anchor", "end"}, {"font-size", "9"}, {"font-weight", weight}},
                       lines[i]);
        }
        m_xml.close();
    }

    void logicRow(const std::string& name, const std::function<bool(const TimelineSample&)>& value)
    {
        m_xml.open("g", {{"class", "row"}});
        label(name, kLogicHeight);
        const double high = m_y, low = m_y + kLogicHeight;
        const std::string points = stepPoints([&](const TimelineSample& s) { return value(s) ? high : low; });
        m_xml.empty("polyline", {{"points", points}, {"fill", "none"}, {"stroke", "black"}, {"stroke-width", "1.5"}});
        m_xml.close();
        m_y += kLogicHeight + kRowGap;
    }

    void breakerRow(int j)
    {
        const std::string w = breakerName(j);
        m_xml.open("g", {{"class", "row"}});
        label(w + (j <= 3 ? " (sekcja " + std::to_string(j) + ")" : j == 4 ? " (sprzęgło 1-2)" : " (sprzęgło 2-3)"),
              kLogicHeight);
        m_xml.empty("line", {{"x1", num(x(0))}, {"y1", num(m_y + kLogicHeight)}, {"x2", num(x(m_end))},
                             {"y2", num(m_y + kLogicHeight)}, {"stroke", "black"}, {"stroke-width", "0.5"}});
        for (std::size_t i = 0; i < m_changes.size();) {
            if (!m_changes[i].sample.BreakerClosed[j]) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < m_changes.size() && m_changes[end].sample.BreakerClosed[j])
                ++end;
            const double from = x(m_changes[i].tick);
            const double to = x(end < m_changes.size() ? m_changes[end].tick : m_end);
            m_xml.empty("rect", {{"x", num(from)}, {"y", num(m_y + 2)}, {"width", num(to - from)},
                                 {"height", num(kLogicHeight - 2)}, {"fill", "#555555"}, {"stroke", "black"}});
            i = end;
        }
        m_xml.close();
        for (const RuleSwitching& s : m_switchings) {
            if (s.breaker == j)
                marker(s);
        }
        m_y += kLogicHeight + kRowGap;
    }

    // The rule's number in a white box at the tick of its action, just above the breaker's bar.
    void marker(const RuleSwitching& s)
    {
        const double at = x(s.tick);
        const std::string number = std::to_string(s.rule);
        const double boxWidth = 6.0 * static_cast<double>(number.size()) + 6;
        m_xml.open("g", {{"class", "marker"}, {"data-rule", number}, {"data-tick", std::to_string(s.tick)}});
        m_xml.empty("line", {{"x1", num(at)}, {"y1", num(m_y - 4)}, {"x2", num(at)}, {"y2", num(m_y + kLogicHeight)},
                             {"stroke", "black"}, {"stroke-width", "1"}});
        m_xml.empty("rect", {{"x", num(at - boxWidth / 2)}, {"y", num(m_y - 8)}, {"width", num(boxWidth)},
                             {"height", "11"}, {"fill", "white"}, {"stroke", "black"}, {"stroke-width", "0.8"}});
        m_xml.text("text", {{"x", num(at)}, {"y", num(m_y + 1)}, {"text-anchor", "middle"}, {"font-size", "9"},
                            {"font-weight", "bold"}},
                   number);
        m_xml.close();
    }

    // A count against its threshold on a scale from 0 to `top`; a count beyond
    // it (a supply that stays on keeps counting) is drawn at the top.
    void counterRow(const std::string& name, const std::function<Number(const TimelineSample&)>& count,
                    const std::function<Number(const TimelineSample&)>& threshold, Number top)
    {
        const auto y = [&](Number v) {
            return m_y + kCounterHeight - static_cast<double>(std::clamp<Number>(v, 0, top)) * kCounterHeight / top;
        };
        m_xml.open("g", {{"class", "row"}});
        label(name, kCounterHeight);
        m_xml.text("text", {{"x", num(x(0) - 4)}, {"y", num(m_y + 8)}, {"text-anchor", "end"}, {"font-size", "8"}},
                   std::to_string(top));
        m_xml.empty("line", {{"x1", num(x(0))}, {"y1", num(y(0))}, {"x2", num(x(m_end))}, {"y2", num(y(0))},
                             {"stroke", "black"}, {"stroke-width", "0.5"}});
        const std::string counts = stepPoints([&](const TimelineSample& s) { return y(count(s)); });
        const std::string thresholds = stepPoints([&](const TimelineSample& s) { return y(threshold(s)); });
        m_xml.empty("polyline", {{"points", thresholds}, {"fill", "none"}, {"stroke", "black"}, {"stroke-width", "1"},
                                 {"stroke-dasharray", "5 3"}});
        m_xml.empty("polyline", {{"points", counts}, {"fill", "none"}, {"stroke", "black"}, {"stroke-width", "1.5"}});
        m_xml.close();
        m_y += kCounterHeight + kRowGap;
    }

    void legend()
    {
        m_xml.open("g", {{"class", "legend"}});
        std::vector<std::string> lines = {
            "Wiersze logiczne: linia u góry = tak, u dołu = nie. Wyłącznik: pasek = zamknięty.",
            "Liczniki: linia ciągła = stan licznika, linia kreskowana = próg.",
            "Liczba w ramce: numer reguły, która w tym takcie przełączyła wyłącznik. Jeden takt = 100 ms.",
        };
        if (!m_folds.empty())
            lines.push_back("Szary pas (na osi //): odcinek bez zmian, pominięty; pod wykresem czas, który w nim upłynął.");
        for (std::size_t i = 0; i < lines.size(); ++i)
            m_xml.text("text", {{"x", "8"}, {"y", num(m_y + 14 + kLegendLine * static_cast<double>(i))}}, lines[i]);
        m_xml.close();
    }

    const std::vector<TimelineChange>& m_changes;
    const std::vector<RuleSwitching>& m_switchings;
    long long m_lastTick;
    long long m_end;  // the right end of the time axis
    Number m_lossTop = 1;
    Number m_returnTop = 1;
    Number m_openTop = 1;
    Number m_closeTop = 1;
    std::vector<Fold> m_folds;
    double m_dx = 0;
    double m_y = 0;
    XmlWriter m_xml;
};

}  // namespace

std::string tickCountInWords(long long ticks)
{
    std::string words = groupedDigits(ticks);
    words += " takt";
    words += tickEnding(ticks);
    return words;
}

std::string durationInWords(long long ticks)
{
    const long long tenths = ticks % 10, seconds = ticks / 10;
    const struct {
        long long amount;
        const char* unit;
    } parts[] = {{seconds / 86400, " d"}, {seconds / 3600 % 24, " h"}, {seconds / 60 % 60, " min"}};
    std::string words;
    const auto append = [&](const std::string& amount, const char* unit) {
        if (!words.empty())
            words += ' ';
        words += amount;
        words += unit;
    };
    for (const auto& p : parts) {
        if (p.amount != 0)
            append(groupedDigits(p.amount), p.unit);
    }
    if (seconds % 60 != 0 || tenths != 0 || words.empty()) {
        std::string amount = std::to_string(seconds % 60);
        if (tenths != 0) {
            amount += ',';
            amount += std::to_string(tenths);
        }
        append(amount, " s");
    }
    return words;
}

std::string timingDiagramSvg(const std::vector<TimelineChange>& changes, long long lastTick,
                             const std::vector<RuleSwitching>& switchings)
{
    return Diagram(changes, lastTick, switchings).svg();
}

}  // namespace sekvar
