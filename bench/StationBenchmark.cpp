#include "insight/NextSwitching.h"
#include "station/Instructor.h"
#include "station/StationWindow.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace sekvar;

// Opening the station for the first time: building it, laying it out and
// painting it once.
void BM_OpenStation(benchmark::State& bench)
{
    for (auto _ : bench) {
        bench.PauseTiming();
        auto form = std::make_unique<TForm1>();
        auto instructor = std::make_unique<Instructor>(*form);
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

// One refresh of the shown station at ×10: ten ticks of a run with
// transfers, then the log, the state dock, the diagram and their repaint.
void BM_StationRefreshAt10x(benchmark::State& bench)
{
    TForm1 form;
    Instructor instructor(form);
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
