#include "ExerciseReading.h"

#include "automation/TickLength.h"
#include "cli/Quote.h"

#include <algorithm>

namespace sekvar::exercise_reading {

namespace {

constexpr long long kMostDelayMs = 10 * 1000;
constexpr int kMostFlickerCount = 100;

}  // namespace

// fault KIND Uk at TIME [for TIME [count N every TIME]]: the words' places are fixed by the kind.
void Reading::fault(const Words& w)
{
    struct Shape {
        std::string_view name;
        FaultKind kind;
        std::size_t words;
        std::string_view form;
    };
    static constexpr Shape kShapes[] = {
        {"loss", FaultKind::Loss, 6, "Uk at TIME"},
        {"return", FaultKind::Return, 6, "Uk at TIME"},
        {"dip", FaultKind::Dip, 9, "Uk at TIME for TIME"},
        {"flicker", FaultKind::Flicker, 14, "Uk at TIME for TIME count N every TIME"},
    };
    if (w.size() < 2)
        refuse("\"fault\" needs a kind: loss, return, dip or flicker");
    const auto shape =
        std::find_if(std::begin(kShapes), std::end(kShapes), [&](const Shape& s) { return s.name == w[1]; });
    if (shape == std::end(kShapes))
        refuse("unknown fault " + cli::quote(w[1]));
    const auto fixed = [&](std::size_t at, std::string_view word) { return at >= w.size() || w[at] == word; };
    if (w.size() != shape->words || !fixed(3, "at") || !fixed(6, "for") || !fixed(9, "count") || !fixed(11, "every"))
        refuse("\"fault " + std::string(shape->name) + "\" needs \"" + std::string(shape->form) + "\"");
    Fault fault{shape->kind, supply(w[2]), ticksOf(w[4], w[5])};
    if (w.size() > 6) {
        fault.durationMs = static_cast<int>(timeMs(w[7], w[8]));
        if (fault.durationMs == 0)
            refuse("a dip must last at least " + std::to_string(kTickMs)
                   + " ms: " + cli::quote(joined(std::span(w).subspan(6, 3))));
    }
    if (w.size() > 9) {
        const auto n = digits(w[10]);
        if (!n || *n < 1 || *n > kMostFlickerCount)
            refuse("bad count " + cli::quote(w[10]) + ": expected a whole number from 1 to 100");
        fault.count = static_cast<int>(*n);
        fault.periodMs = static_cast<int>(timeMs(w[12], w[13]));
        // The supply returns before the next dip, so that each dip is a loss and a return.
        if (fault.periodMs <= fault.durationMs)
            refuse("a flicker's period must be longer than its dip: " + cli::quote(joined(std::span(w).subspan(11, 3)))
                   + " is not longer than " + cli::quote(joined(std::span(w).subspan(6, 3))));
    }
    // What the line says is checked above; this only guards the fault's own rules.
    if (faultProblem(fault))
        refuse("the fault cannot be scheduled");
    m_exercise.faults.push_back(fault);
}

void Reading::goal(const Words& w)
{
    if (w.size() < 2)
        refuse("\"goal\" needs a condition or \"within TIME\"");
    const std::string_view kind = w[1];
    GoalCondition condition;
    condition.line = static_cast<int>(m_line);
    if (kind == "fed" || kind == "unfed") {
        if (w.size() != 3)
            refuse("\"goal " + std::string(kind) + "\" needs a section: 1, 2 or 3");
        condition.kind = kind == "fed" ? GoalCondition::Kind::Fed : GoalCondition::Kind::Unfed;
        condition.number = section(w[2]);
    } else if (kind == "breaker") {
        if (w.size() != 4 || (w[3] != "closed" && w[3] != "open"))
            refuse("\"goal breaker\" needs \"Wj closed\" or \"Wj open\"");
        condition.kind = GoalCondition::Kind::Breaker;
        condition.number = breaker(w[2]);
        condition.on = w[3] == "closed";
    } else if (kind == "mode") {
        if (w.size() != 3 || (w[2] != "auto" && w[2] != "manual"))
            refuse("\"goal mode\" needs \"auto\" or \"manual\"");
        condition.kind = GoalCondition::Kind::Mode;
        condition.on = w[2] == "auto";
    } else if (kind == "setting") {
        return goalSetting(w);
    } else if (kind == "within") {
        once(m_within, "goal within");
        if (w.size() != 4)
            refuse("\"goal within\" needs a time such as \"30 s\"");
        m_exercise.goalDeadline = ticksOf(w[2], w[3]);
        m_withinLine = m_line;
        m_withinText = joined(w);
        return;
    } else {
        refuse("unknown goal " + cli::quote(kind));
    }
    m_exercise.goal.push_back(condition);
}

// goal setting NAME VALUE: a delay with a TIME up to 10 s (kept in ms), an option with on or off (1 or 0).
void Reading::goalSetting(const Words& w)
{
    if (w.size() < 3)
        refuse("\"goal setting\" needs a setting and its value");
    const std::string name(w[2]);
    GoalCondition condition{GoalCondition::Kind::Setting, 0, false, name, 0, static_cast<int>(m_line)};
    if (isDelaySetting(name)) {
        if (w.size() != 5)
            refuse("\"goal setting " + name + "\" needs a time such as \"5 s\"");
        condition.value = timeMs(w[3], w[4]);
        if (condition.value > kMostDelayMs)
            refuse("a delay must be at most 10 s: " + cli::quote(joined(std::span(w).subspan(3))));
    } else if (isOptionSetting(name)) {
        if (w.size() != 4 || (w[3] != "on" && w[3] != "off"))
            refuse("\"goal setting " + name + "\" needs \"on\" or \"off\"");
        condition.value = w[3] == "on" ? 1 : 0;
    } else {
        refuse("unknown setting " + cli::quote(name));
    }
    m_exercise.goal.push_back(condition);
}

void Reading::limit(const Words& w)
{
    if (w.size() < 2)
        refuse("\"limit\" needs a kind: joined, unfed or hand");
    const std::string_view kind = w[1];
    Limit limit;
    limit.line = static_cast<int>(m_line);
    if (kind == "joined") {
        if (w.size() != 3)
            refuse("\"limit joined\" needs a cost: points or \"end\"");
        limit.kind = Limit::Kind::Joined;
    } else if (kind == "unfed") {
        if (w.size() != 6)
            refuse("\"limit unfed\" needs \"N TIME COST\"");
        limit.kind = Limit::Kind::Unfed;
        limit.number = section(w[2]);
        limit.ticks = ticksOf(w[3], w[4]);
    } else if (kind == "hand") {
        if (w.size() != 4)
            refuse("\"limit hand\" needs \"Wj COST\"");
        limit.kind = Limit::Kind::Hand;
        limit.number = breaker(w[2]);
    } else {
        refuse("unknown limit " + cli::quote(kind));
    }
    limit.penalty = cost(w.back());
    m_exercise.limits.push_back(limit);
}

void Reading::hint(const Words& w)
{
    if (w.size() < 3)
        refuse("\"hint\" needs points and a text");
    m_exercise.hints.push_back({points(w[1], "points"), restOf(w, 2)});
}

// predict at TIME breaker|rule POINTS, or predict at TIME ms TOLERANCE POINTS, the
// tolerance a TIME or a bare number of ms ("ms 100 20").
void Reading::predict(const Words& w)
{
    if (w.size() < 5 || w[1] != "at")
        refuse("\"predict\" needs \"at TIME\" and a question: breaker, rule or ms");
    Prediction prediction;
    prediction.line = static_cast<int>(m_line);
    const std::string_view ask = w[4];
    if (ask == "breaker" || ask == "rule") {
        if (w.size() != 6)
            refuse("\"predict at TIME " + std::string(ask) + "\" needs points");
        prediction.ask = ask == "breaker" ? Prediction::Ask::Breaker : Prediction::Ask::Rule;
    } else if (ask == "ms") {
        if (w.size() != 7 && w.size() != 8)
            refuse("\"predict at TIME ms\" needs a tolerance and points");
        prediction.ask = Prediction::Ask::Ms;
        prediction.toleranceMs = timeMs(w[5], w.size() == 8 ? w[6] : "ms");
    } else {
        refuse("unknown question " + cli::quote(ask) + ": expected breaker, rule or ms");
    }
    prediction.tick = ticksOf(w[2], w[3]);
    prediction.points = points(w.back(), "points");
    m_exercise.predictions.push_back(prediction);
    m_predictTexts.push_back(joined(std::span(w).first(4)));
}

}  // namespace sekvar::exercise_reading
