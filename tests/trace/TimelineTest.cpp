// The timeline and the timing diagram of sekvar-trace, heard from the real
// window's events: the rules named at the right ticks, their conditions in
// words, manual switchings refused while the automat is active, a window left
// exactly as it is without listeners, samples kept as their changes, and a
// diagram that parses back as XML with one marker per switching and long
// quiet stretches folded.

#include "automation/TransferRules.h"
#include "diagram/SvgPainter.h"
#include "diagram/TimeInWords.h"
#include "events/DiagramRecorder.h"
#include "events/RuleWords.h"
#include "events/TimelineWriter.h"
#include "tests/support/CaseName.h"
#include "tools/trace/ScenarioPlayer.h"
#include "tools/trace/TraceJson.h"
#include "window/TForm1.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace sekvar {
namespace {

// The window with the timeline and the diagram listening, played line by
// line as sekvar-trace --timeline --svg plays it.
class RecordedRun {
public:
    RecordedRun()
        : timeline(&out)
        , recorder(form.state())
        , player(form.simulation(), out, false)
        , heard{form.events().subscribe(timeline), form.events().subscribe(recorder)}
    {}

    void play(const std::string& script)
    {
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            const auto error = player.play(line);
            ASSERT_FALSE(error) << line << ": " << *error;
        }
    }

    TForm1 form;
    std::ostringstream out;
    TimelineWriter timeline;
    DiagramRecorder recorder;
    ScenarioPlayer player;
    std::array<EventStream::Subscription, 2> heard;

    // Every line of the timeline so far.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> lines;
        for (const TimelineEntry& entry : timeline.entries())
            lines.push_back(entry.line());
        return lines;
    }

    // The diagram of the run so far, as sekvar-trace --svg writes it.
    std::string svg() const
    {
        return diagram::timingDiagramSvg(
            diagram::describeTimingDiagram(recorder.changes(), recorder.ticks(), recorder.switchings()));
    }
};

// The keys for an opening delay of 300 ms and a closing delay of 200 ms
// (thresholds 3 and 2), loss and return delays left at 0 ms; with `ups`
// also UpsSupply on page 7. The page is back at 0 afterwards.
std::string settings(bool ups)
{
    std::string keys = "click BitBtn2\nclick BitBtn2\nclick BitBtn2\n"
                       "click BitBtn1\nclick BitBtn1\nclick BitBtn1\n"
                       "click BitBtn2\nclick BitBtn1\nclick BitBtn1\n";
    keys += "click BitBtn2\nclick BitBtn2\nclick BitBtn2\n";
    if (ups)
        keys += "click BitBtn1\n";
    keys += "click BitBtn2\n";
    return keys;
}

// "011" switches U1 off, U2 and U3 on.
std::string supplies(const std::string& on)
{
    std::string clicks;
    for (int k = 1; k <= kSupplies; ++k) {
        const int button = 9 + 2 * k + (on[static_cast<std::size_t>(k - 1)] == '1' ? 0 : 1);
        clicks += "click Button" + std::to_string(button) + "\n";
    }
    return clicks;
}

struct Switching {
    int tick;  // after tick n, the first tick at which the new voltages hold
    int rule;
};

struct Sequence {
    const char* name;
    bool ups;
    const char* before;  // supplies on while the automat settles
    const char* after;   // supplies on from tick n
    std::vector<Switching> expected;
};

using test::PrintTo;  // a case prints as its name

class TimelineOfSequence : public testing::TestWithParam<Sequence> {};

