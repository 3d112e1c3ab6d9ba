#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace sekvar {

class TForm1;
class TimelineRecorder;

// Plays a scenario on the window, one command a line: "click NAME",
// "tick", "tick N" and "state". A line that is not a valid command is not
// played at all; play() then returns what was wrong with it.
//
// With a recorder, clicks are reported to it and the ticks are played through
// it (it passes every call on to the window); with `printState` false the
// "state" command prints nothing.
class ScenarioPlayer {
public:
    ScenarioPlayer(TForm1& form, std::ostream& out, TimelineRecorder* recorder = nullptr, bool printState = true);

    // Plays one line; returns the error message if the line is not valid.
    std::optional<std::string> play(const std::string& line);

    long long ticks() const { return m_ticks; }

private:
    std::optional<std::string> click(const std::string& name);
    std::optional<std::string> tick(const std::string& count);

    TForm1& m_form;
    std::ostream& m_out;
    TimelineRecorder* m_recorder;
    bool m_printState;
    long long m_ticks = 0;
};

}  // namespace sekvar
