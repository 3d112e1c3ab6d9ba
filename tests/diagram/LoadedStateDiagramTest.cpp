// The diagram of a run that goes on from a loaded state: it starts at the
// state's tick with every row as the state has it, for the whole run (as
// the SVG is written) and for a window of it (as the live diagram is drawn).

#include "diagram/TimeAxis.h"
#include "diagram/TimingDiagram.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

namespace sekvar::diagram {
namespace {

constexpr long long kLoadedAt = 80;
constexpr long long kPlayed = 30;

// U1 off and lost, its loss counted to 40 of 50; U2 and U3 on; W2 and W4
// closed; the mode manual; the opening counter at 7 of 20.
SimulatorState loadedState()
{
    SimulatorState s;
    s.SupplyOn = s.VoltageSeen = s.VoltageValid = {{false, true, true}};
    s.LossTicks[1] = 40;
    s.ReturnTicks[2] = s.ReturnTicks[3] = kCounterCap;
    s.LossDelayTicks = 50;
    s.OpenDelayTicks = 20;
    s.OpenTicks = 7;
    s.BreakerClosed = {{false, true, false, true, false}};
    return s;
}

// The recorder started at the loaded state, after kPlayed ticks that change nothing.
DiagramRecorder playedFromLoadedState()
{
    const SimulatorState s = loadedState();
    DiagramRecorder recorder(s, kLoadedAt);
    for (long long t = kLoadedAt + 1; t <= kLoadedAt + kPlayed; ++t)
        recorder.ticked({t, s, s});
    return recorder;
}

enum class Drawn { WholeRun, Window };

TimingDiagram diagramOf(const DiagramRecorder& r, Drawn drawn)
{
    if (drawn == Drawn::WholeRun)
        return describeTimingDiagram(r.changes(), r.ticks(), r.switchings());
    return describeTimingDiagram(r.changes(), r.ticks(), r.switchings(), {kLoadedAt, kLoadedAt + 299, 900});
}

const Row& rowNamed(const TimingDiagram& d, const std::string& name)
{
    for (const Row& row : d.rows) {
        if (std::visit([&](const auto& r) { return r.name.text == name; }, row))
            return row;
    }
    throw std::runtime_error("no row " + name);
}

// A row and its value at the first column: true/false, or a count against its threshold.
struct FirstColumnCase {
    const char* name;
    const char* row;
    int value;
    int threshold = 0;
};

constexpr FirstColumnCase kFirstColumnCases[] = {
    {"SupplySwitchedOff", "U1 przełącznik", 0},
    {"SupplySwitchedOn", "U2 przełącznik", 1},
    {"SupplyLost", "U1 wykryte", 0},
    {"SupplyAvailable", "U3 dostępne", 1},
    {"BreakerOpen", "W1 (sekcja 1)", 0},
    {"IncomerClosed", "W2 (sekcja 2)", 1},
    {"CouplerClosed", "W4 (sprzęgło 1-2)", 1},
    {"AutoModeOff", "Tryb automatyczny", 0},
    {"LossCountMidway", "Zanik U1 (takty)", 40, 50},
    {"OpeningCountMidway", "OpenTicks (otwarcia)", 7, 20},
};

class LoadedStateFirstColumn : public testing::TestWithParam<std::tuple<FirstColumnCase, Drawn>> {};

// The row starts at the axis's left end at its loaded value: a true/false
// line at the row's top for true (its name is written 11 below the top), a
// breaker's bar from there while closed, a count where its threshold puts it.
TEST_P(LoadedStateFirstColumn, ShowsTheRowAsLoaded)
{
    const auto& [c, drawn] = GetParam();
    const TimingDiagram d = diagramOf(playedFromLoadedState(), drawn);
    const double left = TimeAxis::kLeft;
    const Row& row = rowNamed(d, c.row);
    if (const auto* logic = std::get_if<LogicRow>(&row)) {
        const Point first = logic->level.points.front();
        EXPECT_DOUBLE_EQ(first.x, left);
        EXPECT_EQ(first.y == logic->name.at.y - 11, c.value == 1) << "y " << first.y;
    } else if (const auto* breaker = std::get_if<BreakerRow>(&row)) {
        EXPECT_DOUBLE_EQ(breaker->baseline.from.x, left);
        ASSERT_EQ(breaker->bars.size(), c.value == 1 ? 1u : 0u);
        if (c.value == 1) {
            EXPECT_DOUBLE_EQ(breaker->bars.front().x, left);
        }
    } else {
        const auto& counter = std::get<CounterRow>(row);
        const Point first = counter.count.points.front();
        const double bottom = counter.baseline.from.y;
        EXPECT_DOUBLE_EQ(first.x, left);
        EXPECT_DOUBLE_EQ(counter.baseline.from.x, left);
        EXPECT_NEAR((bottom - first.y) / (bottom - counter.threshold.points.front().y) * c.threshold, c.value, 1e-9);
    }
}

std::string firstColumnName(const testing::TestParamInfo<std::tuple<FirstColumnCase, Drawn>>& info)
{
    return std::string(std::get<0>(info.param).name)
           + (std::get<1>(info.param) == Drawn::WholeRun ? "WholeRun" : "Window");
}

INSTANTIATE_TEST_SUITE_P(TimingDiagram, LoadedStateFirstColumn,
                         testing::Combine(testing::ValuesIn(kFirstColumnCases),
                                          testing::Values(Drawn::WholeRun, Drawn::Window)),
                         firstColumnName);

// The title counts the ticks played since the load and says where the run
// started; the axis's first labelled tick is the load's, at its left end.
TEST(TimingDiagram, LoadedStateTitleAndAxisStartAtTheLoad)
{
    for (Drawn drawn : {Drawn::WholeRun, Drawn::Window}) {
        const TimingDiagram d = diagramOf(playedFromLoadedState(), drawn);
        EXPECT_EQ(d.title.text, "Przebieg symulacji: 30 taktów, 3000 ms, od taktu 80");
        ASSERT_FALSE(d.axis.marks.empty());
        EXPECT_GE(d.axis.marks.front().tick, kLoadedAt);
        if (drawn == Drawn::WholeRun) {
            EXPECT_EQ(d.axis.marks.front().tick, kLoadedAt);
            EXPECT_DOUBLE_EQ(d.axis.marks.front().grid.from.x, TimeAxis::kLeft);
        }
    }
}

// A window reaching before the run's start draws no row there.
TEST(TimingDiagram, WindowBeforeTheLoadDrawsNoRowBeforeIt)
{
    const DiagramRecorder r = playedFromLoadedState();
    const DiagramWindow window{0, 299, 900};
    const TimingDiagram d = describeTimingDiagram(r.changes(), r.ticks(), r.switchings(), window);
    const double loadedAt = TimeAxis::kLeft + static_cast<double>(kLoadedAt) * windowTickWidth(window);
    EXPECT_DOUBLE_EQ(std::get<LogicRow>(rowNamed(d, "U2 przełącznik")).level.points.front().x, loadedAt);
    EXPECT_DOUBLE_EQ(std::get<BreakerRow>(rowNamed(d, "W2 (sekcja 2)")).bars.front().x, loadedAt);
    EXPECT_DOUBLE_EQ(std::get<CounterRow>(rowNamed(d, "Zanik U1 (takty)")).count.points.front().x, loadedAt);
}

}  // namespace
}  // namespace sekvar::diagram
