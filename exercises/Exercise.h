#pragma once

// An exercise as its file describes it (docs/exercise-format.md): what the
// trainee is told, where the run starts, the faults that come, the goal, the
// limits watched, the hints and the moments to predict. Times are in ticks
// of the exercise, counted from its start (tick 0, the starting state).

#include "clock/TickPacer.h"
#include "session/FaultSchedule.h"

#include <optional>
#include <string>
#include <vector>

namespace sekvar {

// Where the exercise starts: a ready state by its file name
// (session/ReadyStates.h), or a state file, its path as the exercise gives
// it, relative to the exercise file's folder.
struct ExerciseStart {
    enum class Kind { Ready, File } kind = Kind::Ready;
    std::string name;
    int line = 0;  // where the file gives it
    bool operator==(const ExerciseStart&) const = default;
};

// The model solution: a session that does what the exercise asks, its path
// as the exercise gives it, relative to the exercise file's folder. The
// review compares the trainee's run with the run it plays.
struct ExerciseSolution {
    std::string path;
    int line = 0;  // where the file gives it
    bool operator==(const ExerciseSolution&) const = default;
};

// A condition on the state the goal asks for.
struct GoalCondition {
    enum class Kind {
        Fed,      // section `number` has a supply
        Unfed,    // section `number` has none
        Breaker,  // breaker W`number` is closed (`on`) or open
        Mode,     // automatic operation (`on`) or manual
        Setting,  // the setting `setting` has `value` (ms for delays, 0/1 for the options)
    } kind = Kind::Fed;
    int number = 0;
    bool on = false;
    std::string setting;  // loss-delay, return-delay, open-delay, close-delay, ups, return-blocking, internal-block
    long long value = 0;
    int line = 0;  // where the file gives it
    bool operator==(const GoalCondition&) const = default;
};

// What a breach of a limit costs: points, or the end of the exercise.
struct Penalty {
    int points = 0;
    bool ends = false;
    bool operator==(const Penalty&) const = default;
};

// A limit watched as the run goes.
struct Limit {
    enum class Kind {
        Joined,  // two supplies joined by closed breakers: each time they become joined
        Unfed,   // section `number` without supply for longer than `ticks`: once each stretch
        Hand,    // breaker W`number` switched by hand: each switching
    } kind = Kind::Joined;
    int number = 0;
    long long ticks = 0;
    Penalty penalty;
    int line = 0;
    bool operator==(const Limit&) const = default;
};

struct Hint {
    int points = 0;
    std::string text;
    bool operator==(const Hint&) const = default;
};

// A question asked at a moment: the run freezes at `tick` and the trainee
// says which breaker the automat will switch next, by which rule, or after
// how many ms (within `toleranceMs`). The answer is checked against the core
// run forward from the state then (insight/NextSwitching.h).
struct Prediction {
    enum class Ask { Breaker, Rule, Ms } ask = Ask::Breaker;
    long long tick = 0;
    long long toleranceMs = 0;
    int points = 0;
    int line = 0;
    bool operator==(const Prediction&) const = default;
};

struct Exercise {
    std::string title;
    std::string instruction;  // its lines joined by '\n'
    ExerciseStart start;
    long long timeLimit = 0;                // ticks: the exercise ends then
    int passScore = 60;                     // 0..100
    int speed = kNormalSpeed;               // an index into kSpeeds: the speed time runs at, ×1 unless given
    std::vector<Fault> faults;              // Fault::tick counts from the exercise's start
    std::vector<GoalCondition> goal;        // empty: no goal, the run lasts to the time limit
    std::optional<long long> goalDeadline;  // ticks; none: the time limit
    std::vector<Limit> limits;
    std::vector<Hint> hints;
    std::vector<Prediction> predictions;  // in order of their ticks, and of the file within a tick
    std::optional<ExerciseSolution> solution;
    bool operator==(const Exercise&) const = default;

    long long deadline() const { return goalDeadline.value_or(timeLimit); }
};

}  // namespace sekvar