TEST_P(TimelineOfSequence, NamesTheRuleAtItsTick)
{
    const Sequence& c = GetParam();
    RecordedRun run;
    run.play(settings(c.ups));
    run.play(supplies(c.before));
    run.play("click Button18\ntick 30\n");
    const std::size_t settled = run.recorder.switchings().size();
    const long long clickedAt = run.recorder.ticks();
    run.play(supplies(c.after));
    run.play("tick 30\n");

    const long long n = clickedAt + 1;  // loss and return delays of 0 ms
    const std::vector<RuleSwitching> all = run.recorder.switchings();
    const std::vector<RuleSwitching> seen(all.begin() + static_cast<std::ptrdiff_t>(settled), all.end());
    ASSERT_EQ(seen.size(), c.expected.size());
    const std::vector<std::string> lines = run.lines();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Switching& e = c.expected[i];
        EXPECT_EQ(seen[i].rule, e.rule) << "switching " << i;
        EXPECT_EQ(seen[i].tick, n + e.tick) << "rule " << e.rule;
        const std::string line = timelineLine(n + e.tick, ruleInWords(e.rule));
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    // What the timeline printed is what it kept.
    std::string printed;
    for (const std::string& line : lines)
        printed += line + "\n";
    EXPECT_EQ(run.out.str(), printed);
}

INSTANTIATE_TEST_SUITE_P(
    TypicalSequences, TimelineOfSequence,
    testing::Values(
        // Put into operation: n is the first tick after the click on "Praca automatyczna".
        Sequence{"LossOfU1", false, "111", "011", {{2, 19}, {4, 15}}},
        Sequence{"ReturnOfU1", false, "011", "111", {{2, 33}, {4, 1}}},
        Sequence{"LossOfU2RulesTwentyFourAndTwentySixCounting", false, "111", "101", {{1, 24}, {3, 16}}},
        Sequence{"ReturnOfU2", false, "101", "111", {{2, 33}, {4, 6}}},
        Sequence{"LossOfU3", false, "111", "110", {{2, 29}, {4, 18}}},
        Sequence{"LossOfU1AndU2", false, "111", "001", {{2, 20}, {4, 25}, {6, 17}}},
        Sequence{"LossOfU2AndU3", false, "111", "100", {{2, 26}, {4, 16}, {4, 31}}},
        Sequence{"LossOfU1AndU3", false, "111", "010", {{2, 21}, {4, 15}, {4, 30}}},
        Sequence{"TotalLossWithUps", true, "111", "000", {{2, 23}, {4, 28}, {6, 32}}},
        Sequence{"ReturnOfAllAfterTotalLossWithUps", true, "000", "111", {{1, 1}, {2, 6}, {3, 12}}},
        Sequence{"TotalLossWithoutUps", false, "111", "000", {}},
        Sequence{"LossOfU2WhileU1Lost", false, "011", "001", {{2, 34}, {5, 25}, {7, 17}}}),
    test::caseName);

TEST(TimelineOfPuttingIntoOperation, ClosesTheIncomersOneAfterAnother)
{
    RecordedRun run;
    run.play(settings(false));
    run.play(supplies("111"));
    run.play("tick 2\nclick Button18\ntick 10\n");
    const long long n = 3;  // the first tick with AutomatActive true
    const std::vector<RuleSwitching>& seen = run.recorder.switchings();
    ASSERT_EQ(seen.size(), 3u);
    const int rules[] = {1, 6, 12};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[static_cast<std::size_t>(i)].rule, rules[i]);
        EXPECT_EQ(seen[static_cast<std::size_t>(i)].tick, n + 1 + i);
        EXPECT_EQ(seen[static_cast<std::size_t>(i)].breaker, i + 1);
        EXPECT_TRUE(seen[static_cast<std::size_t>(i)].closes);
    }
    const std::vector<std::string> lines = run.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), timelineLine(n, "automat aktywny")), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), timelineLine(2, "klik \"Praca automatyczna\" (Button18)")),
              lines.end());
}

