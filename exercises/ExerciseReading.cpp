#include "ExerciseReading.h"

#include "automation/TickLength.h"
#include "cli/Quote.h"
#include "cli/Words.h"
#include "session/ReadyStates.h"

#include "clock/TickPacer.h"

#include <algorithm>
#include <charconv>

namespace sekvar::exercise_reading {

void Reading::line(std::string_view text, long long number)
{
    m_line = number;
    if (!cli::isUtf8(text))
        refuse("the line is not UTF-8");
    if (std::any_of(text.begin(), text.end(),
                    [](char c) { return (c >= 0 && c < 0x20 && c != '\t' && c != '\r') || c == 0x7f; }))
        refuse("the line holds a control character");
    const Words w = cli::words(text);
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
        {"solution", &Reading::solution},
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
        refuse("the time limit must be at least " + std::to_string(kTickMs)
               + " ms: " + cli::quote(joined(std::span(w).subspan(1))));
}

void Reading::pass(const Words& w)
{
    once(m_pass, "pass");
    if (w.size() != 2)
        refuse("\"pass\" needs a score from 0 to 100");
    m_exercise.passScore = points(w[1], "score");
}

namespace {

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

}  // namespace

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

// solution PATH: the model solution's session; where it leads is checked
// when the exercise starts, as the start file's is.
void Reading::solution(const Words& w)
{
    once(m_solution, "solution");
    if (w.size() != 2)
        refuse("\"solution\" needs the path of a session, relative to the exercise's folder");
    m_exercise.solution = ExerciseSolution{std::string(w[1]), static_cast<int>(m_line)};
}

}  // namespace sekvar::exercise_reading
