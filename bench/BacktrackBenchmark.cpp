// Backtrack over a day's session: 864,000 ticks (24 hours at 100 ms a tick)
// with some 3000 clicks spread over it, played live on the core with the
// backtrack fed as it goes. Measures rewinding to random ticks (the median
// and the worst call) and the memory the clicks and saved states take.

#include "automation/Tick.h"
#include "session/Backtrack.h"
#include "session/SessionRecording.h"
#include "simulation/Simulation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <string_view>
#include <vector>

namespace {

using sekvar::Backtrack;
using sekvar::SimulatorState;

constexpr long long kDayTicks = 864'000;
constexpr int kDayClicks = 3000;

// What an instructor and a trainee click in a day: supplies lost and back,
// the mode, the keys and the settings, breakers by hand.
constexpr std::array<std::string_view, 26> kControls = {
    "Button11", "Button12", "Button13", "Button14", "Button15", "Button16", "Button12", "Button14",     "Button16",
    "Button17", "Button18", "Button18", "BitBtn1",  "BitBtn2",  "BitBtn3",  "BitBtn4",  "Button1",      "Button2",
    "Button3",  "Button4",  "Button5",  "Button6",  "Button7",  "Button9",  "Button10", "SpeedButton1",
};

// The day's session and its backtrack, played once and kept for every benchmark.
struct Day {
    sekvar::SessionRecording recording;
    Backtrack backtrack;

    explicit Day(const SimulatorState& start)
        : backtrack(recording, start)
    {}
};

const Day& theDay()
{
    static const Day* day = [] {
        SimulatorState state;
        state.SupplyOn = {{true, true, true}};
        state.AutoMode = true;
        auto* played = new Day(state);  // kept for the whole run
        Backtrack& session = played->backtrack;
        std::mt19937 random(15);
        std::uniform_int_distribution<long long> tickOf(0, kDayTicks);
        std::uniform_int_distribution<std::size_t> controlOf(0, kControls.size() - 1);
        std::vector<long long> clickTicks(kDayClicks);
        for (long long& tick : clickTicks)
            tick = tickOf(random);
        std::sort(clickTicks.begin(), clickTicks.end());
        auto next = clickTicks.begin();
        for (long long tick = 0;; ++tick) {
            for (; next != clickTicks.end() && *next == tick; ++next) {
                const std::string_view control = kControls[controlOf(random)];
                const SimulatorState before = state;
                sekvar::applyClick(state, control);
                played->recording.clicked(sekvar::ClickEvent{control, "", tick, before, state});
            }
            if (tick == kDayTicks)
                break;
            const SimulatorState before = state;
            sekvar::Tick(state);
            played->recording.ticked(sekvar::TickEvent{tick + 1, before, state});
            session.onTick(state, tick + 1);
        }
        return played;
    }();
    return *day;
}

const Backtrack& daySession() { return theDay().backtrack; }

// stateAt at random ticks of the day; each call timed on its own so that the
// median and the worst can be told apart from the mean.
void BM_BacktrackDayStateAt(benchmark::State& bench)
{
    const Backtrack& session = daySession();
    std::mt19937 random(42);
    std::uniform_int_distribution<long long> tickOf(0, kDayTicks);
    std::vector<double> micros;
    for (auto _ : bench) {
        const long long tick = tickOf(random);
        const auto start = std::chrono::steady_clock::now();
        SimulatorState state = session.stateAt(tick);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(state);
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    bench.counters["median_us"] = micros[micros.size() / 2];
    bench.counters["worst_us"] = micros.back();
    bench.counters["bytes"] = static_cast<double>(session.bytes());
    bench.counters["clicks"] = static_cast<double>(theDay().recording.clicks().size());
    bench.counters["checkpoints"] = static_cast<double>(session.checkpointCount());
}
BENCHMARK(BM_BacktrackDayStateAt)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The longest way forward: the tick just before a checkpoint, the saved state
// 4095 ticks behind it.
void BM_BacktrackDayStateAtFarthest(benchmark::State& bench)
{
    const Backtrack& session = daySession();
    const long long tick = (kDayTicks / session.interval()) * session.interval() - 1;
    for (auto _ : bench) {
        SimulatorState state = session.stateAt(tick);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(BM_BacktrackDayStateAtFarthest)->Unit(benchmark::kMicrosecond);

}  // namespace