TEST(RuleInWords, SaysTheConditionInPolish)
{
    const struct {
        int rule;
        const char* words;
    } cases[] = {
        {19, "reguła 19: otwarcie W1 - brak U1, U2 i U3 obecne, W4 i W5 otwarte"},
        {2, "reguła 2: zamknięcie W1 - brak U2 i U3, U1 obecne, W2, W3 i W5 otwarte"},
        {6, "reguła 6: zamknięcie W2 - U1 i U2 obecne, W1 zamknięty, W4 i W5 otwarte"},
        {23, "reguła 23: otwarcie W1 - brak U1, U2 i U3, zasilanie z UPS"},
        {33, "reguła 33: otwarcie W4 - U1 i U2 obecne"},
        {41, "reguła 41: otwarcie W5 - brak U2, U1 obecne, W4 zamknięty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ruleInWords(c.rule), c.words);
}

TEST(RuleInWords, NamesEveryTestedVoltageOnceAndTheTargetNever)
{
    for (int rule = 1; rule <= kTransferRuleCount; ++rule) {
        const std::string words = ruleInWords(rule);
        const TransferRule& r = TransferRules()[static_cast<std::size_t>(rule - 1)];
        const std::string condition = words.substr(words.find(" - "));
        for (int k = 1; k <= kSupplies; ++k) {
            const bool tested = (r.tested >> k & 1u) != 0;
            EXPECT_EQ(condition.find(supplyName(k)) != std::string::npos, tested) << words;
        }
        EXPECT_EQ(condition.find(breakerName(r.target)), std::string::npos) << words;
    }
}

TEST(TimelineOfManualClicks, RefusedWhileTheAutomatIsActiveAndDoneAfterwards)
{
    RecordedRun run;
    run.play(settings(false));
    run.play(supplies("111"));
    run.play("click Button18\ntick 10\n");
    ASSERT_TRUE(run.form.state().BreakerClosed[1]);
    // Back to manual operation: the automat stays active until the next tick.
    run.play("click Button17\nclick Button2\n");
    const long long t = run.recorder.ticks();
    EXPECT_EQ(run.lines().back(), timelineLine(t, "bez skutku: automat aktywny, W1 przełącza tylko automat"));
    EXPECT_TRUE(run.form.state().BreakerClosed[1]);
    run.play("tick\nclick Button2\n");
    const std::vector<std::string> lines = run.lines();
    EXPECT_EQ(lines.back(), timelineLine(t + 1, "W1 otwarty ręcznie"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), timelineLine(t + 1, "automat nieaktywny")), lines.end());
}

// Listening changes nothing: the window must end exactly as it does with
// nobody listening, state, controls and LCD.
TEST(TimelineListeners, LeaveTheWindowAsItIsWithoutThem)
{
    const std::string script = settings(true) + supplies("111") + "click Button18\ntick 8\n" + supplies("010")
                               + "tick 9\nclick BitBtn2\nclick BitBtn1\ntick 2\n" + supplies("000") + "tick 12\n"
                               + supplies("111") + "click Button17\ntick 3\nclick Button9\ntick\n";
    RecordedRun recorded;
    recorded.play(script);

    TForm1 plain;
    std::ostringstream out;
    ScenarioPlayer player(plain.simulation(), out);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        ASSERT_FALSE(player.play(line)) << line;

    EXPECT_EQ(traceJson(recorded.form.simulation(), recorded.recorder.ticks()),
              traceJson(plain.simulation(), player.ticks()));
    EXPECT_TRUE(out.str().empty());
}

// Plays the script one line at a time and takes the sample of the state
// after each line: the sample of every tick, as the diagram would draw it.
std::vector<TimelineSample> samplesOfEveryTick(RecordedRun& run, const std::string& script)
{
    std::vector<TimelineSample> samples{timelineSampleOf(run.form.state())};
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        run.play(line + "\n");
        samples.resize(static_cast<std::size_t>(run.recorder.ticks() + 1));
        samples.back() = timelineSampleOf(run.form.state());
    }
    return samples;
}

