#include "automation/Tick.h"
#include "automation/TransferRules.h"
#include "events/DiagramRecorder.h"
#include "panel/Keypad.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

using sekvar::SimulatorState;

// Normal operation in automatic mode: all supplies on, W1..W3 closed.
SimulatorState settledState()
{
    SimulatorState s;
    s.SupplyOn = {{true, true, true}};
    s.AutoMode = true;
    for (int i = 0; i < 10; ++i)
        sekvar::Tick(s);
    return s;
}

void BM_TickSettled(benchmark::State& bench)
{
    SimulatorState s = settledState();
    for (auto _ : bench) {
        sekvar::Tick(s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_TickSettled);

// U1 lost and back, over and over: the rules count, open and close.
void BM_TickTransfers(benchmark::State& bench)
{
    SimulatorState s = settledState();
    int n = 0;
    for (auto _ : bench) {
        if (++n % 8 == 0)
            s.SupplyOn[1] = !s.SupplyOn[1];
        sekvar::Tick(s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_TickTransfers);

void BM_ApplyTransferRules(benchmark::State& bench)
{
    SimulatorState s = settledState();
    for (auto _ : bench) {
        sekvar::ApplyTransferRules(s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ApplyTransferRules);

// The window's tick when nothing changes: every refresh finds its control in line.
void BM_WindowTickIdle(benchmark::State& bench)
{
    sekvar::TForm1 form;
    for (int i = 0; i < 3; ++i)
        form.Timer1Timer();
    for (auto _ : bench)
        form.Timer1Timer();
}
BENCHMARK(BM_WindowTickIdle);

// The window's tick with the diagram recorder listening, as the station's
// is: a run with transfers, U1 off and on again every 40 ticks.
void BM_WindowTickWithRecorder(benchmark::State& bench)
{
    sekvar::TForm1 form;
    sekvar::DiagramRecorder recorder(form.state());
    const auto heard = form.events().subscribe(recorder);
    const auto click = [&form](const char* name) { form.findChild<QAbstractButton*>(name)->click(); };
    for (const char* name : {"Button11", "Button13", "Button15", "Button18"})
        click(name);
    long long n = 0;
    for (auto _ : bench) {
        if (++n % 40 == 0)
            click(n % 80 == 0 ? "Button12" : "Button11");
        form.Timer1Timer();
    }
}
BENCHMARK(BM_WindowTickWithRecorder);

// The window's tick after a key press: the LCD text layer is redrawn.
void BM_WindowTickWithRedraw(benchmark::State& bench)
{
    sekvar::TForm1 form;
    form.Timer1Timer();
    for (auto _ : bench) {
        form.BitBtn4Click();
        form.Timer1Timer();
    }
}
BENCHMARK(BM_WindowTickWithRedraw);

// Building the whole window with every control, its pictures and its pages.
void BM_CreateForm(benchmark::State& bench)
{
    for (auto _ : bench) {
        sekvar::TForm1 form;
        benchmark::DoNotOptimize(&form);
    }
}
BENCHMARK(BM_CreateForm)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
