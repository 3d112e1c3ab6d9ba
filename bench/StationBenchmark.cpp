#include "insight/NextSwitching.h"
#include "station/Instructor.h"
#include "station/StationWindow.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace sekvar;

// Opening the station for the first time: building it, laying it out and
// painting it once.
void BM_OpenStation(benchmark::State& bench)
{
    for (auto _ : bench) {
        bench.PauseTiming();
        auto form = std::make_unique<TForm1>();
        auto instructor = std::make_unique<Instructor>(form->simulation(), *form);
        form->show();
        QApplication::processEvents();
        bench.ResumeTiming();
        instructor->openStation();
        QApplication::processEvents();
        bench.PauseTiming();
        instructor.reset();
        form.reset();
        QApplication::processEvents();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStation)->Unit(benchmark::kMillisecond)->Iterations(20);

// Rewinding a day's session in the window: 864,000 ticks with a click every
// 288 on average (3000 in all: supplies lost and back, the mode, the keys),
// played on the window with the instructor listening, then the time line
// moved to random ticks with the station shown. Each rewind is timed on its
// own, from the move to the windows repainted: the state recomputed, the
// device window, the log and the diagram shown as they were then.
void BM_RewindDayInStation(benchmark::State& bench)
{
    TForm1 form;
    Instructor instructor(form.simulation(), form);
    form.show();
    constexpr long long kDayTicks = 864'000;
    const char* const controls[] = {"Button11", "Button12", "Button13", "Button14", "Button15", "Button16",
                                    "Button17", "Button18", "BitBtn1",  "BitBtn2",  "BitBtn3",  "BitBtn4"};
    std::mt19937 random(15);
    std::uniform_int_distribution<long long> gap(0, 2 * kDayTicks / 3000);
    std::uniform_int_distribution<std::size_t> controlOf(0, std::size(controls) - 1);
    for (long long next = gap(random), tick = 0; tick < kDayTicks; ++tick) {
        for (; next == tick; next += gap(random))
            form.findChild<QAbstractButton*>(controls[controlOf(random)])->click();
        form.Timer1Timer();
    }
    instructor.openStation();
    QApplication::processEvents();
    std::uniform_int_distribution<long long> tickOf(0, kDayTicks - 1);
    std::vector<double> millis;
    for (auto _ : bench) {
        const auto start = std::chrono::steady_clock::now();
        instructor.rewind(tickOf(random));
        form.repaint();
        instructor.station()->repaint();
        const auto end = std::chrono::steady_clock::now();
        millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(millis.begin(), millis.end());
    bench.counters["median_ms"] = millis[millis.size() / 2];
    bench.counters["worst_ms"] = millis.back();
    bench.counters["clicks"] = static_cast<double>(instructor.session().clicks().size());
    bench.counters["backtrack_bytes"] = static_cast<double>(instructor.backtrack().bytes());
}
BENCHMARK(BM_RewindDayInStation)->Unit(benchmark::kMillisecond)->Iterations(200);

// One refresh of the shown station at ×10: ten ticks of a run with
// transfers, then the log, the state dock, the diagram and their repaint.
void BM_StationRefreshAt10x(benchmark::State& bench)
{
    TForm1 form;
    Instructor instructor(form.simulation(), form);
    form.show();
    instructor.openStation();
    QApplication::processEvents();
    const auto click = [&form](const char* name) { form.findChild<QAbstractButton*>(name)->click(); };
    for (const char* name : {"Button11", "Button13", "Button15", "Button18"})
        click(name);
    long long n = 0;
    for (auto _ : bench) {
        for (int i = 0; i < 10; ++i, ++n) {
            if (n % 40 == 0)
                click(n % 80 == 0 ? "Button12" : "Button11");  // U1 off and on again
            instructor.clock().step();
        }
        instructor.station()->refresh();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StationRefreshAt10x)->Unit(benchmark::kMicrosecond);

// The prediction of the next switching over the longest horizon: U1 lost,
// every delay at 10 s.
void BM_NextSwitchingLongest(benchmark::State& bench)
{
    SimulatorState s;
    s.SupplyOn = {{false, true, true}};
    s.VoltageSeen = s.VoltageValid = {{true, true, true}};
    s.BreakerClosed = {{true, true, true, false, false}};
    s.AutoMode = s.AutomatActive = true;
    s.LossDelayMs = s.ReturnDelayMs = s.OpenDelayMs = s.CloseDelayMs = 10000;
    for (auto _ : bench)
        benchmark::DoNotOptimize(nextSwitching(s));
}
BENCHMARK(BM_NextSwitchingLongest)->Unit(benchmark::kMicrosecond);

}  // namespace
