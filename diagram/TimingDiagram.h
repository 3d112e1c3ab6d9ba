#pragma once

#include "events/DiagramRecorder.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace sekvar::diagram {

// The timing diagram of a run, described for any painter: what is drawn and
// where, in diagram units (x to the right, y downwards, from the top left
// corner; the SVG painter writes them as they are, a window's painter
// scales them to its pixels). Black on white with greys, so that it prints
// in black and white.
//
// From the top: a title; a time axis in ticks and milliseconds; per supply
// the operator's switch, VoltageSeen and VoltageValid; per breaker a bar
// while it is closed and, at every switching by a rule, a mark with the
// rule's number; AutoMode and AutomatActive; the loss and return counters
// and the shared opening and closing counters as step lines against their
// thresholds (dashed); a legend. A long stretch in which nothing drawn
// changes is folded into a narrow band across all rows, with a break sign on
// the axis and the time it hides written beneath the rows.

struct Point {
    double x;
    double y;
};

// A grey from 0 (black) to 255 (white).
using Grey = int;
constexpr Grey kBlack = 0;
constexpr Grey kWhite = 255;

// A stroke: solid, or dashed with `dash` drawn and `gap` left.
struct Pen {
    Grey grey;
    double width;
    double dash = 0;
    double gap = 0;
};

struct Line {
    Point from;
    Point to;
    Pen pen;
};

struct Polyline {
    std::vector<Point> points;
    Pen pen;
};

struct Box {
    double x;
    double y;
    double width;
    double height;
    Grey fill;
    Pen pen;
};

enum class Anchor { Start, Middle, End };
enum class Weight { Normal, Bold };

// One line of text, UTF-8. `at` is on the baseline, where the text starts,
// has its middle or ends as `anchor` says; text written `upwards` is turned
// a quarter anticlockwise about `at`.
struct Label {
    Point at;
    std::string text;
    double size;
    Anchor anchor = Anchor::Start;
    Weight weight = Weight::Normal;
    bool upwards = false;
};

// A labelled tick: its number, its milliseconds and a grid line down through the rows.
struct AxisMark {
    long long tick;
    Label tickText;
    Label msText;
    Line grid;
};

struct Axis {
    Label tickCaption;  // "takt"
    Label msCaption;    // "czas [ms]"
    std::vector<AxisMark> marks;
};

// A folded stretch of ticks `from` to `to`: a band across the axis and all
// rows, a break sign of two strokes on the axis, and beneath the rows the
// ticks and the time it hides, written upwards.
struct Fold {
    long long from;
    long long to;
    Box band;
    std::array<Line, 2> breakSign;
    std::array<Label, 2> note;
};

// The rule that switched a breaker at a tick: a stem at the tick and the
// rule's number in a box, just above the breaker's row.
struct RuleMark {
    int rule;
    long long tick;
    Line stem;
    Box box;
    Label number;
};

// A true/false row: its line high for true, low for false.
struct LogicRow {
    Label name;
    Polyline level;
};

// A breaker's row: a bar while it is closed, and the marks of the rules that switched it.
struct BreakerRow {
    Label name;
    Line baseline;
    std::vector<Box> bars;
    std::vector<RuleMark> marks;
};

// A counter on a scale from 0 to the number at its top, against its threshold.
struct CounterRow {
    Label name;
    Label scaleTop;
    Line baseline;
    Polyline threshold;
    Polyline count;
};

using Row = std::variant<LogicRow, BreakerRow, CounterRow>;

// Laid over the diagram to point at the ticks `from` to `to`: where two runs
// differ or first part, a switching a trainee foresaw. `kind` and `about`
// name it in the SVG. Drawn behind the rows, or over them.
struct Highlight {
    std::string kind;   // "difference", "parting", "predicted"
    std::string about;  // what it is about: "W4", or empty
    long long from;
    long long to;
    bool behind = false;
    std::vector<Box> boxes = {};
    std::vector<Line> lines = {};
    std::vector<Label> labels = {};
};

struct TimingDiagram {
    double width;
    double height;
    double fontSize;  // of the text unless a label says otherwise
    Grey background;
    Label title;
    Axis axis;
    std::vector<Fold> folds;
    std::vector<Row> rows;
    std::vector<Label> legend;
    std::vector<Highlight> highlights;
};

// The diagram of a run from what DiagramRecorder kept: `changes` with the
// first at the run's start (tick 0, or that of the state it was loaded
// from), the run's `lastTick` (the state then is drawn for one tick too) and
// the rules' `switchings`. The axis starts at the run's start, every row at
// its value then, and the title counts the ticks played since.
TimingDiagram describeTimingDiagram(const std::vector<TimelineChange>& changes, long long lastTick,
                                    const std::vector<RuleSwitching>& switchings);
TimingDiagram describeTimingDiagram(const TimelineChanges& changes, long long lastTick,
                                    const std::vector<RuleSwitching>& switchings);

// A stretch of a run for a live view: the ticks `first` to `last`, each drawn
// for one tick as the whole run's are, unfolded across a diagram `width`
// units wide. It may reach past the run's last tick (the rows then end where
// the run does, the axis runs on).
struct DiagramWindow {
    long long first;
    long long last;
    double width;
};

// The diagram of the ticks in `window`: the same rows, marks, thresholds and
// legend as the whole run's, clipped to the window, with the counters'
// scales set by the thresholds it shows. `changes` are the run's as
// DiagramRecorder gives them (or only its first, which tells where the run
// starts, and those from the one in effect at the window's first tick on),
// `switchings` all the run's, in time order; those
// of the window are found by halving, so the cost grows with what the window
// shows, not with the run; its rows start no earlier than the run. Where a window holds more changes than it has
// room for, what falls within half a unit across is drawn as one stroke
// (a step line's highest and lowest level, bars run together) and of rule
// marks closer than two units only the first is drawn.
TimingDiagram describeTimingDiagram(const std::vector<TimelineChange>& changes, long long lastTick,
                                    const std::vector<RuleSwitching>& switchings, const DiagramWindow& window);
TimingDiagram describeTimingDiagram(const TimelineChanges& changes, long long lastTick,
                                    const std::vector<RuleSwitching>& switchings, const DiagramWindow& window);

// The units a tick is wide in the diagram of `window`.
double windowTickWidth(const DiagramWindow& window);

// The height of the diagram of any window (none is folded).
double windowedDiagramHeight();
// The size of the diagram's text, in its units, but for the labels that say otherwise.
double diagramFontSize();
// The height of a true/false row and of a breaker's row, in its units.
double logicRowHeight();

}  // namespace sekvar::diagram
