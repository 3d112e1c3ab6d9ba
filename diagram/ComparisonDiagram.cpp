#include "ComparisonDiagram.h"

#include "DiagramGeometry.h"
#include "TimeAxis.h"
#include "automation/TickLength.h"

#include <algorithm>

namespace sekvar::diagram {

namespace {

using namespace geometry;

using Values = std::vector<std::pair<long long, bool>>;

// Geometry in diagram units, as the run's own diagram has it where they share a part.
constexpr double kRowHeight = 14;
constexpr double kPairGap = 3;    // between the trainee's row and the model's beneath it
constexpr double kTrackGap = 10;  // between two tracks
constexpr double kTrackHeight = 2 * kRowHeight + kPairGap + kTrackGap;

constexpr Pen kModelLevelPen{110, 1.5, 4, 2};
constexpr Grey kModelBarFill = 200;
constexpr Pen kModelBarPen{110, 0.8};
constexpr Grey kDifferenceFill = 222;
constexpr Pen kDifferencePen{kDifferenceFill, 0.5};
constexpr Pen kPartingPen{kBlack, 1.2, 4, 2};

// The value in effect at `tick`.
bool valueAt(const Values& values, long long tick)
{
    bool value = values.empty() ? false : values.front().second;
    for (const auto& [at, v] : values) {
        if (at > tick)
            break;
        value = v;
    }
    return value;
}

// The stretches [from, to) of `from`..`to` in which `holds` is true at every tick, `changes` the ticks it may change
// at.
template <typename Holds>
std::vector<std::pair<long long, long long>> stretches(std::vector<long long> changes, long long from, long long to,
                                                       Holds holds)
{
    changes.push_back(from);
    std::sort(changes.begin(), changes.end());
    std::vector<std::pair<long long, long long>> found;
    bool inside = false;
    long long since = from;
    for (long long tick : changes) {
        if (tick < from || tick >= to || holds(tick) == inside)
            continue;
        if (!inside)
            since = tick;
        else
            found.push_back({since, tick});
        inside = !inside;
    }
    if (inside)
        found.push_back({since, to});
    return found;
}

std::vector<long long> ticksOf(const Values& values)
{
    std::vector<long long> ticks;
    for (const auto& change : values)
        ticks.push_back(change.first);
    return ticks;
}

class ComparisonLayout {
public:
    ComparisonLayout(const ComparedRuns& runs, const DiagramWindow& window)
        : m_runs(runs)
        , m_window(window)
        , m_tickWidth(windowTickWidth(window))
        , m_end(std::clamp(runs.lastTick + 1, window.first, window.last + 1))
    {}

    TimingDiagram diagram() const
    {
        TimingDiagram d{};
        d.width = m_window.width;
        d.fontSize = diagramFontSize();
        d.background = kWhite;
        d.title = {{kTextLeft, 20}, "", 14, Anchor::Start, Weight::Bold};
        const double rowsTop = kTop + kAxisHeight + 4;
        const double rowsBottom = rowsTop + kTrackHeight * static_cast<double>(m_runs.tracks.size());
        d.axis = axis(rowsBottom);
        double y = rowsTop;
        for (const ComparedTrack& track : m_runs.tracks) {
            addTrack(d, track, y);
            y += kTrackHeight;
        }
        if (m_runs.parting && *m_runs.parting >= m_window.first && *m_runs.parting <= m_window.last)
            d.highlights.push_back(parting(*m_runs.parting, rowsBottom));
        const char* lines[] = {
            "Każdy wiersz ucznia nad wierszem wzorcowym (szarym). Wyłącznik: pasek = zamknięty.",
            "U: napięcie załączone, sekcja: zasilana, tryb: automatyczny, gdy linia u góry.",
            "Szare tło: stan ucznia inny niż wzorcowy; kreska pionowa: pierwsza rozbieżność.",
        };
        double line = rowsBottom + 34;
        for (const char* text : lines) {
            d.legend.push_back({{kTextLeft, line}, text, d.fontSize});
            line += kLegendLine;
        }
        d.height = line;
        return d;
    }

private:
    double x(long long tick) const
    {
        return TimeAxis::kLeft + static_cast<double>(tick - m_window.first) * m_tickWidth;
    }

