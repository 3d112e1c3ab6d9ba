#include "events/DiagramRecorder.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <benchmark/benchmark.h>

namespace {

using namespace sekvar;

// The memory the diagram recorder takes for each switching of a long run
// flat out: all supplies on in automatic operation, then U1 off and on
// again by turns, one click every 1800 ticks (3 min), each followed by the
// transfer it starts. Counted from the recorder's own figure after the run.
void BM_DiagramRecorderPerSwitching(benchmark::State& bench)
{
    constexpr int kSwitchings = 400;
    constexpr int kTicksApart = 1800;
    double bytes = 0, changes = 0;
    for (auto _ : bench) {
        TForm1 form;
        DiagramRecorder recorder(form.state());
        const auto heard = form.events().subscribe(recorder);
        const auto click = [&form](const char* name) { form.findChild<QAbstractButton*>(name)->click(); };
        for (const char* name : {"Button18", "Button11", "Button13", "Button15"})
            click(name);
        for (int i = 0; i < kSwitchings; ++i) {
            click(i % 2 == 0 ? "Button12" : "Button11");
            for (int t = 0; t < kTicksApart; ++t)
                form.Timer1Timer();
        }
        bytes = static_cast<double>(recorder.bytes());
        changes = static_cast<double>(recorder.changes().size());
    }
    bench.counters["bytes_per_switching"] = bytes / kSwitchings;
    bench.counters["changes_per_switching"] = changes / kSwitchings;
}
BENCHMARK(BM_DiagramRecorderPerSwitching)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
