// The description of the timing diagram, laid out from runs made by hand: a
// short run drawn to scale, a long quiet stretch folded whatever its length,
// the rules' marks on their breaker's row, counts beyond their scale drawn at
// its top, everything within the page, and the folded time in Polish.

#include "DiagramRuns.h"
#include "diagram/TimeInWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace sekvar::diagram {
namespace {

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

// Every point of every line drawn in the rows.
std::vector<Point> rowPoints(const TimingDiagram& d)
{
    std::vector<Point> points;
    const auto add = [&](const std::vector<Point>& more) { points.insert(points.end(), more.begin(), more.end()); };
    for (const Row& row : d.rows) {
        if (const auto* r = std::get_if<LogicRow>(&row))
            add(r->level.points);
        if (const auto* r = std::get_if<CounterRow>(&row)) {
            add(r->count.points);
            add(r->threshold.points);
        }
    }
    return points;
}

TEST(TimingDiagram, ShortRunIsDrawnToScale)
{
    const TimingDiagram d = madeRun(20).diagram();
    EXPECT_TRUE(d.folds.empty());
    EXPECT_EQ(d.legend.size(), 3u);
    const std::vector<AxisMark>& marks = d.axis.marks;
    ASSERT_GE(marks.size(), 3u);
    const double perTick =
        (marks[1].grid.from.x - marks[0].grid.from.x) / static_cast<double>(marks[1].tick - marks[0].tick);
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const double ticks = static_cast<double>(marks[i].tick - marks[0].tick);
        EXPECT_DOUBLE_EQ(marks[i].grid.from.x, marks[0].grid.from.x + ticks * perTick) << "tick " << marks[i].tick;
        EXPECT_EQ(marks[i].msText.text, std::to_string(marks[i].tick * 100));
    }
    EXPECT_EQ(d.title.text, "Przebieg symulacji: 35 taktów, 3500 ms");
}

TEST(TimingDiagram, FoldsALongQuietStretchWhateverItsLength)
{
    const TimingDiagram shorter = madeRun(1000).diagram();
    const TimingDiagram d = madeRun(1000000).diagram();
    EXPECT_EQ(d.width, shorter.width);
    EXPECT_EQ(d.height, shorter.height);
    EXPECT_EQ(d.legend.size(), 4u);

    // Five ticks after the last change before it (tick 10) and before the
    // change after it (U1 back at tick 1000012).
    ASSERT_EQ(d.folds.size(), 1u);
    const Fold& fold = d.folds.front();
    EXPECT_EQ(fold.from, 15);
    EXPECT_EQ(fold.to, 1000007);
    EXPECT_EQ(fold.note[0].text, "+999 992 takty");
    EXPECT_EQ(fold.note[1].text, "1 d 3 h 46 min 39,2 s");
    const double left = fold.band.x, right = fold.band.x + fold.band.width;
    ASSERT_LT(left, right);
    // Nothing changes within the band: every line runs straight through it,
    // and no axis label sits in it.
    for (const Point& p : rowPoints(d))
        EXPECT_FALSE(p.x > left && p.x < right) << "a line bends at " << p.x << " inside the fold";
    for (const AxisMark& m : d.axis.marks)
        EXPECT_FALSE(m.grid.from.x > left && m.grid.from.x < right) << "tick " << m.tick << " inside the fold";
    EXPECT_NE(std::find_if(d.axis.marks.begin(), d.axis.marks.end(),
                           [&](const AxisMark& m) { return m.tick == fold.to && m.tickText.anchor == Anchor::Start; }),
              d.axis.marks.end())
        << "the first tick after the fold is labelled from its edge";
}

