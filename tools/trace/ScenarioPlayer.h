#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace sekvar {

class TForm1;

// Plays a scenario on the window, one command a line: "click NAME",
// "tick", "tick N" and "state". A line that is not a valid command is not
// played at all; play() then returns what was wrong with it.
//
// It clicks the control itself and plays a tick as the window's timer does,
// by Timer1Timer, so whoever listens to the window's events hears the run.
// With `printState` false the "state" command prints nothing.
class ScenarioPlayer {
public:
    ScenarioPlayer(TForm1& form, std::ostream& out, bool printState = true);

    // Plays one line; returns the error message if the line is not valid.
    std::optional<std::string> play(const std::string& line);

    long long ticks() const { return m_ticks; }

private:
    std::optional<std::string> click(const std::string& name);
    std::optional<std::string> tick(const std::string& count);

    TForm1& m_form;
    std::ostream& m_out;
    bool m_printState;
    long long m_ticks = 0;
};

}  // namespace sekvar