TEST(DiagramRecorder, KeepsTheSampleOfEveryTickAsItsChanges)
{
    // Clicks between ticks and in the same tick, and U1 off for longer than
    // the counters are kept.
    std::string script = settings(true) + supplies("111") + "click Button18\n";
    for (int i = 0; i < 8; ++i)
        script += "tick\n";
    script += supplies("011");
    for (int i = 0; i < kCounterCap + 20; ++i)
        script += "tick\n";
    script += supplies("110") + "tick\nclick Button17\ntick\n";
    RecordedRun run;
    const std::vector<TimelineSample> expected = samplesOfEveryTick(run, script);

    const std::vector<TimelineChange> changes = run.recorder.changes().all();
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front().tick, 0);
    for (std::size_t i = 1; i < changes.size(); ++i) {
        EXPECT_LT(changes[i - 1].tick, changes[i].tick) << "change " << i;
        EXPECT_NE(changes[i - 1].sample, changes[i].sample) << "change " << i << " changes nothing";
    }
    std::size_t next = 0;
    for (std::size_t t = 0; t < expected.size(); ++t) {
        while (next < changes.size() && changes[next].tick <= static_cast<long long>(t))
            ++next;
        ASSERT_EQ(changes[next - 1].sample, expected[t]) << "tick " << t;
    }
}

// A supply that stays off keeps counting; its samples stop changing once
// the count passes the cap, which lies above every scale the keypad's
// longest delays can make.
TEST(DiagramRecorder, LongQuietRunKeepsFewChangesEvenAtTheLongestDelays)
{
    RecordedRun run;
    // Each delay page, down from 0: the keypad's longest delay.
    run.play("click BitBtn2\nclick BitBtn3\nclick BitBtn2\nclick BitBtn3\nclick BitBtn2\nclick BitBtn3\n"
             "click BitBtn2\nclick BitBtn3\nclick BitBtn4\nclick BitBtn4\nclick BitBtn4\nclick BitBtn4\n");
    run.play(supplies("011") + "tick 100000\n");
    const SimulatorState& s = run.form.state();
    for (SimulatorState::Number threshold : {s.LossDelayTicks, s.ReturnDelayTicks, s.OpenDelayTicks, s.CloseDelayTicks})
        EXPECT_EQ(threshold, kLongestDelayTicks);
    ASSERT_EQ(s.LossTicks[1], 100000);

    const std::vector<TimelineChange> changes = run.recorder.changes().all();
    EXPECT_LE(changes.size(), static_cast<std::size_t>(kCounterCap) + 10);
    EXPECT_EQ(changes.back().sample.LossTicks[1], kCounterCap);
    EXPECT_EQ(changes.back().sample.ReturnTicks[2], kCounterCap);
}

// What a test reads back from a diagram.
struct DiagramReading {
    struct Fold {
        long long from, to, ticks;  // its data attributes
        double left, right;         // its band
        std::vector<std::string> texts;
    };

    std::string error;                               // empty if it parses as an SVG document
    std::vector<std::pair<int, long long>> markers;  // rule, tick; sorted
    std::vector<Fold> folds;
    std::vector<std::vector<double>> polylines;  // the x of each point
};

DiagramReading readDiagram(const std::string& svg)
{
    DiagramReading reading;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    bool root = false, inFold = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QStringLiteral("g"))
            inFold = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const bool svgRoot =
            xml.name() == QStringLiteral("svg") && xml.namespaceUri() == QStringLiteral("http://www.w3.org/2000/svg");
        if (!root && !svgRoot)
            reading.error = "the root is not an SVG element";
        root = true;
        const QXmlStreamAttributes a = xml.attributes();
        const QStringView name = xml.name();
        if (name == QStringLiteral("g") && a.value("class") == QStringLiteral("marker")) {
            reading.markers.emplace_back(a.value("data-rule").toInt(), a.value("data-tick").toLongLong());
        } else if (name == QStringLiteral("g") && a.value("class") == QStringLiteral("fold")) {
            inFold = true;
            reading.folds.push_back({a.value("data-from").toLongLong(),
                                     a.value("data-to").toLongLong(),
                                     a.value("data-ticks").toLongLong(),
                                     0,
                                     0,
                                     {}});
        } else if (inFold && name == QStringLiteral("rect")) {
            reading.folds.back().left = a.value("x").toDouble();
            reading.folds.back().right = a.value("x").toDouble() + a.value("width").toDouble();
        } else if (inFold && name == QStringLiteral("text")) {
            reading.folds.back().texts.push_back(xml.readElementText().toStdString());
        } else if (name == QStringLiteral("polyline")) {
            std::vector<double> xs;
            for (const QString& point : a.value("points").toString().split(' '))
                xs.push_back(point.section(',', 0, 0).toDouble());
            reading.polylines.push_back(xs);
        }
    }
    if (xml.hasError())
        reading.error = xml.errorString().toStdString() + " at line " + std::to_string(xml.lineNumber());
    std::sort(reading.markers.begin(), reading.markers.end());
    return reading;
}

