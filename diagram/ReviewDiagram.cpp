#include "ReviewDiagram.h"

#include "PredictionMarks.h"
#include "TimeInWords.h"

#include <algorithm>
#include <variant>

namespace sekvar::diagram {

RunFrom runFrom(const DiagramRecorder& recorder, long long start)
{
    RunFrom run{{}, std::max(0LL, recorder.ticks() - start), {}};
    const TimelineChanges& changes = recorder.changes();
    // From the change in effect at the start: the last one at or before it.
    for (auto c = changes.at(start); c != changes.end(); ++c)
        run.changes.push_back({std::max(0LL, c->tick - start), c->sample});
    for (const RuleSwitching& s : recorder.switchings()) {
        if (s.tick > start)
            run.switchings.push_back({s.tick - start, s.rule, s.breaker, s.closes});
    }
    return run;
}

std::vector<DiagramWindow> reviewPartWindows(long long lastTick, long long partTicks, double width)
{
    const long long ticks = lastTick + 1;  // the last state drawn for one tick too
    const long long parts = std::max(1LL, (ticks + partTicks - 1) / partTicks);
    const long long span = parts == 1 ? ticks : partTicks;
    std::vector<DiagramWindow> windows;
    for (long long part = 0; part < parts; ++part)
        windows.push_back({part * span, part * span + span - 1, width});
    return windows;
}

std::string reviewPartTitle(std::string heading, std::size_t part, std::size_t parts, const DiagramWindow& window)
{
    if (parts > 1)
        heading += ", część " + std::to_string(part + 1) + " z " + std::to_string(parts);
    return heading + ": " + durationInWords(window.first) + " – " + durationInWords(window.last + 1) + ", takty "
           + std::to_string(window.first) + "–" + std::to_string(window.last + 1);
}

std::vector<TimingDiagram> reviewDiagramParts(const RunFrom& run, long long partTicks, double width,
                                              const std::vector<PredictedSwitching>& predicted)
{
    // The axis runs on to the latest prediction, a part past the run's end at most.
    long long reach = run.lastTick;
    for (const PredictedSwitching& p : predicted) {
        if (p.predicted.tick <= run.lastTick + partTicks)
            reach = std::max(reach, p.predicted.tick);
    }
    const std::vector<DiagramWindow> windows = reviewPartWindows(reach, partTicks, width);
    std::vector<TimingDiagram> diagrams;
    for (std::size_t part = 0; part < windows.size(); ++part) {
        TimingDiagram d = describeTimingDiagram(run.changes, run.lastTick, run.switchings, windows[part]);
        d.title.text = reviewPartTitle("Wykres czasowy", part, windows.size(), windows[part]);
        markPredictions(d, predicted, windows[part]);
        diagrams.push_back(std::move(d));
    }
    return diagrams;
}

void raiseSmallLabels(TimingDiagram& d, double size)
{
    const auto raise = [size](Label& label) { label.size = std::max(label.size, size); };
    d.fontSize = std::max(d.fontSize, size);
    raise(d.title);
    raise(d.axis.tickCaption);
    raise(d.axis.msCaption);
    for (AxisMark& mark : d.axis.marks) {
        raise(mark.tickText);
        raise(mark.msText);
    }
    for (Fold& fold : d.folds) {
        for (Label& note : fold.note)
            raise(note);
    }
    for (Row& row : d.rows) {
        std::visit(
            [&](auto& r) {
                raise(r.name);
                if constexpr (std::is_same_v<std::decay_t<decltype(r)>, BreakerRow>) {
                    for (RuleMark& mark : r.marks)
                        raise(mark.number);
                }
                if constexpr (std::is_same_v<std::decay_t<decltype(r)>, CounterRow>)
                    raise(r.scaleTop);
            },
            row);
    }
    for (Label& label : d.legend)
        raise(label);
    for (Highlight& highlight : d.highlights) {
        for (Label& label : highlight.labels)
            raise(label);
    }
}

}  // namespace sekvar::diagram
