#include "ExerciseMonitor.h"

#include "RunComparison.h"

#include "AnswerReason.h"
#include "ExerciseConditions.h"
#include "automation/Switchboard.h"
#include "automation/TickLength.h"
#include "automation/TransferRules.h"
#include "insight/NextSwitching.h"
#include "insight/SectionFeed.h"

#include <algorithm>
#include <charconv>

namespace sekvar {

namespace {

constexpr int kFullScore = 100;

// The number of a window button's object name: 14 for "Button14", 0 for any other control.
int buttonNumber(std::string_view control)
{
    constexpr std::string_view kPrefix = "Button";
    if (!control.starts_with(kPrefix))
        return 0;
    int number = 0;
    const std::string_view digits = control.substr(kPrefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

// The supply button as the window captions it: "Wył. U2".
std::string switchingCaption(const SupplySwitching& s) { return (s.on ? "Zał. " : "Wył. ") + supplyName(s.supply); }

// What a fault's switching does, as the review tells it: "zanik U2", "powrót U2".
std::string switchingText(const SupplySwitching& s) { return (s.on ? "powrót " : "zanik ") + supplyName(s.supply); }

// A number of ticks as a time: "10 s", "1500 ms".
std::string durationText(long long ticks)
{
    if (ticks % kTicksPerSecond == 0)
        return std::to_string(ticks / kTicksPerSecond) + " s";
    return std::to_string(ticks * kTickMs) + " ms";
}

std::string joinedText(const SimulatorState& s)
{
    std::vector<std::string> names;
    for (int k : joinedSupplies(s))
        names.push_back(supplyName(k));
    return "połączone " + listedInWords(names);
}

std::string questionText(const Prediction& question)
{
    switch (question.ask) {
    case Prediction::Ask::Breaker:
        return "który wyłącznik przełączy automat";
    case Prediction::Ask::Rule:
        return "która reguła zadziała";
    case Prediction::Ask::Ms:
        return "za ile ms automat przełączy wyłącznik";
    }
    return {};
}

}  // namespace

ExerciseMonitor::ExerciseMonitor(Exercise exercise, long long startTick, const SimulatorState& start)
    : m_exercise(std::move(exercise))
    , m_start(startTick)
    , m_state(start)
    , m_faultClicks(m_exercise.faults)
{
    std::stable_sort(m_exercise.predictions.begin(), m_exercise.predictions.end(),
                     [](const Prediction& a, const Prediction& b) { return a.tick < b.tick; });
    m_unfed.resize(m_exercise.limits.size());
    for (std::size_t i = 0; i < m_exercise.limits.size(); ++i) {
        const Limit& limit = m_exercise.limits[i];
        if (limit.kind == Limit::Kind::Unfed && unfed(m_state, limit.number))
            m_unfed[i].since = 0;
    }
    askQuestions();
}

int ExerciseMonitor::score() const
{
    int cost = 0;
    for (const ExerciseEntry& entry : m_entries)
        cost += entry.points;
    // Costs of 30 and 80 would leave -10, which is held at 0.
    return std::max(0, kFullScore - cost);
}

// ---- Questions and hints ----

const Prediction* ExerciseMonitor::question() const
{
    if (over() || m_askedAt != m_ticks || m_questionsDone >= m_exercise.predictions.size())
        return nullptr;
    const Prediction& next = m_exercise.predictions[m_questionsDone];
    return next.tick == m_ticks ? &next : nullptr;
}

// The questions of the present tick are asked once the tick and its faults
// have acted; their right answers are fixed then, from the state then.
void ExerciseMonitor::askQuestions()
{
    if (over() || m_askedAt == m_ticks || m_questionsDone >= m_exercise.predictions.size())
        return;
    if (m_exercise.predictions[m_questionsDone].tick != m_ticks || !m_faultClicks.allClickedNow())
        return;
    m_askedAt = m_ticks;
    m_askedIn = m_state;
}

std::string ExerciseMonitor::rightAnswer() const
{
    const Prediction* open = question();
    return open ? rightAnswerTo(*open) : std::string();
}

std::string ExerciseMonitor::rightAnswerTo(const Prediction& question) const
{
    const std::optional<NextSwitching> next = nextSwitching(m_askedIn);
    if (!next)
        return "brak";
    switch (question.ask) {
    case Prediction::Ask::Breaker:
        return breakerName(next->breaker);
    case Prediction::Ask::Rule:
        return std::to_string(next->rule);
    case Prediction::Ask::Ms:
        return std::to_string(next->ms());
    }
    return {};
}

bool ExerciseMonitor::isRight(const Prediction& question, std::string_view text) const
{
    return answerIsRight(question, text, rightAnswerTo(question));
}

std::optional<bool> ExerciseMonitor::answer(std::string_view text)
{
    const Prediction* open = question();
    if (!open)
        return std::nullopt;
    const bool right = isRight(*open, text);
    recordAnswer(*open, m_ticks, text, right);
    return right;
}

void ExerciseMonitor::recordAnswer(const Prediction& question, long long tick, std::string_view given, bool right)
{
    // No answer given is told as such: the run went on past the question.
    const std::string said = given.empty() ? "bez odpowiedzi" : "odpowiedź " + std::string(given);
    std::string text = "pytanie: " + questionText(question) + "; " + said + "; poprawna " + rightAnswerTo(question);
    if (question.ask == Prediction::Ask::Ms && question.toleranceMs > 0)
        text += " (±" + std::to_string(question.toleranceMs) + " ms)";
    add(ExerciseEntry::Kind::Answer, tick, std::move(text), right ? 0 : question.points, !right);
    if (!right)
        m_entries.back().why = answerReason(m_askedIn);
    m_answers.push_back({question, std::string(given), right, nextSwitching(m_askedIn)});
    ++m_questionsDone;
}

std::optional<std::string> ExerciseMonitor::takeHint()
{
    if (over() || m_hintsTaken >= m_exercise.hints.size())
        return std::nullopt;
    const Hint& hint = m_exercise.hints[m_hintsTaken++];
    add(ExerciseEntry::Kind::Hint, m_ticks, hint.text, hint.points);
    return hint.text;
}

// ---- The run ----

void ExerciseMonitor::clicked(const ClickEvent& event)
{
    if (over())
        return;
    const long long tick = event.tick - m_start;
    std::optional<std::size_t> action;
    if (!takeFaultClick(buttonNumber(event.control), tick)) {
        action = m_entries.size();
        add(ExerciseEntry::Kind::Action, tick, "klik \"" + std::string(event.caption) + "\"");
    }
    watchClick(event, action);
    if (!over())
        checkGoal(tick);
    askQuestions();
}

void ExerciseMonitor::ruleActed(const RuleActedEvent& event)
{
    if (over())
        return;
    const TransferRule& rule = TransferRules().at(static_cast<std::size_t>(event.rule - 1));
    add(ExerciseEntry::Kind::Switching, event.tick - m_start,
        switchingText({event.tick - m_start, event.rule, rule.target, rule.closes}));
}

void ExerciseMonitor::ticked(const TickEvent& event)
{
    if (over())
        return;
    m_ticks = event.tick - m_start;
    checkMissedFaults(m_ticks);
    closeUnansweredQuestions(m_ticks);
    if (endsPastTheDeadline(m_ticks))
        return;
    const SimulatorState before = m_state;
    m_state = event.after;
    if (!joinsSupplies(before.BreakerClosed) && joinsSupplies(m_state.BreakerClosed)) {
        for (const Limit& limit : m_exercise.limits) {
            if (limit.kind == Limit::Kind::Joined && !over())
                breach(limit, m_ticks, joinedText(m_state), std::nullopt);
        }
    }
    if (!over())
        followUnfed(m_ticks, true);
    if (!over())
        checkGoal(m_ticks);
    if (!over())
        checkEnd(m_ticks);
    askQuestions();
}

// A click on the supply button a fault's switching due now makes is the fault's.
bool ExerciseMonitor::takeFaultClick(int button, long long tick)
{
    const std::optional<SupplySwitching> taken = m_faultClicks.take(button);
    if (taken)
        add(ExerciseEntry::Kind::Fault, tick, switchingText(*taken));
    return taken.has_value();
}

void ExerciseMonitor::checkMissedFaults(long long tick)
{
    const std::optional<TimedSwitching> missed = m_faultClicks.reach(tick);
    if (m_sessionProblem || !missed)
        return;
    m_sessionProblem = "the session does not follow the exercise: \"" + switchingCaption(missed->switching)
                       + "\" (Button" + std::to_string(missed->switching.button()) + ") due at tick "
                       + std::to_string(missed->tick) + " was not clicked";
}

// A question the run has gone past unanswered counts as answered wrongly.
void ExerciseMonitor::closeUnansweredQuestions(long long tick)
{
    while (m_questionsDone < m_exercise.predictions.size() && m_exercise.predictions[m_questionsDone].tick < tick) {
        const Prediction& passed = m_exercise.predictions[m_questionsDone];
        // Only a question asked is open; any other was never reached.
        if (passed.tick == m_askedAt)
            recordAnswer(passed, passed.tick, "", false);
        else
            ++m_questionsDone;
    }
}

void ExerciseMonitor::watchClick(const ClickEvent& event, std::optional<std::size_t> action)
{
    const long long tick = event.tick - m_start;
    const SimulatorState before = m_state;
    m_state = event.after;
    const bool joins = !joinsSupplies(before.BreakerClosed) && joinsSupplies(m_state.BreakerClosed);
    for (const Limit& limit : m_exercise.limits) {
        // A breach of an earlier limit may have ended the exercise; the remaining limits are then
        // not charged.
        if (over())
            return;
        if (limit.kind == Limit::Kind::Joined && joins)
            breach(limit, tick, joinedText(m_state), action);
        // The kind is tested first, since the number of another kind of limit need not name a
        // breaker. Closing and opening both count.
        const bool switched = limit.kind == Limit::Kind::Hand
                              && before.BreakerClosed[limit.number] != m_state.BreakerClosed[limit.number];
        if (switched)
            breach(limit, tick, breakerName(limit.number) + " przełączony ręcznie", action);
    }
    if (!over())
        followUnfed(tick, false);
}

// Follows each watched section's stretch without supply, counted in ticks
// played without it: one begun by a click after tick t has lasted one tick
// after tick t + 1; one begun in tick t none yet after it.
void ExerciseMonitor::followUnfed(long long tick, bool byTick)
{
    for (std::size_t i = 0; i < m_exercise.limits.size() && !over(); ++i) {
        const Limit& limit = m_exercise.limits[i];
        if (limit.kind != Limit::Kind::Unfed)
            continue;
        UnfedStretch& stretch = m_unfed[i];
        if (!unfed(m_state, limit.number)) {
            // Supply is back. Clearing the breached mark too lets a later stretch be charged
            // again.
            stretch = {};
            continue;
        }
        if (!stretch.since)
            stretch.since = tick;
        // With a limit of 20 ticks, a stretch since tick 100 is charged at 121, not at 120, and
        // once however long it goes on.
        if (byTick && !stretch.breached && tick - *stretch.since > limit.ticks) {
            stretch.breached = true;
            breach(limit, tick,
                   "sekcja " + std::to_string(limit.number) + " bez zasilania dłużej niż " + durationText(limit.ticks),
                   std::nullopt);
        }
    }
}

void ExerciseMonitor::breach(const Limit& limit, long long tick, std::string text, std::optional<std::size_t> action)
{
    if (action)
        m_entries[*action].mistake = true;
    add(ExerciseEntry::Kind::Breach, tick, std::move(text), limit.penalty.points);
    // An ending breach fails the exercise whatever the score.
    if (limit.penalty.ends) {
        add(ExerciseEntry::Kind::End, tick, "przekroczony limit kończy ćwiczenie");
        end(Verdict::Failed);
    }
}

bool ExerciseMonitor::goalHolds() const
{
    return std::all_of(m_exercise.goal.begin(), m_exercise.goal.end(),
                       [this](const GoalCondition& c) { return conditionHolds(m_state, c); });
}

void ExerciseMonitor::checkGoal(long long tick)
{
    // The empty goal has to be turned away here: all_of is true for an empty list, which would end
    // the exercise at its first event. A goal met exactly at the deadline counts.
    if (m_exercise.goal.empty() || tick > m_exercise.deadline() || !goalHolds())
        return;
    m_goalReached = tick;
    add(ExerciseEntry::Kind::Goal, tick, "cel osiągnięty");
    // Reaching the goal is not enough to pass: with a pass score of 70, a run that has lost 40
    // points fails.
    end(score() >= m_exercise.passScore ? Verdict::Passed : Verdict::Failed);
}

void ExerciseMonitor::breakOff()
{
    if (over())
        return;
    add(ExerciseEntry::Kind::End, m_ticks, "ćwiczenie przerwane");
    end(Verdict::BrokenOff);
}

// The first tick past the goal's deadline ends the run failed before
// anything of it is judged: nothing after the end counts.
bool ExerciseMonitor::endsPastTheDeadline(long long tick)
{
    if (m_exercise.goal.empty() || tick <= m_exercise.deadline())
        return false;
    add(ExerciseEntry::Kind::End, tick, "cel nieosiągnięty w czasie");
    end(Verdict::Failed);
    return true;
}

// The time limit ends the run with its tick: what that tick did counts, nothing after it.
void ExerciseMonitor::checkEnd(long long tick)
{
    const bool hasGoal = !m_exercise.goal.empty();
    if (hasGoal && tick >= m_exercise.timeLimit) {
        add(ExerciseEntry::Kind::End, tick, "cel nieosiągnięty w czasie");
        end(Verdict::Failed);
    } else if (tick >= m_exercise.timeLimit) {
        add(ExerciseEntry::Kind::End, tick, "koniec czasu ćwiczenia");
        end(score() >= m_exercise.passScore ? Verdict::Passed : Verdict::Failed);
    }
}

void ExerciseMonitor::add(ExerciseEntry::Kind kind, long long tick, std::string text, int points, bool mistake)
{
    m_entries.push_back({kind, tick, std::move(text), points, mistake});
}

void ExerciseMonitor::end(Verdict verdict) { m_verdict = verdict; }

}  // namespace sekvar
