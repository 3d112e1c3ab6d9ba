#pragma once

// What the timing diagram's description reads from a run's changes: the
// counters' scales, the ticks at which the picture changes, and the changes
// a window draws, found in the run's and thinned where the window has no
// room for them all. For the description alone (TimingDiagram.cpp), not for
// its painters.

#include "TimingDiagram.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace sekvar::diagram::changes {

// A window draws what falls within this much across as one stroke.
constexpr double kColumn = 0.5;

// The top of a counter row's scale: a little above the highest threshold of
// the run, so that a count reaching its threshold is seen to do so.
constexpr SimulatorState::Number counterScaleTop(SimulatorState::Number highestThreshold)
{
    const SimulatorState::Number top = std::max<SimulatorState::Number>(1, highestThreshold);
    return top + std::max<SimulatorState::Number>(1, top / 4);
}

// The samples hold the counters at kCounterCap; holding them there changes no
// drawing as long as no scale reaches above it.
static_assert(counterScaleTop(kLongestDelayTicks) <= kCounterCap, "a counter scale reaches above the samples' cap");

struct ScaleTops {
    SimulatorState::Number loss;
    SimulatorState::Number ret;
    SimulatorState::Number open;
    SimulatorState::Number close;
};

template <typename Changes>
ScaleTops scaleTops(Changes from, Changes to)
{
    SimulatorState::Number loss = 0, ret = 0, open = 0, close = 0;
    for (; from != to; ++from) {
        const TimelineSample& s = from->sample;
        loss = std::max(loss, s.LossDelayTicks);
        ret = std::max(ret, s.ReturnDelayTicks);
        open = std::max(open, s.OpenDelayTicks);
        close = std::max(close, s.CloseDelayTicks);
    }
    return {counterScaleTop(loss), counterScaleTop(ret), counterScaleTop(open), counterScaleTop(close)};
}

// The sample as the diagram shows it: each count held at the top of its row's scale.
inline TimelineSample drawn(TimelineSample s, const ScaleTops& tops)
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
template <typename Changes>
std::vector<long long> changingTicks(Changes from, Changes to, const ScaleTops& tops,
                                     std::span<const RuleSwitching> switchings)
{
    std::vector<long long> ticks;
    if (from == to)
        return ticks;
    TimelineSample before = drawn(from->sample, tops);
    for (++from; from != to; ++from) {
        TimelineSample now = drawn(from->sample, tops);
        if (now != before)
            ticks.push_back(from->tick);
        before = now;
    }
    for (const RuleSwitching& s : switchings)
        ticks.push_back(s.tick);
    return ticks;
}

// The ticks of a window, at least one.
inline long long windowTicks(const DiagramWindow& w) { return std::max(w.last, w.first) - w.first + 1; }

// The changes in effect at the ticks from `first` on: from the one in effect
// at `first` to the run's last.
inline std::pair<const TimelineChange*, const TimelineChange*> changesFrom(const std::vector<TimelineChange>& changes,
                                                                           long long first)
{
    const auto byTick = [](const TimelineChange& c, long long tick) { return c.tick < tick; };
    auto from = std::lower_bound(changes.begin(), changes.end(), first, byTick);
    if (from != changes.begin() && (from == changes.end() || from->tick > first))
        --from;
    return {changes.data() + (from - changes.begin()), changes.data() + changes.size()};
}

inline std::pair<TimelineChanges::Cursor, TimelineChanges::Cursor> changesFrom(const TimelineChanges& changes,
                                                                               long long first)
{
    return {changes.at(first), changes.end()};
}

// The switchings at the ticks from `first` to `last`.
inline std::span<const RuleSwitching> switchingsWithin(std::span<const RuleSwitching> switchings, long long first,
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
inline std::array<SimulatorState::Number, kLevels> levelsOf(const TimelineSample& s)
{
    std::array<SimulatorState::Number, kLevels> levels{};
    std::size_t n = 0;
    for (const auto* items : {&s.SupplyOn, &s.VoltageSeen, &s.VoltageValid})
        for (bool b : *items)
            levels[n++] = b;
    for (bool b : s.BreakerClosed)
        levels[n++] = b;
    for (const auto* items : {&s.LossTicks, &s.ReturnTicks})
        for (SimulatorState::Number v : *items)
            levels[n++] = v;
    for (SimulatorState::Number v :
         {SimulatorState::Number{s.AutoMode}, SimulatorState::Number{s.AutomatActive}, s.LossDelayTicks,
          s.ReturnDelayTicks, s.OpenDelayTicks, s.CloseDelayTicks, s.OpenTicks, s.CloseTicks})
        levels[n++] = v;
    return levels;
}

// The changes of a window whose ticks are narrower than kColumn, fewer: of
// those within each kColumn across, the first, the last, and for each value
// drawn one at which it is lowest and one at which it is highest. Every row
// then draws the same strokes from them, once joined by kColumn. Read once,
// in order, a column at a time.
template <typename Changes>
std::vector<TimelineChange> thinned(Changes from, Changes to, long long end, long long first, double tickWidth)
{
    const auto columnOf = [&](const TimelineChange& c) {
        return static_cast<long long>(static_cast<double>(std::max(c.tick - first, 0LL)) * tickWidth / kColumn);
    };
    std::vector<TimelineChange> kept, column;
    std::vector<std::size_t> chosen;
    std::array<SimulatorState::Number, kLevels> low{}, high{};
    std::array<std::size_t, kLevels> lowAt{}, highAt{};
    const auto keepColumn = [&] {
        chosen.assign({0, column.size() - 1});
        chosen.insert(chosen.end(), lowAt.begin(), lowAt.end());
        chosen.insert(chosen.end(), highAt.begin(), highAt.end());
        std::sort(chosen.begin(), chosen.end());
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
        for (std::size_t i : chosen)
            kept.push_back(column[i]);
        column.clear();
    };
    for (bool firstOne = true; from != to && (firstOne || from->tick < end); ++from, firstOne = false) {
        if (!column.empty() && columnOf(*from) != columnOf(column.front()))
            keepColumn();
        const std::array<SimulatorState::Number, kLevels> levels = levelsOf(from->sample);
        const std::size_t i = column.size();
        column.push_back(*from);
        for (std::size_t n = 0; n < kLevels; ++n) {
            if (i == 0 || levels[n] < low[n])
                low[n] = levels[n], lowAt[n] = i;
            if (i == 0 || levels[n] > high[n])
                high[n] = levels[n], highAt[n] = i;
        }
    }
    if (!column.empty())
        keepColumn();
    return kept;
}

// The changes that draw the ticks of `window` from `from` (the one in effect
// at its first tick) on, thinned where they are more than it has room for.
template <typename Changes>
std::vector<TimelineChange> windowChanges(Changes from, Changes to, const DiagramWindow& window)
{
    const long long end = window.first + windowTicks(window);
    if (windowTickWidth(window) < kColumn)
        return thinned(from, to, end, window.first, windowTickWidth(window));
    std::vector<TimelineChange> changes;
    for (bool firstOne = true; from != to && (firstOne || from->tick < end); ++from, firstOne = false)
        changes.push_back(*from);
    return changes;
}

}  // namespace sekvar::diagram::changes
