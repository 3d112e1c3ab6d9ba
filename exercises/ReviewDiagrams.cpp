#include "ReviewDiagrams.h"

#include "automation/Switchboard.h"
#include "automation/TickLength.h"

#include <charconv>
#include <functional>

namespace sekvar {

namespace {

using Ask = Prediction::Ask;

// "W3" as 3; nothing for anything else.
std::optional<int> breakerNamed(std::string_view text)
{
    if (text.size() == 2 && text[0] == 'W' && text[1] >= '1' && text[1] < '1' + kBreakers)
        return text[1] - '0';
    return std::nullopt;
}

std::optional<long long> msNamed(std::string_view text)
{
    long long ms = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
    if (error != std::errc() || end != text.data() + text.size() || ms < 0)
        return std::nullopt;
    return ms;
}

bool wrong(const GivenAnswer* answer) { return answer && !answer->right && !answer->given.empty(); }

// The prediction of the answers given at one moment, if they make one.
std::optional<diagram::PredictedSwitching> predictionOf(const GivenAnswer* breaker, const GivenAnswer* ms,
                                                        long long asked, const std::optional<NextSwitching>& next)
{
    if (!wrong(breaker) && !wrong(ms))
        return std::nullopt;
    if ((breaker && breaker->given == "brak") || (ms && ms->given == "brak"))
        return std::nullopt;
    std::optional<diagram::SwitchingAt> came;
    if (next)
        came = diagram::SwitchingAt{next->breaker, asked + next->ticks};
    const std::optional<int> named = breaker ? breakerNamed(breaker->given) : std::nullopt;
    const std::optional<long long> said = ms ? msNamed(ms->given) : std::nullopt;
    const std::optional<int> which = named ? named : came ? std::optional<int>(came->breaker) : std::nullopt;
    const std::optional<long long> when = said   ? std::optional<long long>(asked + (*said + kTickMs / 2) / kTickMs)
                                          : came ? std::optional<long long>(came->tick)
                                                 : std::nullopt;
    if (!which || !when)
        return std::nullopt;
    const diagram::SwitchingAt predicted{*which, *when};
    if (came == predicted)
        return std::nullopt;
    return diagram::PredictedSwitching{asked, predicted, came};
}

// A track's values along a run, as their changes.
std::vector<std::pair<long long, bool>> valuesOf(const ComparedRun& run,
                                                 const std::function<bool(const Switchboard&)>& value)
{
    std::vector<std::pair<long long, bool>> values;
    for (const TimelineChange& c : run.run.changes) {
        const bool v = value(switchboardOf(c.sample));
        if (values.empty() || values.back().second != v)
            values.push_back({c.tick, v});
    }
    return values;
}

}  // namespace

std::vector<diagram::PredictedSwitching> predictedSwitchings(const ExerciseMonitor& monitor)
{
    std::vector<diagram::PredictedSwitching> found;
    const std::vector<GivenAnswer>& answers = monitor.answers();
    for (std::size_t i = 0; i < answers.size();) {
        const long long asked = answers[i].question.tick;
        const GivenAnswer* breaker = nullptr;
        const GivenAnswer* ms = nullptr;
        const std::optional<NextSwitching> next = answers[i].next;
        for (; i < answers.size() && answers[i].question.tick == asked; ++i) {
            if (answers[i].question.ask == Ask::Breaker && !breaker)
                breaker = &answers[i];
            if (answers[i].question.ask == Ask::Ms && !ms)
                ms = &answers[i];
        }
        if (auto prediction = predictionOf(breaker, ms, asked, next))
            found.push_back(*prediction);
    }
    return found;
}

diagram::ComparedRuns comparedRuns(const RunComparison& comparison)
{
    diagram::ComparedRuns runs{{}, comparison.trainee.run.lastTick, std::nullopt};
    if (comparison.parting)
        runs.parting = comparison.parting->tick;
    const auto track = [&](std::string name, bool breaker, const std::function<bool(const Switchboard&)>& value) {
        runs.tracks.push_back(
            {std::move(name), breaker, valuesOf(comparison.trainee, value), valuesOf(comparison.model, value)});
    };
    for (int j = 1; j <= kBreakers; ++j)
        track(breakerName(j), true, [j](const Switchboard& s) { return s.closed[j]; });
    for (int k = 1; k <= kSupplies; ++k)
        track(supplyName(k), false, [k](const Switchboard& s) { return s.supplyOn[k]; });
    for (int n = 1; n <= kSupplies; ++n)
        track("Sekcja " + std::to_string(n), false, [n](const Switchboard& s) { return s.fed[n]; });
    track("Tryb", false, [](const Switchboard& s) { return s.autoMode; });
    return runs;
}

std::vector<diagram::TimingDiagram> reviewDiagrams(const ExerciseMonitor& monitor, const DiagramRecorder& recorder,
                                                   const RunComparison* comparison)
{
    using Layout = diagram::ReviewDiagramLayout;
    std::vector<diagram::TimingDiagram> parts =
        diagram::reviewDiagramParts(diagram::runFrom(recorder, monitor.startTick()), Layout::kPartTicks, Layout::kWidth,
                                    predictedSwitchings(monitor));
    if (comparison) {
        for (diagram::TimingDiagram& part : diagram::comparisonDiagramParts(comparedRuns(*comparison)))
            parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace sekvar