TEST(TimingDiagram, MarksEachRuleOnItsBreakersRowAtTheBarsEdge)
{
    const TimingDiagram d = madeRun(20).diagram();
    const BreakerRow& w1 = rowNamed<BreakerRow>(d, "W1 (sekcja 1)");
    ASSERT_EQ(w1.bars.size(), 1u);
    ASSERT_EQ(w1.marks.size(), 2u);
    const Box& bar = w1.bars.front();
    EXPECT_EQ(w1.marks[0].rule, 1);
    EXPECT_EQ(w1.marks[0].number.text, "1");
    EXPECT_DOUBLE_EQ(w1.marks[0].stem.from.x, bar.x);
    EXPECT_EQ(w1.marks[1].rule, 19);
    EXPECT_EQ(w1.marks[1].tick, 9);
    EXPECT_DOUBLE_EQ(w1.marks[1].stem.from.x, bar.x + bar.width);
    for (const RuleMark& m : w1.marks) {
        EXPECT_DOUBLE_EQ(m.box.x + m.box.width / 2, m.stem.from.x);
        EXPECT_LT(m.box.y, bar.y) << "the box sits above the bar";
    }
    for (const char* other : {"W2 (sekcja 2)", "W3 (sekcja 3)", "W4 (sprzęgło 1-2)", "W5 (sprzęgło 2-3)"}) {
        EXPECT_TRUE(rowNamed<BreakerRow>(d, other).bars.empty()) << other;
        EXPECT_TRUE(rowNamed<BreakerRow>(d, other).marks.empty()) << other;
    }
}

// The loss delay of 2 ticks puts the top of the scale at 3; the count held
// far beyond it is drawn at the top, the threshold two thirds up.
TEST(TimingDiagram, CountBeyondItsScaleIsDrawnAtTheTop)
{
    const TimingDiagram d = madeRun(20).diagram();
    const CounterRow& loss = rowNamed<CounterRow>(d, "Zanik U1 (takty)");
    EXPECT_EQ(loss.scaleTop.text, "3");
    const double bottom = loss.baseline.from.y;
    double top = bottom;
    for (const Point& p : loss.count.points)
        top = std::min(top, p.y);
    const double height = bottom - top;
    ASSERT_GT(height, 0);
    EXPECT_DOUBLE_EQ(loss.threshold.points.front().y, bottom - height * 2 / 3);
    EXPECT_EQ(loss.threshold.points.size(), 2u) << "the threshold never changes";
}

TEST(TimingDiagram, EverythingLiesOnThePage)
{
    for (long long quiet : {0LL, 20LL, 1000000LL}) {
        const TimingDiagram d = madeRun(quiet).diagram();
        const auto onPage = [&](Point p) { return p.x >= 0 && p.x <= d.width && p.y >= 0 && p.y <= d.height; };
        for (const Point& p : rowPoints(d))
            EXPECT_TRUE(onPage(p)) << "quiet " << quiet << ": (" << p.x << ", " << p.y << ")";
        for (const Label& l : d.legend)
            EXPECT_TRUE(onPage(l.at)) << l.text;
        for (const Fold& f : d.folds)
            EXPECT_LE(f.band.y + f.band.height, d.legend.front().at.y) << "the band reaches into the legend";
    }
}

TEST(TimeInWords, StatesFoldedTimeInPolish)
{
    const struct {
        long long ticks;
        const char* count;
        const char* duration;
    } cases[] = {
        {1, "1 takt", "0,1 s"},
        {3, "3 takty", "0,3 s"},
        {12, "12 taktów", "1,2 s"},
        {52, "52 takty", "5,2 s"},
        {114, "114 taktów", "11,4 s"},
        {600, "600 taktów", "1 min"},
        {1000, "1000 taktów", "1 min 40 s"},
        {36050, "36 050 taktów", "1 h 5 s"},
        {864000, "864 000 taktów", "1 d"},
        {99999980, "99 999 980 taktów", "115 d 17 h 46 min 38 s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tickCountInWords(c.ticks), c.count);
        EXPECT_EQ(durationInWords(c.ticks), c.duration);
    }
}

}  // namespace
}  // namespace sekvar::diagram