std::vector<std::pair<int, long long>> markersOf(const std::vector<RuleSwitching>& switchings)
{
    std::vector<std::pair<int, long long>> markers;
    for (const RuleSwitching& s : switchings)
        markers.emplace_back(s.rule, s.tick);
    std::sort(markers.begin(), markers.end());
    return markers;
}

TEST(TimingDiagram, ParsesAsXmlWithOneMarkerPerSwitching)
{
    RecordedRun run;
    run.play(settings(true));
    run.play(supplies("111"));
    run.play("click Button18\ntick 8\n" + supplies("011") + "tick 8\n" + supplies("000") + "tick 10\n");
    const std::vector<RuleSwitching>& switchings = run.recorder.switchings();
    ASSERT_GE(switchings.size(), 6u);

    const DiagramReading diagram = readDiagram(run.svg());
    ASSERT_EQ(diagram.error, "");
    EXPECT_EQ(diagram.markers, markersOf(switchings));
    EXPECT_TRUE(diagram.folds.empty());
}

TEST(TimingDiagram, FoldsALongQuietStretchAndKeepsEveryMarker)
{
    RecordedRun run;
    run.play(settings(true) + supplies("111") + "click Button18\ntick 8\ntick 1000000\n");
    const long long resumed = run.recorder.ticks();  // U1 is switched off at this tick
    run.play(supplies("011") + "tick 8\n");
    const std::vector<RuleSwitching>& switchings = run.recorder.switchings();
    ASSERT_GE(switchings.size(), 5u);
    const long long settled = switchings[2].tick;  // the three incomers closed
    ASSERT_LT(settled, 8);

    const DiagramReading diagram = readDiagram(run.svg());
    ASSERT_EQ(diagram.error, "");
    EXPECT_EQ(diagram.markers, markersOf(switchings));
    ASSERT_EQ(diagram.folds.size(), 1u);
    const DiagramReading::Fold& fold = diagram.folds.front();
    // Inside the quiet stretch, with a few ticks of it left on either side:
    // the stretch starts at the last change drawn, not where the counts
    // stop changing unseen above their scale.
    EXPECT_GE(fold.from - settled, 3);
    EXPECT_LE(fold.from - settled, 10);
    EXPECT_GE(resumed - fold.to, 3);
    EXPECT_LE(resumed - fold.to, 10);
    EXPECT_EQ(fold.ticks, fold.to - fold.from);
    EXPECT_GT(fold.ticks, 1000000 - 20);
    const std::vector<std::string> words = {"+" + sekvar::diagram::tickCountInWords(fold.ticks),
                                            sekvar::diagram::durationInWords(fold.ticks)};
    EXPECT_EQ(fold.texts, words);
    // Nothing changes within the band: every line runs straight through it.
    EXPECT_LT(fold.left, fold.right);
    for (const std::vector<double>& xs : diagram.polylines) {
        for (double x : xs)
            EXPECT_FALSE(x > fold.left && x < fold.right) << "a line bends at " << x << " inside the fold";
    }
}

}  // namespace
}  // namespace sekvar
