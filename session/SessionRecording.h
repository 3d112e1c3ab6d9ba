#pragma once

#include "events/Events.h"
#include "scenario/Scenario.h"
#include "simulation/Input.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sekvar {

// The session as it is played, always on and in memory: every click with
// the tick it came after, as the input its control made, and how many ticks
// have been played. It keeps no state and nothing per tick, so it grows with
// the clicks, not with time. It is the run's one log of clicks: the
// backtrack plays them again from its saved states.
//
// Written out, the session is a scenario (scenario/Scenario.h) that plays the
// same run again from the same start, in sekvar-trace or in the window. In an
// exercise it also keeps the hints the trainee took and the answers given,
// in their places among the clicks, which the players skip and the grading
// hears.
class SessionRecording : public EventListener {
public:
    // A click as kept.
    struct Click {
        long long tick;  // ticks of the session played before it
        Input input;
    };

    // A hint taken or an answer given in an exercise, at the tick it came at.
    struct ExerciseInput {
        enum class Kind { Hint, Answer } kind;
        long long tick;            // ticks of the session played before it
        std::size_t clicksBefore;  // the clicks made before it, so that it keeps its place among them
        std::string answer;        // an answer's text: "W4", "16", "300", "brak"
    };

    // The session starts at tick `start` of the window's event stream, the
    // one it listens to.
    explicit SessionRecording(long long start = 0);

    // Forgets everything and starts again at tick `start` of the stream,
    // from the state `from` names: the ready state or the whole state put in
    // place there. A session with none starts from the power-on state.
    void restart(long long start, std::optional<StartCommand> from = std::nullopt);
    // Forgets the session after `tick` ticks of it: the clicks, hints and
    // answers after them (those made before that tick's successor stay) and
    // the ticks beyond.
    void truncate(long long tick);

    // The trainee took the next hint, or answered the open question with
    // `text` (isScenarioAnswer), now: after the ticks and clicks so far.
    void hint();
    void answer(std::string_view text);

    const std::vector<Click>& clicks() const { return m_clicks; }
    const std::vector<ExerciseInput>& exerciseInputs() const { return m_inputs; }
    // The ticks of the session played so far.
    long long ticks() const { return m_ticks; }
    // The tick of the window's event stream the session started at.
    long long start() const { return m_start; }
    // The start line of the state the session started from, if one was put in place.
    const std::optional<StartCommand>& startsFrom() const { return m_from; }

    // The session in the scenario language: a comment with what it holds,
    // the start line of the state it started from if one was put in place,
    // each click by its control's name after its caption as a comment, each
    // hint and answer as a "hint" or "answer TEXT" line in its place, the
    // ticks between as "tick N", the ticks after the last of them, and
    // "state" at the end so that sekvar-trace prints where the session ended.
    // The lines of `heading` (each without a line break) follow the first
    // comment, each a comment of its own.
    std::string scenario(const std::vector<std::string>& heading = {}) const;

    void clicked(const ClickEvent& event) override;
    void ruleActed(const RuleActedEvent&) override {}
    void ticked(const TickEvent& event) override { m_ticks = event.tick - m_start; }

private:
    long long m_start;
    std::optional<StartCommand> m_from;
    long long m_ticks = 0;
    std::vector<Click> m_clicks;
    std::vector<ExerciseInput> m_inputs;  // in the order they came
};

}  // namespace sekvar
