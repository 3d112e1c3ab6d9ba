// The diagram of a window of a run, as the station's live view draws it:
// the ticks of the window unfolded at the width asked for, the rows, bars,
// marks and counters clipped to it, and the whole of a short run drawn as
// its own diagram is.

#include "DiagramRuns.h"
#include "diagram/SvgPainter.h"
#include "diagram/TimeAxis.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace sekvar::diagram {
namespace {

using sekvar::test::PrintTo;
using test::madeRun;

template <typename RowKind>
const RowKind& rowNamed(const TimingDiagram& d, const std::string& name)
{
    for (const Row& row : d.rows) {
        const auto* r = std::get_if<RowKind>(&row);
        if (r && r->name.text == name)
            return *r;
    }
    throw std::runtime_error("no row " + name);
}

// The ticks of the window as the description should place them.
struct Ticks {
    DiagramWindow window;
    double x(long long tick) const
    {
        return TimeAxis::kLeft + static_cast<double>(tick - window.first) * windowTickWidth(window);
    }
    long long tick(double x) const
    {
        return window.first + std::llround((x - TimeAxis::kLeft) / windowTickWidth(window));
    }
    // The ticks at which a step line goes up or down.
    std::vector<long long> steps(const Polyline& line) const
    {
        std::vector<long long> steps;
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            if (line.points[i].x == line.points[i - 1].x && line.points[i].y != line.points[i - 1].y)
                steps.push_back(tick(line.points[i].x));
        }
        return steps;
    }
};

// Windows of the made run with a quiet stretch of 100 ticks: W1 closed from
// tick 3 to 9 (rules 1 and 19), U1 off from 8 to 112, its loss counted at 8
// and 9 and held at the top of its scale from 10; the run ends at tick 115.
struct WindowCase {
    const char* name;
    long long first;
    long long last;
    long long rowsEnd;  // where the rows end: after the window, or after the run's last tick
    std::vector<long long> switchSteps;
    std::vector<std::pair<long long, long long>> w1Bars;
    std::vector<int> w1Rules;
    std::vector<long long> lossSteps;
    int lossAtFirst;  // the loss count drawn at the window's first tick
};

const WindowCase kWindowCases[] = {
    {"Start", 0, 19, 20, {8}, {{3, 9}}, {1, 19}, {8, 9, 10}, 0},
    {"CutsTheBar", 5, 40, 41, {8}, {{5, 9}}, {19}, {8, 9, 10}, 0},
    {"QuietMiddle", 30, 99, 100, {}, {}, {}, {}, 3},
    {"PastTheEnd", 100, 199, 116, {112}, {}, {}, {112}, 3},
};

class WindowedDiagram : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowedDiagram, ClipsTheRunToTheWindow)
{
    const WindowCase& c = GetParam();
    const test::MadeRun run = madeRun(100);
    const Ticks ticks{{c.first, c.last, 900}};
    const TimingDiagram d = describeTimingDiagram(run.changes, run.lastTick, run.switchings, ticks.window);

    EXPECT_EQ(d.width, 900);
    EXPECT_EQ(d.height, windowedDiagramHeight());
    EXPECT_TRUE(d.folds.empty());
    EXPECT_EQ(d.legend.size(), 3u);
    EXPECT_EQ(d.title.text, "Przebieg symulacji: 115 taktów, 11500 ms");
    EXPECT_NEAR(ticks.x(c.last + 1), 900 - 40, 1e-9) << "the window fills the width but the right margin";

    ASSERT_FALSE(d.axis.marks.empty());
    for (const AxisMark& m : d.axis.marks) {
        EXPECT_GE(m.tick, c.first);
        EXPECT_LE(m.tick, c.last + 1);
        EXPECT_DOUBLE_EQ(m.grid.from.x, ticks.x(m.tick)) << "tick " << m.tick;
        EXPECT_EQ(m.tickText.text, std::to_string(m.tick));
    }

    for (const Row& row : d.rows) {
        if (const auto* r = std::get_if<LogicRow>(&row)) {
            EXPECT_DOUBLE_EQ(r->level.points.front().x, ticks.x(c.first)) << r->name.text;
            EXPECT_DOUBLE_EQ(r->level.points.back().x, ticks.x(c.rowsEnd)) << r->name.text;
        }
    }
    EXPECT_EQ(ticks.steps(rowNamed<LogicRow>(d, "U1 przełącznik").level), c.switchSteps);

    const BreakerRow& w1 = rowNamed<BreakerRow>(d, "W1 (sekcja 1)");
    EXPECT_DOUBLE_EQ(w1.baseline.to.x, ticks.x(c.rowsEnd));
    std::vector<std::pair<long long, long long>> bars;
    for (const Box& b : w1.bars)
        bars.emplace_back(ticks.tick(b.x), ticks.tick(b.x + b.width));
    EXPECT_EQ(bars, c.w1Bars);
    std::vector<int> rules;
    for (const RuleMark& m : w1.marks) {
        rules.push_back(m.rule);
        EXPECT_DOUBLE_EQ(m.stem.from.x, ticks.x(m.tick));
    }
    EXPECT_EQ(rules, c.w1Rules);

