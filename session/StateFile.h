#pragma once

#include "automation/SettingPages.h"
#include "automation/SimulatorState.h"
#include "cli/Refusal.h"

#include <string>
#include <string_view>
#include <variant>

namespace sekvar {

// A state file: the whole SimulatorState and the tick it was taken at, as a
// small versioned JSON text:
//
//   {
//     "format": "sekvar-state",
//     "version": 1,
//     "tick": 120,
//     "state": {
//       "SupplyOn": [true, true, true],
//       ...
//       "CloseTicks": 0
//     }
//   }
//
// The state's fields go by their names in SimulatorState and in its order;
// U1..U3 and W1..W5 are arrays in their numbers' order.
inline constexpr std::string_view kStateFormat = "sekvar-state";
inline constexpr int kStateVersion = 1;

// A state and its tick, as a state file holds them.
struct SavedState {
    SimulatorState state;
    long long tick = 0;

    bool operator==(const SavedState&) const = default;
};

// The state file of `state` at `tick`: UTF-8, two spaces an indent, the
// fields always in the same order, ending with a newline.
std::string stateFileText(const SimulatorState& state, long long tick);

// The outcome of reading a state file: the state, or why the file was refused.
using StateFileResult = cli::Result<SavedState>;

// Reads a state file's text. Everything is checked: the JSON (a syntax error
// says "line L, column C: PROBLEM"), the format and version, every field
// present once, no field unknown, each of its type and within its range, and
// each value one a run can hold: the delays 0..10000 ms in steps of 100, the
// tick thresholds the tick derives from them, the page 0..7, the rules'
// shared counters 0..kLargestRuleCount, the supplies' counters not negative,
// the tick 0..kLargestTick, the setting texts those the keys write for the
// values (or empty, as before the first redraw), the status "" or "Blokada".
// A refusal names the field and the problem, input quoted by cli::quote:
//   field "LossDelayMs": 150 is not a multiple of 100
StateFileResult readStateFileText(std::string_view text);

// The most OpenTicks and CloseTicks hold after any tick: a rule acts, and its
// counter starts again at 0, once the counter reaches its threshold, which is
// at most 100 (a delay of 10 s).
inline constexpr SimulatorState::Number kLargestRuleCount = kLongestDelayTicks - 1;

// The last tick a state file may be taken at: more than any run plays (over
// 3000 years at 100 ms a tick), and small enough that nothing reckoned from a
// tick, its time in ms or the ticks a scenario plays on from it, can overflow.
inline constexpr long long kLargestTick = 1'000'000'000'000;

// Reads the state file at `path` (at most kLargestStateFile bytes). A file
// that cannot be read is refused with the reason; the message never names
// the path, which the caller puts before it.
StateFileResult readStateFile(const std::string& path);

inline constexpr std::size_t kLargestStateFile = 1 << 16;

}  // namespace sekvar
