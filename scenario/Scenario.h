#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace sekvar {

// The scenario language, one command a line:
//
//   click NAME   a click on the control NAME (isScenarioControl)
//   tick         one expiry of the window's timer
//   tick N       N of them, N from 1 to kMaxTickCount in decimal digits
//   state        the state and look of the window, printed
//   hint         the trainee took the next hint of an exercise
//   answer TEXT  the trainee answered an exercise's open question: a breaker
//                W1..W5, a rule number, a time in whole ms from 0 to
//                kMaxAnswerMs, or "brak" when the automat will switch nothing
//   start ready NAME
//                the run starts from the ready state NAME (the name of its
//                file, "praca-normalna")
//   start state "LABEL" JSON
//                the run starts from this state: JSON is a state file's
//                whole text on one line, LABEL (in double quotes, with \"
//                and \\ for a quote and a backslash) what the log calls it
//
// A start line comes before the first click and tick, once; a scenario with
// none starts from the state the player has (the power-on state, or one
// given on the command line).
//
// The last two are an exercise's session's own: every player of the
// window's run (sekvar-trace, the station's replay) skips them, and only
// whoever grades the exercise hears them.
//
// Words are separated by ASCII white space. A blank line, or one whose first
// word starts with '#', is a comment and says nothing.

constexpr long long kMaxTickCount = 1000000;

// Why a start line is refused where it stands.
inline constexpr std::string_view kStartMisplaced = "start comes before the first click and tick, once";
constexpr long long kMaxAnswerMs = 1000000;

struct ClickCommand {
    std::string control;
    bool operator==(const ClickCommand&) const = default;
};

struct TickCommand {
    long long count;
    bool operator==(const TickCommand&) const = default;
};

struct StateCommand {
    bool operator==(const StateCommand&) const = default;
};

struct HintCommand {
    bool operator==(const HintCommand&) const = default;
};

struct AnswerCommand {
    std::string text;  // as written: "W4", "16", "300", "brak"
    bool operator==(const AnswerCommand&) const = default;
};

struct StartCommand {
    enum class From { Ready, State } from;
    std::string label;  // a state's, as the log calls it; empty for a ready state
    std::string text;   // the ready state's name, or the state file's text
    bool operator==(const StartCommand&) const = default;
};

using ScenarioCommand = std::variant<ClickCommand, TickCommand, StateCommand, HintCommand, AnswerCommand, StartCommand>;

// Whether `text` is an answer the language accepts: W1..W5, "brak", or a
// whole number from 0 to kMaxAnswerMs in decimal digits with no leading zero.
bool isScenarioAnswer(std::string_view text);

// The controls a scenario may click: the operator's buttons Button1..Button18,
// the front panel's keys BitBtn1..BitBtn4 and the toolbar's buttons
// SpeedButton1..SpeedButton4. Whether the control can be reached at the
// moment (it may be hidden) is the window's to say.
bool isScenarioControl(std::string_view name);

}  // namespace sekvar
