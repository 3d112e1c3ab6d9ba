// The window with the timeline and the diagram listening, for the tests of
// sekvar-trace's timeline and timing diagram, and the clicks of the settings
// and supplies their runs start with.

#pragma once

#include "diagram/SvgPainter.h"
#include "events/DiagramRecorder.h"
#include "events/TimelineWriter.h"
#include "playback/ScenarioPlayer.h"
#include "window/TForm1.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace sekvar::trace_test {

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
inline std::string settings(bool ups)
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
inline std::string supplies(const std::string& on)
{
    std::string clicks;
    for (int k = 1; k <= kSupplies; ++k) {
        const int button = 9 + 2 * k + (on[static_cast<std::size_t>(k - 1)] == '1' ? 0 : 1);
        clicks += "click Button" + std::to_string(button) + "\n";
    }
    return clicks;
}

}  // namespace sekvar::trace_test
