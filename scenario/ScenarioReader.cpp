#include "ScenarioReader.h"

#include "cli/Quote.h"
#include "simulation/ControlNames.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace sekvar {

namespace {

// The words of a line, split at ASCII white space.
std::vector<std::string_view> words(std::string_view line)
{
    constexpr std::string_view blanks = " \t\n\v\f\r";
    std::vector<std::string_view> result;
    for (std::size_t start = line.find_first_not_of(blanks); start != std::string_view::npos;) {
        const std::size_t end = std::min(line.find_first_of(blanks, start), line.size());
        result.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(blanks, end);
    }
    return result;
}

ScenarioLine refused(std::string message) { return ScenarioError{std::move(message)}; }

// Decimal digits only, leading zeros allowed; no sign, no blanks.
ScenarioLine tickLine(std::string_view count)
{
    std::uint64_t n = 0;
    const char* end = count.data() + count.size();
    const auto [stop, error] = std::from_chars(count.data(), end, n);
    if (error != std::errc{} || stop != end || n < 1 || n > kMaxTickCount)
        return refused("bad tick count " + cli::quote(count) + ": expected a whole number from 1 to 1000000");
    return TickCommand{static_cast<long long>(n)};
}

}  // namespace

bool isScenarioControl(std::string_view name) { return isClickableName(name); }

bool isScenarioAnswer(std::string_view text)
{
    if (text == "brak" || (text.size() == 2 && text[0] == 'W' && text[1] >= '1' && text[1] <= '5'))
        return true;
    if (text.empty() || (text.size() > 1 && text[0] == '0'))
        return false;
    std::uint64_t n = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, n);
    return error == std::errc{} && stop == end && n <= static_cast<std::uint64_t>(kMaxAnswerMs);
}

ScenarioLine readScenarioLine(std::string_view line)
{
    const std::vector<std::string_view> w = words(line);
    if (w.empty() || w[0].front() == '#')
        return std::monostate{};
    const std::string_view command = w[0];
    if (command == "click") {
        if (w.size() != 2)
            return refused("click takes one control name");
        if (!isScenarioControl(w[1]))
            return refused("unknown control " + cli::quote(w[1]));
        return ClickCommand{std::string(w[1])};
    }
    if (command == "tick") {
        if (w.size() > 2)
            return refused("tick takes at most one count");
        return w.size() == 2 ? tickLine(w[1]) : TickCommand{1};
    }
    if (command == "state") {
        if (w.size() != 1)
            return refused("state takes no arguments");
        return StateCommand{};
    }
    if (command == "hint") {
        if (w.size() != 1)
            return refused("hint takes no arguments");
        return HintCommand{};
    }
    if (command == "answer") {
        if (w.size() != 2)
            return refused("answer takes one word");
        if (!isScenarioAnswer(w[1]))
            return refused("bad answer " + cli::quote(w[1])
                           + ": expected W1 to W5, a rule number, ms from 0 to 1000000 or \"brak\"");
        return AnswerCommand{std::string(w[1])};
    }
    return refused("unknown command " + cli::quote(command));
}

}  // namespace sekvar
