#pragma once

#include "Timeline.h"

#include <optional>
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
// samples[t] is the state from tick t on (see TimelineRecorder::samples()).
std::string timingDiagramSvg(const std::vector<TimelineSample>& samples, const std::vector<RuleSwitching>& switchings);

// Writes `content` to `path` through a temporary file in the same folder,
// renamed into place: either the whole new file is there or the old one is
// left as it was. Returns what went wrong, if anything.
std::optional<std::string> writeFileWhole(const std::string& path, const std::string& content);

}  // namespace sekvar