    // The scale's top is 3 (the loss delay of 2 and a quarter above it).
    const CounterRow& loss = rowNamed<CounterRow>(d, "Zanik U1 (takty)");
    EXPECT_EQ(loss.scaleTop.text, "3");
    EXPECT_EQ(ticks.steps(loss.count), c.lossSteps);
    const double bottom = loss.baseline.from.y, threshold = loss.threshold.points.front().y;
    EXPECT_DOUBLE_EQ(loss.baseline.from.x, ticks.x(c.first));
    EXPECT_EQ(std::lround(2 * (bottom - loss.count.points.front().y) / (bottom - threshold)), c.lossAtFirst);
    EXPECT_DOUBLE_EQ(loss.count.points.back().x, ticks.x(c.rowsEnd));
}

// Only the run's first change (where it starts) and those from the one in
// effect at the window's first tick on draw the same diagram.
TEST_P(WindowedDiagram, NeedsOnlyTheChangesItShows)
{
    const WindowCase& c = GetParam();
    const test::MadeRun run = madeRun(100);
    const DiagramWindow window{c.first, c.last, 900};
    std::vector<TimelineChange> shown;
    for (std::size_t i = 0; i < run.changes.size(); ++i) {
        const bool inEffect = i + 1 == run.changes.size() || run.changes[i + 1].tick > c.first;
        if (i == 0 || (inEffect && run.changes[i].tick <= c.last))
            shown.push_back(run.changes[i]);
    }
    ASSERT_LT(shown.size(), run.changes.size());
    EXPECT_EQ(timingDiagramSvg(describeTimingDiagram(shown, run.lastTick, run.switchings, window)),
              timingDiagramSvg(describeTimingDiagram(run.changes, run.lastTick, run.switchings, window)));
}

INSTANTIATE_TEST_SUITE_P(TimingDiagram, WindowedDiagram, testing::ValuesIn(kWindowCases), sekvar::test::caseName);

// U1 on at even ticks and off at odd ones for `ticks` ticks, W1 closed by
// rule 1 with it and opened by rule 19.
test::MadeRun flickeringRun(long long ticks)
{
    test::MadeRun run{{}, {}, ticks - 1};
    for (long long t = 0; t < ticks; ++t) {
        TimelineSample s;
        s.SupplyOn[1] = s.BreakerClosed[1] = t % 2 == 0;
        run.changes.push_back({t, s});
        run.switchings.push_back({t, t % 2 == 0 ? 1 : 19, 1, t % 2 == 0});
    }
    return run;
}

// A window with many more changes than room: each step line still reaches
// both its levels all along, W1's bars run together, and its marks keep
// clear of each other; all in a number of points bounded by the width.
TEST(TimingDiagram, WindowThinsWhatItHasNoRoomFor)
{
    const test::MadeRun run = flickeringRun(20000);
    const Ticks ticks{{0, run.lastTick, 900}};
    const TimingDiagram d = describeTimingDiagram(run.changes, run.lastTick, run.switchings, ticks.window);
    const double plot = 900 - TimeAxis::kLeft - 40, column = 0.5;
    ASSERT_LT(windowTickWidth(ticks.window), column / 10);

    const Polyline& u1 = rowNamed<LogicRow>(d, "U1 przełącznik").level;
    EXPECT_LE(u1.points.size(), 4 * static_cast<std::size_t>(plot / column + 1) + 2);
    EXPECT_DOUBLE_EQ(u1.points.front().x, ticks.x(0));
    EXPECT_DOUBLE_EQ(u1.points.back().x, ticks.x(run.lastTick + 1));
    double high = u1.points.front().y, low = high, previous = u1.points.front().x;
    for (const Point& p : u1.points) {
        high = std::min(high, p.y);
        low = std::max(low, p.y);
        EXPECT_LE(p.x - previous, 2 * column + windowTickWidth(ticks.window) + 1e-9) << "a gap in the line at " << p.x;
        previous = p.x;
    }
    EXPECT_DOUBLE_EQ(low - high, 14) << "both levels drawn";

    const BreakerRow& w1 = rowNamed<BreakerRow>(d, "W1 (sekcja 1)");
    ASSERT_EQ(w1.bars.size(), 1u);
    EXPECT_DOUBLE_EQ(w1.bars.front().x, ticks.x(0));
    ASSERT_FALSE(w1.marks.empty());
    EXPECT_EQ(w1.marks.front().tick, 0);
    EXPECT_LE(w1.marks.size(), static_cast<std::size_t>(plot / 2 + 1));
    for (std::size_t i = 1; i < w1.marks.size(); ++i)
        EXPECT_GE(w1.marks[i].stem.from.x - w1.marks[i - 1].stem.from.x, 2) << "mark at tick " << w1.marks[i].tick;
}

// A short run wider than the least width is drawn unfolded: as a window of
// all its ticks at the same width it is the very same diagram, to the byte.
TEST(TimingDiagram, WindowOfAShortRunIsItsWholeDiagram)
{
    for (long long quiet : {20LL, 50LL}) {
        const test::MadeRun run = madeRun(quiet);
        const TimingDiagram whole = run.diagram();
        ASSERT_TRUE(whole.folds.empty());
        const DiagramWindow window{0, run.lastTick, whole.width};
        EXPECT_EQ(timingDiagramSvg(describeTimingDiagram(run.changes, run.lastTick, run.switchings, window)),
                  timingDiagramSvg(whole))
            << "quiet " << quiet;
    }
}

}  // namespace
}  // namespace sekvar::diagram
