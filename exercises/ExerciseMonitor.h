#pragma once

#include "Exercise.h"
#include "FaultClicks.h"
#include "automation/SimulatorState.h"
#include "events/Events.h"
#include "insight/NextSwitching.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sekvar {

// Something the review tells of, at a tick of the exercise.
struct ExerciseEntry {
    enum class Kind {
        Action,     // a click of the trainee's, by its caption: "klik "Zał. W4""
        Fault,      // a supply switched by one of the exercise's faults
        Switching,  // a breaker switched by the automat: "automat: zamknięcie W4 (reguła 16)"
        Breach,     // a limit broken: "połączone U1 i U2"
        Hint,       // a hint taken: its text
        Answer,     // a question answered: what was asked, the answer and the right one
        Goal,       // the goal reached
        End,        // the exercise ended: at the time limit, past the deadline, by a breach, or broken off
    } kind = Kind::Action;
    long long tick = 0;
    std::string text;      // Polish
    int points = 0;        // the points it cost, 0 or more
    bool mistake = false;  // an action that broke a limit, or a wrong answer
    std::string why = {};  // of a wrong answer: why the right one is right (answerReason)
    bool operator==(const ExerciseEntry&) const = default;
};

// A question answered, or passed with no answer (`given` empty): what the
// trainee said and what the core foresaw from the state it was asked in.
struct GivenAnswer {
    Prediction question;
    std::string given;
    bool right = false;
    std::optional<NextSwitching> next;  // nothing: the automat would switch nothing
    bool operator==(const GivenAnswer&) const = default;
};

// BrokenOff: the instructor ended the exercise before it ended itself; it is
// neither passed nor failed, and its review tells the run up to then.
enum class Verdict { Running, Passed, Failed, BrokenOff };

// Watches a run of an exercise as the window's event stream tells it,
// from the exercise's start: the trainee's clicks, the faults acting, the
// automat's switchings, the limits, the goal, the hints taken and the questions answered. It scores
// as it goes (100, less what each breach, hint and wrong answer costs, not
// below 0) and ends the exercise when the goal is reached, the deadline or
// the time limit passes, or a breach ends it; from then on it hears nothing.
//
// It decides nothing of the run: whoever plays it (the station or
// sekvar-trace --exercise) makes the exercise's faults act at their ticks as
// clicks on the supply buttons, and stops time at a question's tick until
// every question asked then is answered.
class ExerciseMonitor : public EventListener {
public:
    // The exercise starts at tick `startTick` of the event stream, in `start`.
    ExerciseMonitor(Exercise exercise, long long startTick, const SimulatorState& start);

    const Exercise& exercise() const { return m_exercise; }
    // The tick of the event stream the exercise started at: its tick 0.
    long long startTick() const { return m_start; }
    // Ticks of the exercise played so far.
    long long ticks() const { return m_ticks; }
    bool over() const { return m_verdict != Verdict::Running; }
    Verdict verdict() const { return m_verdict; }
    int score() const;
    // Everything so far, in the order it came.
    const std::vector<ExerciseEntry>& entries() const { return m_entries; }
    // Every question answered or passed, in the order they were asked.
    const std::vector<GivenAnswer>& answers() const { return m_answers; }
    // The tick the goal was reached at, if it was.
    std::optional<long long> goalReached() const { return m_goalReached; }

    // The question to be answered now, or null. A question is asked at its
    // tick once the tick has been played and every fault's switching due
    // then has been clicked; it stays open until it is answered or the run
    // goes on past it. While one is open the run stands still and the
    // device takes no input: whoever plays the run refuses clicks then.
    const Prediction* question() const;
    // Answers question(): a breaker "W4", a rule "16", a time in ms "300",
    // or "brak" when the automat will switch nothing. Returns whether it was
    // right; wrong costs the question's points. Nothing when no question is open.
    std::optional<bool> answer(std::string_view text);
    // The right answer to question(), fixed when it was asked: what the core
    // run forward from the state then gives ("W4", "16", "300", "brak").
    std::string rightAnswer() const;

    // Takes the next hint, costing its points: its text, or nothing when every hint was taken.
    std::optional<std::string> takeHint();
    std::size_t hintsTaken() const { return m_hintsTaken; }

    // Ends the exercise under way now, broken off, with the score so far.
    void breakOff();

    // The session does not follow the exercise: a fault's switching due at a
    // tick was not clicked then (only a replayed session can miss one).
    const std::optional<std::string>& sessionProblem() const { return m_sessionProblem; }
    // The switchings of the exercise's faults due at the present tick that
    // have not been clicked yet, in their order: whoever plays the run
    // clicks them before the next tick.
    std::vector<SupplySwitching> faultsDueNow() const { return m_faultClicks.dueNow(); }

    void clicked(const ClickEvent& event) override;
    void ruleActed(const RuleActedEvent& event) override;
    void ticked(const TickEvent& event) override;

private:
    // Where a section watched by an Unfed limit has been without supply since
    // (exercise tick), and whether this stretch has been charged already.
    struct UnfedStretch {
        std::optional<long long> since;
        bool breached = false;
    };

    bool takeFaultClick(int button, long long tick);
    void askQuestions();
    void checkMissedFaults(long long tick);
    void closeUnansweredQuestions(long long tick);
    void watchClick(const ClickEvent& event, std::optional<std::size_t> action);
    void followUnfed(long long tick, bool byTick);
    void breach(const Limit& limit, long long tick, std::string text, std::optional<std::size_t> action);
    bool goalHolds() const;
    void checkGoal(long long tick);
    bool endsPastTheDeadline(long long tick);
    void checkEnd(long long tick);
    void add(ExerciseEntry::Kind kind, long long tick, std::string text, int points = 0, bool mistake = false);
    void end(Verdict verdict);
    void recordAnswer(const Prediction& question, long long tick, std::string_view given, bool right);
    std::string rightAnswerTo(const Prediction& question) const;
    bool isRight(const Prediction& question, std::string_view text) const;

    Exercise m_exercise;
    long long m_start;
    long long m_ticks = 0;
    SimulatorState m_state;
    Verdict m_verdict = Verdict::Running;
    std::optional<long long> m_goalReached;
    std::vector<ExerciseEntry> m_entries;
    std::vector<GivenAnswer> m_answers;
    std::size_t m_hintsTaken = 0;
    std::optional<std::string> m_sessionProblem;
    FaultClicks m_faultClicks;
    std::vector<UnfedStretch> m_unfed;  // one per limit, used by the Unfed ones
    std::size_t m_questionsDone = 0;    // predictions answered or passed, in order
    // The state the questions open now were asked in, and the tick they were asked at.
    SimulatorState m_askedIn;
    std::optional<long long> m_askedAt;
};

}  // namespace sekvar
