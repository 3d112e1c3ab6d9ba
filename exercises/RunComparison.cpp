#include "RunComparison.h"

#include "ReviewSections.h"
#include "automation/Switchboard.h"
#include "insight/SectionFeed.h"

#include <algorithm>
#include <set>

namespace sekvar {

namespace {

using Changes = std::vector<TimelineChange>;

// The sample in effect at `tick`: the last change at or before it.
const TimelineSample& sampleAt(const Changes& changes, long long tick)
{
    const auto after = std::upper_bound(changes.begin(), changes.end(), tick,
                                        [](long long t, const TimelineChange& c) { return t < c.tick; });
    return after == changes.begin() ? changes.front().sample : std::prev(after)->sample;
}

std::string stateWords(const char* trainee, const char* model)
{
    return std::string("u ucznia ") + trainee + ", we wzorcu " + model;
}

std::vector<std::string> textsAt(const std::vector<ExerciseEntry>& actions, long long tick)
{
    std::vector<std::string> texts;
    for (const ExerciseEntry& action : actions) {
        if (action.tick == tick)
            texts.push_back(action.text);
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

std::vector<std::string> switchingsAt(const std::vector<RuleSwitching>& switchings, long long tick)
{
    std::vector<std::string> texts;
    for (const RuleSwitching& s : switchings) {
        if (s.tick == tick)
            texts.push_back("reguła " + std::to_string(s.rule) + " (" + (s.closes ? "zamknięcie " : "otwarcie ")
                            + breakerName(s.breaker) + ")");  // the rule first: what acted
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

// What `ours` has and `theirs` has not, each told as `say` puts it.
template <typename Say>
void addMissing(std::vector<std::string>& causes, const std::vector<std::string>& ours,
                const std::vector<std::string>& theirs, Say say)
{
    std::vector<std::string> only;
    std::set_difference(ours.begin(), ours.end(), theirs.begin(), theirs.end(), std::back_inserter(only));
    for (const std::string& text : only)
        causes.push_back(say(text));
}

// "wcześniej, 2 s  takt 20: uczeń klik "▲", wzorzec brak": the first click,
// before `tick`, in which the two runs' clicks differ.
std::optional<std::string> earlierDifference(const ComparedRun& trainee, const ComparedRun& model, long long tick)
{
    const auto before = [tick](const std::vector<ExerciseEntry>& actions) {
        std::vector<const ExerciseEntry*> found;
        for (const ExerciseEntry& a : actions) {
            if (a.tick < tick)
                found.push_back(&a);
        }
        return found;
    };
    const auto ours = before(trainee.actions), theirs = before(model.actions);
    for (std::size_t i = 0; i < std::max(ours.size(), theirs.size()); ++i) {
        const ExerciseEntry* a = i < ours.size() ? ours[i] : nullptr;
        const ExerciseEntry* b = i < theirs.size() ? theirs[i] : nullptr;
        if (a && b && a->tick == b->tick && a->text == b->text)
            continue;
        const long long at = std::min(a ? a->tick : b->tick, b ? b->tick : a->tick);
        const auto said = [at](const ExerciseEntry* e) { return e && e->tick == at ? e->text : std::string("brak"); };
        return "wcześniej, " + review::timeText(at) + "  " + review::tickText(at) + ": uczeń " + said(a) + ", wzorzec "
               + said(b);
    }
    return std::nullopt;
}

}  // namespace

ComparedRun comparedRunOf(const ExerciseMonitor& monitor, const DiagramRecorder& recorder)
{
    ComparedRun run{diagram::runFrom(recorder, monitor.startTick()), {}};
    for (const ExerciseEntry& entry : monitor.entries()) {
        if (entry.kind == ExerciseEntry::Kind::Action)
            run.actions.push_back(entry);
    }
    return run;
}

ComparedRun cutAt(ComparedRun run, long long end)
{
    auto& changes = run.run.changes;
    changes.erase(std::upper_bound(changes.begin() + 1, changes.end(), end,
                                   [](long long t, const TimelineChange& c) { return t < c.tick; }),
                  changes.end());
    std::erase_if(run.run.switchings, [end](const RuleSwitching& s) { return s.tick > end; });
    std::erase_if(run.actions, [end](const ExerciseEntry& a) { return a.tick > end; });
    run.run.lastTick = std::min(run.run.lastTick, end);
    return run;
}

Switchboard switchboardOf(const TimelineSample& sample)
{
    Switchboard board{sample.BreakerClosed, sample.SupplyOn, {}, sample.AutoMode};
    for (int section = 1; section <= kSupplies; ++section) {
        for (int k = 1; k <= kSupplies && !board.fed[section]; ++k) {
            const std::vector<int> path = feedPath(k, section);
            board.fed[section] = sample.SupplyOn[k] && std::all_of(path.begin(), path.end(), [&](int j) {
                                     return sample.BreakerClosed[j];
                                 });
        }
    }
    return board;
}

std::vector<std::string> switchboardDifferences(const Switchboard& trainee, const Switchboard& model)
{
    std::vector<std::string> differences;
    for (int j = 1; j <= kBreakers; ++j) {
        if (trainee.closed[j] != model.closed[j])
            differences.push_back(
                breakerName(j) + ": "
                + (trainee.closed[j] ? stateWords("zamknięty", "otwarty") : stateWords("otwarty", "zamknięty")));
    }
    for (int k = 1; k <= kSupplies; ++k) {
        if (trainee.supplyOn[k] != model.supplyOn[k])
            differences.push_back(
                supplyName(k) + ": "
                + (trainee.supplyOn[k] ? stateWords("załączone", "wyłączone") : stateWords("wyłączone", "załączone")));
    }
    for (int section = 1; section <= kSupplies; ++section) {
        if (trainee.fed[section] != model.fed[section])
            differences.push_back("sekcja " + std::to_string(section) + ": "
                                  + (trainee.fed[section] ? stateWords("zasilana", "bez zasilania")
                                                          : stateWords("bez zasilania", "zasilana")));
    }
    if (trainee.autoMode != model.autoMode)
        differences.push_back(
            "tryb: "
            + (trainee.autoMode ? stateWords("automatyczny", "ręczny") : stateWords("ręczny", "automatyczny")));
    return differences;
}

std::optional<RunParting> firstParting(const ComparedRun& trainee, const ComparedRun& model)
{
    const Changes& ours = trainee.run.changes;
    const Changes& theirs = model.run.changes;
    const long long end = std::min(trainee.run.lastTick, model.run.lastTick);
    // The switchboards can part only where one of the runs changes.
    std::set<long long> ticks;
    for (const Changes* changes : {&ours, &theirs}) {
        for (const TimelineChange& c : *changes) {
            if (c.tick <= end)
                ticks.insert(c.tick);
        }
    }
    for (long long tick : ticks) {
        const auto differences =
            switchboardDifferences(switchboardOf(sampleAt(ours, tick)), switchboardOf(sampleAt(theirs, tick)));
        if (differences.empty())
            continue;
        RunParting parting{tick, differences, {}};
        const auto traineeClicks = textsAt(trainee.actions, tick), modelClicks = textsAt(model.actions, tick);
        addMissing(parting.causes, traineeClicks, modelClicks,
                   [](const std::string& t) { return "uczeń: " + t + ", we wzorcu nie"; });
        addMissing(parting.causes, modelClicks, traineeClicks,
                   [](const std::string& t) { return "wzorzec: " + t + ", uczeń nie"; });
        const bool clicked = !parting.causes.empty();
        const auto traineeRules = switchingsAt(trainee.run.switchings, tick);
        const auto modelRules = switchingsAt(model.run.switchings, tick);
        addMissing(parting.causes, traineeRules, modelRules,
                   [](const std::string& t) { return t + " zadziałała u ucznia, we wzorcu nie"; });
        addMissing(parting.causes, modelRules, traineeRules,
                   [](const std::string& t) { return t + " zadziałała we wzorcu, u ucznia nie"; });
        if (!clicked) {
            if (auto earlier = earlierDifference(trainee, model, tick))
                parting.causes.push_back(std::move(*earlier));
        }
        return parting;
    }
    return std::nullopt;
}

RunComparison compareRuns(const ExerciseMonitor& monitor, const DiagramRecorder& recorder, const ComparedRun& model)
{
    RunComparison comparison{cutAt(comparedRunOf(monitor, recorder), monitor.ticks()), cutAt(model, monitor.ticks()),
                             std::nullopt};
    comparison.parting = firstParting(comparison.trainee, comparison.model);
    return comparison;
}

std::string switchingText(const RuleSwitching& switching) { return "automat: " + switchingWords(switching); }

std::string switchingWords(const RuleSwitching& switching)
{
    return (switching.closes ? "zamknięcie " : "otwarcie ") + breakerName(switching.breaker) + " (reguła "
           + std::to_string(switching.rule) + ")";
}

}  // namespace sekvar
