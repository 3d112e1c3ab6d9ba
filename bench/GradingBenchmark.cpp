// A day's exercise full of faults: 24 hours with N lines "fault flicker U1
// at 100 ms for 100 ms count 100 every 200 ms", each making 200 switchings.
// Measured on both sides that play the faults: the grading of an empty
// session without a window (sekvar-trace --exercise), which clicks every
// switching itself, and the station's schedule asked before each of the
// day's ticks which switchings are due.

#include "exercises/ExerciseReader.h"
#include "grading/ExerciseGrading.h"
#include "session/FaultSchedule.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <variant>

namespace {

using namespace sekvar;

constexpr long long kDayTicks = 864'000;
constexpr const char* kFlicker = "fault flicker U1 at 100 ms for 100 ms count 100 every 200 ms\n";

ExerciseToGrade dayOfFlickers(long long faults)
{
    std::string text = "sekvar-exercise 1\ntitle Migotanie\ninstruction Migotanie U1.\n"
                       "start ready praca-normalna\ntime 86400 s\n";
    for (long long i = 0; i < faults; ++i)
        text += kFlicker;
    auto read = readExercise(text);
    if (const auto* refusal = read.refusal())
        throw std::runtime_error(refusal->text());
    auto start = readExerciseStart(read->start, "");
    if (const auto* refusal = start.refusal())
        throw std::runtime_error(refusal->text());
    return {*std::move(read), *std::move(start)};
}

// An empty session graded to the day's end: every tick played and every
// switching clicked by the grader, the monitor and the diagram listening.
void BM_GradeDayOfFlickers(benchmark::State& bench)
{
    const ExerciseToGrade exercise = dayOfFlickers(bench.range(0));
    for (auto _ : bench) {
        auto graded = gradedSession(exercise, "");
        if (const auto* refusal = graded.refusal())
            bench.SkipWithError(refusal->text().c_str());
        benchmark::DoNotOptimize(graded);
    }
    bench.counters["switchings"] = static_cast<double>(bench.range(0) * 200);
}
BENCHMARK(BM_GradeDayOfFlickers)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

// The station's side: the schedule asked before each tick of the day.
void BM_FaultScheduleDay(benchmark::State& bench)
{
    const ExerciseToGrade exercise = dayOfFlickers(bench.range(0));
    for (auto _ : bench) {
        FaultSchedule schedule;
        for (const Fault& fault : exercise.exercise.faults)
            schedule.add(fault);
        std::size_t handedOut = 0;
        for (long long tick = 0; tick <= kDayTicks; ++tick)
            handedOut += schedule.dueAt(tick).size();
        benchmark::DoNotOptimize(handedOut);
    }
}
BENCHMARK(BM_FaultScheduleDay)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
