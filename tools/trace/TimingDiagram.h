#pragma once

#include "events/DiagramRecorder.h"

#include <string>
#include <vector>

namespace sekvar {

// The timing diagram of a run as an SVG document: a time axis in ticks and
// milliseconds; per supply the operator's switch, VoltageSeen and
// VoltageValid; per breaker a filled bar while it is closed; AutoMode and
// AutomatActive; the loss and return counters and the shared opening and
// closing counters as step lines against their thresholds (dashed); and at
// every switching by a rule a marker with the rule's number on the breaker's
// row. Black on white with grey fills, so that it prints in black and white.
//
// A long stretch in which nothing drawn changes is folded: a narrow band of
// fixed width across all rows, with a break sign on the axis and the time it
// hides in ticks and as a duration; the picture shows a few ticks on either
// side of it. A short run is drawn to scale throughout.
//
// `changes` are the samples as DiagramRecorder::changes() gives them, the
// first at tick 0; the run has `lastTick` ticks, the state at `lastTick` being
// drawn for one tick too.
std::string timingDiagramSvg(const std::vector<TimelineChange>& changes, long long lastTick,
                             const std::vector<RuleSwitching>& switchings);

// A number of ticks in Polish, its digits grouped: "1 takt", "52 takty", "99 999 980 taktów".
std::string tickCountInWords(long long ticks);

// The time that `ticks` ticks take, in the largest units that fit, the zero
// ones left out: "5,2 s", "1 h 5 s", "115 d 17 h 46 min 38 s".
std::string durationInWords(long long ticks);

}  // namespace sekvar
