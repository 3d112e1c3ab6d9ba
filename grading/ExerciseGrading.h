#pragma once

// sekvar-trace --exercise: a trainee's session graded without a window. The
// exercise's state is loaded into a simulation, the session played on it
// line by line with the exercise monitor listening, and the monitor's review
// printed.

#include "cli/Refusal.h"
#include "events/DiagramRecorder.h"
#include "events/EventStream.h"
#include "exercises/Exercise.h"
#include "exercises/ExerciseMonitor.h"
#include "exercises/RunComparison.h"
#include "scenario/Scenario.h"
#include "session/StateFile.h"

#include <array>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

namespace sekvar {

namespace cli {
class Console;
}
class ScenarioPlayer;
class Simulation;

// An exercise ready to be played: what it asks, the state it starts in,
// and the run of its model solution, if it names one.
struct ExerciseToGrade {
    Exercise exercise;
    SavedState start;
    std::optional<ComparedRun> model = {};
};

// The built-in exercise of that name, or else the exercise file at that
// path, with its starting state read (a ready state built into the program,
// or a state file beside the exercise's) and its model solution played. Or
// why it cannot be had.
cli::Result<ExerciseToGrade> exerciseToGrade(const std::string& nameOrFile);

// The run of the model solution of `exercise` (which starts in `start`; its
// file `exerciseFile`, empty for a built-in), nothing when it names none:
// its session played as a trainee's is graded, then, from the exercise's
// end, the device left alone, the faults acting at their ticks, up to the
// time limit, so that it reaches as far as any trainee's run. Refused, with
// the exercise's line (solutionRefusal()), when the session cannot be read,
// does not follow the exercise, or does not pass it.
cli::Result<std::optional<ComparedRun>> modelRunOf(const Exercise& exercise, const SavedState& start,
                                                   const std::string& exerciseFile);

// A session played against an exercise, line by line, on a simulation of
// its own, the monitor and the timing diagram's recorder listening from the
// exercise's start.
class SessionGrading {
public:
    explicit SessionGrading(const ExerciseToGrade& exercise);
    ~SessionGrading();

    const ExerciseMonitor& monitor() const { return m_monitor; }
    const DiagramRecorder& recorder() const { return m_recorder; }

    // Plays a line of the session; why it is refused, if it is. A hint or
    // an answer goes to the monitor, anything else to the simulation.
    std::optional<std::string> play(std::string_view line);
    // Plays on alone, the faults acting at their ticks, until the exercise
    // is over; an open question left unanswered counts as no answer.
    std::optional<std::string> playToTheEnd();
    // Past the exercise's end, plays on with nobody judging, the device left
    // alone and the faults acting at their ticks, up to the exercise's tick `end`.
    void playOnAlone(long long end);

private:
    std::optional<std::string> checkStart(const StartCommand& start);

    std::unique_ptr<Simulation> m_simulation;
    std::ostringstream m_ignored;  // "state" prints nothing here
    std::unique_ptr<ScenarioPlayer> m_player;
    ExerciseMonitor m_monitor;
    DiagramRecorder m_recorder;
    SavedState m_start;
    std::array<EventStream::Subscription, 2> m_heard;  // the monitor's and the recorder's
    bool m_played = false;                             // a click, a tick or the start
};

// Plays the whole session `text` (lines ending in '\n') until the exercise
// is over, checks the rest, and plays on to the exercise's end, as
// gradeSession() does; or why the session is refused: "line 3: ...".
cli::Result<std::unique_ptr<SessionGrading>> gradedSession(const ExerciseToGrade& exercise, std::string_view text);

// The exercise's name in a review's heading: the built-in's own, or the
// file's name without its folder.
std::string exerciseNameOf(const std::string& nameOrFile);

// Plays the session on standard input (the scenario language, with "hint"
// and "answer TEXT") until the exercise is over, and reads the rest to its
// end, each line checked; at the end of the input plays on, its faults
// acting, until the exercise is over. Prints the review. Returns the
// exit status: 0 passed, 1 failed, 2 for a bad line or a session that does
// not follow the exercise. The review's heading names the exercise `name`.
int gradeSession(cli::Console& console, const ExerciseToGrade& exercise, const std::string& name);

}  // namespace sekvar