    Axis axis(double rowsBottom) const
    {
        Axis a{{{kTextLeft, kTop + 12}, "takt", diagramFontSize()},
               {{kTextLeft, kTop + 26}, "czas [ms]", diagramFontSize()},
               {}};
        const TimeAxis time(m_window.first, m_window.last + 1, m_tickWidth);
        for (const LabelledTick& t : time.labelledTicks()) {
            a.marks.push_back({t.tick,
                               {{t.x, kTop + 12}, std::to_string(t.tick), diagramFontSize(), Anchor::Middle},
                               {{t.x, kTop + 26}, std::to_string(t.tick * kTickMs), 9, Anchor::Middle},
                               {{t.x, kTop + kAxisHeight - 4}, {t.x, rowsBottom}, kGridPen}});
        }
        return a;
    }

    void addTrack(TimingDiagram& d, const ComparedTrack& track, double top) const
    {
        const double modelTop = top + kRowHeight + kPairGap;
        const long long from = m_window.first;
        std::vector<long long> changes = ticksOf(track.trainee);
        const std::vector<long long> modelChanges = ticksOf(track.model);
        changes.insert(changes.end(), modelChanges.begin(), modelChanges.end());
        const auto differ = [&](long long t) { return valueAt(track.trainee, t) != valueAt(track.model, t); };
        for (const auto& [a, b] : stretches(changes, from, m_end, differ)) {
            Highlight band{"difference", track.name, a, b, true};
            band.boxes.push_back(
                {x(a), top - 2, x(b) - x(a), modelTop + kRowHeight + 2 - (top - 2), kDifferenceFill, kDifferencePen});
            d.highlights.push_back(std::move(band));
        }
        d.rows.push_back(row(track, track.trainee, top, "uczeń", true));
        d.rows.push_back(row(track, track.model, modelTop, "wzorzec", false));
    }

    Row row(const ComparedTrack& track, const Values& values, double top, const std::string& whose, bool trainee) const
    {
        const double bottom = top + kRowHeight;
        const Label name{{kTextLeft, top + 11}, track.name + " — " + whose, diagramFontSize()};
        if (track.breaker) {
            BreakerRow r{name, {{x(m_window.first), bottom}, {x(m_end), bottom}, kBaselinePen}, {}, {}};
            const auto closed = [&](long long t) { return valueAt(values, t); };
            for (const auto& [a, b] : stretches(ticksOf(values), m_window.first, m_end, closed))
                r.bars.push_back({x(a), top + 2, x(b) - x(a), kRowHeight - 2, trainee ? kBarFill : kModelBarFill,
                                  trainee ? kBarPen : kModelBarPen});
            return r;
        }
        LogicRow r{name, {{}, trainee ? kLevelPen : kModelLevelPen}};
        const auto y = [&](long long t) { return valueAt(values, t) ? top : bottom; };
        double level = y(m_window.first);
        r.level.points.push_back({x(m_window.first), level});
        for (const auto& [at, v] : values) {
            if (at <= m_window.first || at >= m_end || y(at) == level)
                continue;
            r.level.points.push_back({x(at), level});
            level = y(at);
            r.level.points.push_back({x(at), level});
        }
        r.level.points.push_back({x(m_end), level});
        return r;
    }

    Highlight parting(long long tick, double rowsBottom) const
    {
        Highlight h{"parting", "", tick, tick};
        const double at = x(tick);
        h.lines.push_back({{at, kTop + kAxisHeight - 4}, {at, rowsBottom}, kPartingPen});
        const bool right = at > m_window.width / 2;
        h.labels.push_back({{right ? at - 3 : at + 3, rowsBottom + 12},
                            "pierwsza rozbieżność: takt " + std::to_string(tick),
                            9,
                            right ? Anchor::End : Anchor::Start,
                            Weight::Bold});
        return h;
    }

    const ComparedRuns& m_runs;
    DiagramWindow m_window;
    double m_tickWidth;
    long long m_end;  // the rows end here: the runs' last tick drawn for one tick, within the window
};

}  // namespace

std::vector<TimingDiagram> comparisonDiagramParts(const ComparedRuns& runs, long long partTicks, double width)
{
    const std::vector<DiagramWindow> windows = reviewPartWindows(runs.lastTick, partTicks, width);
    std::vector<TimingDiagram> diagrams;
    for (std::size_t part = 0; part < windows.size(); ++part) {
        TimingDiagram d = ComparisonLayout(runs, windows[part]).diagram();
        d.title.text = reviewPartTitle("Uczeń na tle wzorca", part, windows.size(), windows[part]);
        diagrams.push_back(std::move(d));
    }
    return diagrams;
}

}  // namespace sekvar::diagram
