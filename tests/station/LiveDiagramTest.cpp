// The live diagram on a run of the offscreen window: the last 30 s, following
// the end as the run goes on; the wheel and keys zoom about the last tick
// shown; dragging and the arrows scroll back and stop following, and End, a
// double click or scrolling to the end follow again.

#include "station/LiveDiagram.h"
#include "PlayedRun.h"
#include "diagram/TimingDiagram.h"

#include "tests/support/CaseName.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace sekvar {
namespace {

using test::PrintTo;

// One event carries all the notches, at 120 units each as Qt counts them, so 30 notches arrive as
// a single delta of 3600. Positive is away from the user.
void wheel(QWidget& w, int notches)
{
    const QPointF at(w.width() / 2.0, w.height() / 2.0);
    QWheelEvent event(at, w.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &event);
}

// Sent straight to the widget, so it needs neither focus nor an active window.
void key(QWidget& w, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

// `buttons` is what is held once the event has happened, which is why a release passes
// Qt::NoButton. The height is fixed at the middle; only x matters to the tests.
void mouse(QWidget& w, QEvent::Type type, double x, Qt::MouseButtons buttons)
{
    const QPointF at(x, w.height() / 2.0);
    QMouseEvent event(type, at, w.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

// The move comes in two halves, so the view has to end where one full move would have taken it.
void drag(QWidget& w, double from, double to)
{
    mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(w, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    mouse(w, QEvent::MouseMove, to, Qt::LeftButton);
    mouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// A view of 1000 by 700 pixels on a run of 1500 ticks.
class LiveDiagramTest : public testing::Test {
protected:
    LiveDiagramTest()
        : view(run.recorder)
    {
        view.resize(1000, 700);
        view.show();
        play("tick 1500\n");
    }

    // The refresh lets the view take in the new ticks before a test looks at it.
    void play(const std::string& lines)
    {
        run.play(lines);
        view.refresh();
    }

    // The pixels a tick is wide.
    double pixelsPerTick() const
    {
        const double scale = view.scale();
        return scale * diagram::windowTickWidth({view.firstShownTick(), view.lastShownTick(), view.width() / scale});
    }

    // Declared before the view, which reads its recorder and so must be destroyed first.
    test::PlayedRun run;
    LiveDiagram view;
};

// Both ends of the range are inclusive: 1201 to 1500 is 300 ticks. Ten more ticks move both ends
// by ten and leave the span alone.
TEST_F(LiveDiagramTest, ShowsTheLastThirtySecondsFollowingTheEnd)
{
    EXPECT_EQ(view.accessibleName().toStdString(), "Wykres czasowy");
    EXPECT_EQ(view.focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(view.followsEnd());
    EXPECT_EQ(view.span(), 300);
    EXPECT_EQ(view.firstShownTick(), 1201);
    EXPECT_EQ(view.lastShownTick(), 1500);
    EXPECT_EQ(view.accessibleDescription().toStdString(), "takty 1201–1500");

    play("tick 10\n");
    EXPECT_EQ(view.lastShownTick(), 1510);
    EXPECT_EQ(view.accessibleDescription().toStdString(), "takty 1211–1510");
}

// Needs a run without the fixture's 1500 ticks. With only 5 played, the span stays at 300 and the
// range starts at 0, so its last tick, 299, lies beyond the end of the run, and the view still
// counts as following.
TEST(LiveDiagram, ShowsTheStartOfAShortRun)
{
    test::PlayedRun run;
    LiveDiagram view(run.recorder);
    run.play("tick 5\n");
    EXPECT_TRUE(view.followsEnd());
    EXPECT_EQ(view.firstShownTick(), 0);
    EXPECT_EQ(view.lastShownTick(), 299);
}

// A run that goes on from a state loaded at tick 1000 is shown from there:
// following, at its start, and scrolled back as far as it goes.
TEST(LiveDiagram, ShowsARunFromALoadedStateFromItsTick)
{
    test::PlayedRun run;
    run.form.simulation().loadState(run.form.state(), 1000);
    run.recorder = DiagramRecorder(run.form.state(), 1000);
    LiveDiagram view(run.recorder);
    view.resize(1000, 700);
    view.show();
    run.play("tick 20\n");
    view.refresh();
    EXPECT_TRUE(view.followsEnd());
    EXPECT_EQ(view.firstShownTick(), 1000);
    EXPECT_EQ(view.lastShownTick(), 1299);
    key(view, Qt::Key_Minus);
    EXPECT_EQ(view.firstShownTick(), 1000) << "zoomed out no further than the run";
    key(view, Qt::Key_Home);
    key(view, Qt::Key_Left);
    EXPECT_EQ(view.firstShownTick(), 1000) << "nothing before the load";
}

TEST_F(LiveDiagramTest, PaintsTheDiagramFillingItsHeight)
{
    const QImage image = view.grab().toImage();
    ASSERT_EQ(image.height(), 700);
    EXPECT_EQ(qGray(image.pixel(2, 350)), 255) << "the left margin";
    EXPECT_EQ(qGray(image.pixel(998, 350)), 255) << "the right margin";
    int dark = 0;
    for (int x = 0; x < 400; ++x)
        dark += qGray(image.pixel(x, static_cast<int>(16 * view.scale()))) < 128;
    EXPECT_GT(dark, 20) << "the title, scaled with the rows";
}

// Each way of zooming keeps the end in sight; away from the user zooms in.
struct ZoomCase {
    const char* name;
    std::function<void(QWidget&)> zoom;
    long long span;
};

// Each case gets a fresh run and view from the fixture, so no zoom carries over to the next.
class Zooming : public LiveDiagramTest, public testing::WithParamInterface<ZoomCase> {};

TEST_P(Zooming, ChangesTheSpanAboutTheEnd)
{
    GetParam().zoom(view);
    EXPECT_EQ(view.span(), GetParam().span);
    EXPECT_TRUE(view.followsEnd());
    EXPECT_EQ(view.lastShownTick(), 1500);
    // With the last tick fixed at 1500, the first is 1500 - span + 1: a span of 240 reads
    // 1261–1500, and the whole run's 1501 starts at 0.
    EXPECT_EQ(view.accessibleDescription().toStdString(), "takty " + std::to_string(1501 - GetParam().span) + "–1500");
}

// A notch divides or multiplies the span by 1.25: 300 becomes 240 or 375, and two notches in give
// 192. Thirty notches run into the limits, kMinSpan inwards and, outwards, the 1501 ticks from 0
// to 1500.
const ZoomCase kZoomCases[] = {
    {"WheelAway", [](QWidget& w) { wheel(w, 1); }, 240},
    {"WheelTowards", [](QWidget& w) { wheel(w, -1); }, 375},
    {"TwoNotchesAway", [](QWidget& w) { wheel(w, 2); }, 192},
    {"Plus", [](QWidget& w) { key(w, Qt::Key_Plus); }, 240},
    {"Minus", [](QWidget& w) { key(w, Qt::Key_Minus); }, 375},
    {"InToFiveSeconds", [](QWidget& w) { wheel(w, 30); }, LiveDiagram::kMinSpan},
    {"OutToTheWholeRun", [](QWidget& w) { wheel(w, -30); }, 1501},
};

INSTANTIATE_TEST_SUITE_P(LiveDiagram, Zooming, testing::ValuesIn(kZoomCases), test::caseName);

TEST_F(LiveDiagramTest, DragScrollsBackAndStaysThere)
{
    // The distance in ticks is worked out from the tick width before the drag; it still serves for
    // the second drag because the span stays at 300.
    const long long ticks = std::lround(200 / pixelsPerTick());
    ASSERT_GT(ticks, 20);
    drag(view, 500, 700);
    EXPECT_FALSE(view.followsEnd());
    EXPECT_EQ(view.lastShownTick(), 1500 - ticks);
    EXPECT_EQ(view.span(), 300);

    play("tick 50\n");
    EXPECT_EQ(view.lastShownTick(), 1500 - ticks) << "the run goes on out of sight";

    drag(view, 700, 600);
    // Counted from the already rounded position, since each drag is rounded to whole ticks by
    // itself. It goes back half as far as the first, so it stops short of the end and the view
    // does not follow.
    const long long last = 1500 - ticks + std::lround(100 / pixelsPerTick());
    EXPECT_EQ(view.lastShownTick(), last) << "dragged leftwards, later ticks";

    // Zooming keeps the last tick shown in place, not the end of the run, which is now at 1550.
    wheel(view, 1);
    EXPECT_EQ(view.span(), 240);
    EXPECT_EQ(view.lastShownTick(), last) << "zoomed about it";
}

// A tenth of the 300 ticks is 30, so one step left ends at 1470.
TEST_F(LiveDiagramTest, ArrowsScrollATenthHomeGoesToTheStart)
{
    key(view, Qt::Key_Left);
    EXPECT_FALSE(view.followsEnd());
    EXPECT_EQ(view.lastShownTick(), 1470);
    key(view, Qt::Key_Home);
    EXPECT_EQ(view.firstShownTick(), 0);
    EXPECT_EQ(view.lastShownTick(), 299);
    key(view, Qt::Key_Left);
    EXPECT_EQ(view.firstShownTick(), 0) << "nothing before the start";
}

// Every way back to the end of the run follows it again.
struct FollowCase {
    const char* name;
    std::function<void(QWidget&)> follow;
};

class FollowingAgain : public LiveDiagramTest, public testing::WithParamInterface<FollowCase> {};

TEST_P(FollowingAgain, FollowsTheEndOnceMore)
{
    key(view, Qt::Key_Left);
    // Moves the end to 1520 while the view stays at 1470, so a return to the old end at 1500 would
    // not pass.
    play("tick 20\n");
    ASSERT_FALSE(view.followsEnd());
    GetParam().follow(view);
    EXPECT_TRUE(view.followsEnd());
    EXPECT_EQ(view.lastShownTick(), 1520);
    // Five more ticks tell following from a single jump to the end.
    play("tick 5\n");
    EXPECT_EQ(view.lastShownTick(), 1525);
}

// Two steps right would reach 1530 and stop at the end, 1520; one would only get to 1500. The drag
// covers 700 pixels, well over the 50 ticks that are missing.
const FollowCase kFollowCases[] = {
    {"End", [](QWidget& w) { key(w, Qt::Key_End); }},
    {"DoubleClick", [](QWidget& w) { mouse(w, QEvent::MouseButtonDblClick, 500, Qt::LeftButton); }},
    {"RightToTheEnd", [](QWidget& w) { key(w, Qt::Key_Right), key(w, Qt::Key_Right); }},
    {"DragPastTheEnd", [](QWidget& w) { drag(w, 800, 100); }},
};

INSTANTIATE_TEST_SUITE_P(LiveDiagram, FollowingAgain, testing::ValuesIn(kFollowCases), test::caseName);

// Compares the labels only; neither action is triggered, so nothing is exported.
TEST_F(LiveDiagramTest, OffersTheExportsForTheMenus)
{
    EXPECT_EQ(view.exportSvgAction()->text().toStdString(), "Eksportuj wykres jako SVG…");
    EXPECT_EQ(view.exportPngAction()->text().toStdString(), "Eksportuj wykres jako PNG…");
}

struct TextScaleCase {
    const char* name;
    int fontPixels;
    int height;
    bool fills;  // the diagram's height fills the widget's, its text larger than the font
};

const TextScaleCase kTextScaleCases[] = {
    {"lowViewKeepsTheFont", 12, 400, false},
    {"largerFontInAViewOfTheDefaultSize", 20, 700, false},
    {"tallViewFillsItsHeight", 12, 1600, true},
};

class LiveDiagramText : public testing::TestWithParam<TextScaleCase> {};

// The diagram's text is never smaller than the widget's font: a low widget
// asks for the height of the whole diagram at that size, to be scrolled.
TEST_P(LiveDiagramText, IsAtLeastTheWidgetsFont)
{
    const TextScaleCase& c = GetParam();
    test::PlayedRun run;
    LiveDiagram view(run.recorder);
    QFont font = view.font();
    font.setPixelSize(c.fontPixels);
    view.setFont(font);
    view.resize(1000, c.height);
    const double atFont = c.fontPixels / diagram::diagramFontSize();
    EXPECT_DOUBLE_EQ(view.scale(), c.fills ? c.height / diagram::windowedDiagramHeight() : atFont);
    EXPECT_GE(view.scale() * diagram::diagramFontSize(), c.fontPixels);
    EXPECT_EQ(view.minimumSizeHint().height(), static_cast<int>(std::ceil(diagram::windowedDiagramHeight() * atFont)));
}

INSTANTIATE_TEST_SUITE_P(LiveDiagram, LiveDiagramText, testing::ValuesIn(kTextScaleCases), test::caseName);

}  // namespace
}  // namespace sekvar
