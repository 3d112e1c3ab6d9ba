// The timing diagram of sekvar-trace, heard from the real window's events:
// samples kept as their changes, and a diagram that parses back as XML with
// one marker per switching and long quiet stretches folded.

#include "RecordedRun.h"

#include "diagram/TimeInWords.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace sekvar {
namespace {

using namespace trace_test;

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
