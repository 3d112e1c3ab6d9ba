#include "ExerciseReader.h"

#include "cli/Quote.h"
#include "session/ReadyStates.h"

#include "clock/TickPacer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <span>

namespace sekvar {

namespace {

constexpr long long kTickMs = 100;
constexpr long long kMostTimeMs = 24LL * 60 * 60 * 1000;
constexpr long long kMostDelayMs = 10 * 1000;
constexpr int kMostFlickerCount = 100;

// Why the line at hand is refused; caught where the line's number is known.
struct Refusal {
    std::string message;
};

[[noreturn]] void refuse(std::string message) { throw Refusal{std::move(message)}; }

using Words = std::vector<std::string_view>;

// The words of a line, split at ASCII white space, as the scenario language splits them.
Words words(std::string_view line)
{
    constexpr std::string_view blanks = " \t\n\v\f\r";
    Words result;
    for (std::size_t start = line.find_first_not_of(blanks); start != std::string_view::npos;) {
        const std::size_t end = std::min(line.find_first_of(blanks, start), line.size());
        result.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(blanks, end);
    }
    return result;
}

// The words from `w[first]` to the end of the line as written, blanks inside kept.
std::string restOf(const Words& w, std::size_t first)
{
    if (first >= w.size())
        return {};
    const std::string_view& last = w.back();
    return std::string(w[first].data(), last.data() + last.size());
}

std::string joined(std::span<const std::string_view> w)
{
    std::string result;
    for (const std::string_view word : w) {
        if (!result.empty())
            result += ' ';
        result += word;
    }
    return result;
}

// Decimal digits only, leading zeros allowed; nothing for anything else or a number too large.
std::optional<std::uint64_t> digits(std::string_view word)
{
    std::uint64_t n = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, n);
    if (word.empty() || word.front() == '+' || error != std::errc{} || stop != end)
        return std::nullopt;
    return n;
}

bool isDigits(std::string_view word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A score, a cost or a hint's points: 0 to 100.
int points(std::string_view word, std::string_view what)
{
    const auto n = digits(word);
    if (!n || *n > 100)
        refuse("bad " + std::string(what) + " " + cli::quote(word) + ": expected a whole number from 0 to 100");
    return static_cast<int>(*n);
}

// A TIME, "5 s" or "300 ms", in ms: a whole number of ticks, at most 24 h.
long long timeMs(std::string_view number, std::string_view unit)
{
    const std::string written = cli::quote(std::string(number) + " " + std::string(unit));
    if (!isDigits(number) || (unit != "s" && unit != "ms"))
        refuse("bad time " + written + ": expected a whole number and \"s\" or \"ms\"");
    const long long scale = unit == "s" ? 1000 : 1;
    const auto n = digits(number);
    if (!n || *n > static_cast<std::uint64_t>(kMostTimeMs / scale))
        refuse("a time must be at most 24 h: " + written);
    const long long ms = static_cast<long long>(*n) * scale;
    if (ms % kTickMs != 0)
        refuse("a time must be a multiple of 100 ms: " + written);
    return ms;
}

long long ticksOf(std::string_view number, std::string_view unit) { return timeMs(number, unit) / kTickMs; }

// "U1".."U3", "W1".."W5", "1".."3": the number in a name from a short list.
int numbered(std::string_view word, std::string_view prefix, int most, std::string_view what)
{
    if (word.size() == prefix.size() + 1 && word.starts_with(prefix)) {
        const int n = word.back() - '0';
        if (n >= 1 && n <= most)
            return n;
    }
    refuse("unknown " + std::string(what) + " " + cli::quote(word));
}

int supply(std::string_view word) { return numbered(word, "U", 3, "supply"); }
int breaker(std::string_view word) { return numbered(word, "W", 5, "breaker"); }
int section(std::string_view word) { return numbered(word, "", 3, "section"); }

Penalty cost(std::string_view word)
{
    if (word == "end")
        return {0, true};
    const auto n = digits(word);
    if (!n || *n > 100)
        refuse("bad cost " + cli::quote(word) + ": expected points from 0 to 100 or \"end\"");
    return {static_cast<int>(*n), false};
}

bool isDelaySetting(std::string_view name)
{
    return name == "loss-delay" || name == "return-delay" || name == "open-delay" || name == "close-delay";
}

bool isOptionSetting(std::string_view name)
{
    return name == "ups" || name == "return-blocking" || name == "internal-block";
}

// The exercise as its lines are read, and what the whole-file checks need of them.
class Reading {
public:
    // Reads one line's statement; a comment or a blank line says nothing.
    void line(std::string_view text, long long number);
    // The checks of the file as a whole; the exercise once they pass.
    Exercise finish();
    // The line a refusal is about: the one read last, or the one a check of the whole names (0: none).
    long long at() const { return m_line; }

private:
    using Statement = void (Reading::*)(const Words&);

    void once(bool& seen, std::string_view keyword);
    void version(const Words& w);
    void title(const Words& w);
    void instruction(const Words& w);
    void start(const Words& w);
    void time(const Words& w);
    void pass(const Words& w);
    void speed(const Words& w);
    void fault(const Words& w);
    void goal(const Words& w);
    void goalSetting(const Words& w);
    void limit(const Words& w);
    void hint(const Words& w);
    void predict(const Words& w);

    Exercise m_exercise;
    long long m_line = 0;
    bool m_version = false, m_title = false, m_start = false, m_time = false, m_pass = false, m_within = false;
    bool m_speed = false;
    bool m_instruction = false;
    long long m_withinLine = 0;
    std::string m_withinText;
    std::vector<std::string> m_predictTexts;  // "predict at 6 s", by prediction in file order
};

void Reading::line(std::string_view text, long long number)
{
    m_line = number;
    if (!cli::isUtf8(text))
        refuse("the line is not UTF-8");
    if (std::any_of(text.begin(), text.end(),
                    [](char c) { return (c >= 0 && c < 0x20 && c != '\t' && c != '\r') || c == 0x7f; }))
        refuse("the line holds a control character");
    const Words w = words(text);
    if (w.empty() || w[0].front() == '#')
        return;
    static constexpr std::pair<std::string_view, Statement> kStatements[] = {
        {"sekvar-exercise", &Reading::version},
        {"title", &Reading::title},
        {"instruction", &Reading::instruction},
        {"start", &Reading::start},
        {"time", &Reading::time},
        {"pass", &Reading::pass},
        {"speed", &Reading::speed},
        {"fault", &Reading::fault},
        {"goal", &Reading::goal},
        {"limit", &Reading::limit},
        {"hint", &Reading::hint},
        {"predict", &Reading::predict},
    };
    const auto found =
        std::find_if(std::begin(kStatements), std::end(kStatements), [&](const auto& s) { return s.first == w[0]; });
    if (!m_version && (found == std::end(kStatements) || found->first != "sekvar-exercise"))
        refuse("the first statement must be \"sekvar-exercise 1\"");
    if (found == std::end(kStatements))
        refuse("unknown statement " + cli::quote(w[0]));
    (this->*found->second)(w);
}

void Reading::once(bool& seen, std::string_view keyword)
{
    if (seen)
        refuse("a second \"" + std::string(keyword) + "\"");
    seen = true;
}

void Reading::version(const Words& w)
{
    once(m_version, "sekvar-exercise");
    if (w.size() != 2)
        refuse("\"sekvar-exercise\" needs its version, \"1\"");
    if (w[1] != "1")
        refuse("unsupported version " + cli::quote(w[1]));
}

void Reading::title(const Words& w)
{
    once(m_title, "title");
    m_exercise.title = restOf(w, 1);
    if (m_exercise.title.empty())
        refuse("\"title\" needs a text");
    // The title heads the saved session and names its start: it must keep those lines short.
    constexpr std::size_t kLongestTitle = 200;
    const auto characters = std::count_if(m_exercise.title.begin(), m_exercise.title.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    if (static_cast<std::size_t>(characters) > kLongestTitle)
        refuse("a title is longer than " + std::to_string(kLongestTitle) + " characters");
}

void Reading::instruction(const Words& w)
{
    const std::string line = restOf(w, 1);
    if (line.empty())
        refuse("\"instruction\" needs a text");
    m_exercise.instruction += (m_instruction ? "\n" : "") + line;
    m_instruction = true;
}

void Reading::start(const Words& w)
{
    once(m_start, "start");
    if (w.size() != 3 || (w[1] != "ready" && w[1] != "file"))
        refuse("\"start\" needs \"ready NAME\" or \"file PATH\"");
    const std::string name(w[2]);
    if (w[1] == "ready") {
        const auto states = readyStates();
        if (std::none_of(states.begin(), states.end(), [&](const ReadyState& s) { return s.file == name; }))
            refuse("unknown ready state " + cli::quote(name));
    }
    m_exercise.start = {w[1] == "ready" ? ExerciseStart::Kind::Ready : ExerciseStart::Kind::File, name,
                        static_cast<int>(m_line)};
}

void Reading::time(const Words& w)
{
    once(m_time, "time");
    if (w.size() != 3)
        refuse("\"time\" needs a time such as \"60 s\"");
    m_exercise.timeLimit = ticksOf(w[1], w[2]);
    if (m_exercise.timeLimit < 1)
        refuse("the time limit must be at least 100 ms: " + cli::quote(joined(std::span(w).subspan(1))));
}

void Reading::pass(const Words& w)
{
    once(m_pass, "pass");
    if (w.size() != 2)
        refuse("\"pass\" needs a score from 0 to 100");
    m_exercise.passScore = points(w[1], "score");
}

// "0.1, 0.25, 0.5, 1, 2, 5 or 10": the speeds the station offers, as they are written.
std::string speedChoices()
{
    std::string choices;
    for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
        char number[16];
        const auto written = std::to_chars(number, number + sizeof number, kSpeeds[i]);
        choices += (i == 0 ? "" : i + 1 < kSpeeds.size() ? ", " : " or ") + std::string(number, written.ptr);
    }
    return choices;
}

// speed X: the speed the exercise runs at, one the station offers.
void Reading::speed(const Words& w)
{
    once(m_speed, "speed");
    if (w.size() != 2)
        refuse("\"speed\" needs a speed: " + speedChoices());
    const std::optional<int> index = speedNamed(w[1]);
    if (!index)
        refuse("bad speed " + cli::quote(w[1]) + ": expected " + speedChoices());
    m_exercise.speed = *index;
}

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
            refuse("a dip must last at least 100 ms: " + cli::quote(joined(std::span(w).subspan(6, 3))));
    }
    if (w.size() > 9) {
        const auto n = digits(w[10]);
        if (!n || *n < 1 || *n > kMostFlickerCount)
            refuse("bad count " + cli::quote(w[10]) + ": expected a whole number from 1 to 100");
        fault.count = static_cast<int>(*n);
        fault.periodMs = static_cast<int>(timeMs(w[12], w[13]));
        // The supply returns before the next dip, so that each dip is a loss and a return.
        if (fault.periodMs <= fault.durationMs)
            refuse("a flicker's period must be longer than its dip: "
                   + cli::quote(joined(std::span(w).subspan(11, 3))) + " is not longer than "
                   + cli::quote(joined(std::span(w).subspan(6, 3))));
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

Exercise Reading::finish()
{
    m_line = 0;
    const std::pair<bool, std::string_view> needed[] = {
        {m_version, "sekvar-exercise"},
        {m_title, "title"},
        {m_instruction, "instruction"},
        {m_start, "start"},
        {m_time, "time"},
    };
    for (const auto& [seen, keyword] : needed) {
        if (!seen)
            refuse("no \"" + std::string(keyword) + "\" line");
    }
    m_line = m_withinLine;
    if (m_within && m_exercise.goal.empty())
        refuse("\"goal within\" without a goal condition");
    if (m_exercise.deadline() > m_exercise.timeLimit)
        refuse(cli::quote(m_withinText) + " is past the time limit");
    for (std::size_t i = 0; i < m_exercise.predictions.size(); ++i) {
        m_line = m_exercise.predictions[i].line;
        if (m_exercise.predictions[i].tick > m_exercise.timeLimit)
            refuse(cli::quote(m_predictTexts[i]) + " is past the time limit");
    }
    std::stable_sort(m_exercise.predictions.begin(), m_exercise.predictions.end(),
                     [](const Prediction& a, const Prediction& b) { return a.tick < b.tick; });
    return std::move(m_exercise);
}

}  // namespace

std::variant<Exercise, ExerciseError> readExercise(std::string_view text)
{
    Reading reading;
    try {
        long long number = 1;
        for (std::size_t start = 0; start < text.size(); ++number) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            reading.line(text.substr(start, end - start), number);
            start = end + 1;
        }
        return reading.finish();
    } catch (const Refusal& refusal) {
        return ExerciseError{reading.at(), refusal.message};
    }
}

}  // namespace sekvar
