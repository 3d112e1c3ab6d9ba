#pragma once

#include "Scenario.h"

#include <iosfwd>
#include <string_view>

namespace sekvar {

// Writes a run back in the scenario language, so that a recorded run reads
// like a hand-written one: each click after a comment line with the
// control's caption,
//
//   # "Zał. U1"
//   click Button11
//
// and the ticks between two other commands as one "tick N" ("tick" for one;
// a stretch longer than kMaxTickCount in several lines). What it writes
// reads back to the same commands.
class ScenarioWriter {
public:
    explicit ScenarioWriter(std::ostream& out);

    // The state the run starts from; before any other command.
    void start(const StartCommand& start);
    // `control` is one that a scenario may click (isScenarioControl).
    void click(std::string_view control, std::string_view caption);
    void tick(long long count = 1);
    void state();
    // An exercise's lines: the next hint taken, an answer given (isScenarioAnswer).
    void hint();
    void answer(std::string_view text);
    // Writes the ticks held back since the last command; the end of a run needs it.
    void finish();

private:
    std::ostream& m_out;
    long long m_ticks = 0;  // played since the last command written
};

}  // namespace sekvar
