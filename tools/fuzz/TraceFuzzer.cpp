// Fuzz target: arbitrary bytes as a scenario for sekvar-trace, played on a
// fresh simulation line by line, exactly as the tool reads its standard input,
// until the first line it refuses, with everything the tool can make of it:
// the state lines, the timeline and, at the end, the timing diagram, all
// written into memory. Nothing may crash, hang or trip a sanitizer; refusing
// a line is a correct answer.

#include "diagram/SvgPainter.h"
#include "events/DiagramRecorder.h"
#include "events/TimelineWriter.h"
#include "playback/ScenarioPlayer.h"
#include "simulation/Simulation.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

// "tick 1000000" is a valid line; a few hundred of them are a long run, not a
// hang. One input plays at most this many ticks: the line that would take it
// further ends the input, so one long tick line cannot run past the fuzzer's
// timeout either.
constexpr long long kTickBudget = 100000;

// The ticks a line asks for when it is a tick line whose count reads as a
// number; 0 for any other line (the player judges it).
long long ticksAskedFor(const std::string& line)
{
    std::istringstream words(line);
    std::string command, count;
    if (!(words >> command) || command != "tick")
        return 0;
    if (!(words >> count))
        return 1;
    long long n = 0;
    std::from_chars(count.data(), count.data() + count.size(), n);
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    sekvar::Simulation simulation;
    std::ostringstream out;
    sekvar::TimelineWriter timeline(&out);
    sekvar::DiagramRecorder recorder(simulation.state());
    const auto timelineHeard = simulation.events().subscribe(timeline);
    const auto recorderHeard = simulation.events().subscribe(recorder);
    sekvar::ScenarioPlayer player(simulation, out);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(in, line);) {
        if (player.ticks() + ticksAskedFor(line) > kTickBudget || player.play(line))
            break;
    }
    sekvar::diagram::timingDiagramSvg(
        sekvar::diagram::describeTimingDiagram(recorder.changes(), recorder.ticks(), recorder.switchings()));
    return 0;
}
