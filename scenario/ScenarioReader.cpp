#include "ScenarioReader.h"

#include "cli/Quote.h"
#include "cli/Words.h"
#include "controls/ControlNames.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace sekvar {

namespace {

ScenarioLine refused(std::string message) { return cli::Refusal{.message = std::move(message)}; }

// Decimal digits only, leading zeros allowed; no sign, no blanks.
ScenarioLine tickLine(std::string_view count)
{
    std::uint64_t n = 0;
    const char* end = count.data() + count.size();
    const auto [stop, error] = std::from_chars(count.data(), end, n);
    // The parse must use up the whole word: "12x" stops early, while "-1", "x" and a number beyond
    // 64 bits give an error.
    if (error != std::errc{} || stop != end || n < 1 || n > kMaxTickCount)
        return refused("bad tick count " + cli::quote(count) + ": expected a whole number from 1 to 1000000");
    return TickCommand{static_cast<long long>(n)};
}

// "start ready NAME" or "start state "LABEL" JSON"; `rest` is what follows "start".
ScenarioLine startLine(const std::vector<std::string_view>& w, std::string_view rest)
{
    constexpr std::string_view kUsage = "start takes \"ready NAME\" or \"state\", a quoted label and a state's JSON";
    if (w.size() == 3 && w[1] == "ready")
        return StartCommand{StartCommand::From::Ready, {}, std::string(w[2])};
    if (w.size() < 2 || w[1] != "state")
        return refused(std::string(kUsage));
    rest.remove_prefix(std::min(rest.size(), rest.find("state") + 5));
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t")));
    if (rest.empty() || rest.front() != '"')
        return refused(std::string(kUsage));
    std::string label;
    std::size_t at = 1;
    for (; at < rest.size() && rest[at] != '"'; ++at) {
        if (rest[at] == '\\' && at + 1 < rest.size() && (rest[at + 1] == '"' || rest[at + 1] == '\\'))
            ++at;
        label += rest[at];
    }
    if (at >= rest.size())
        return refused("start state: the label's closing quote is missing");
    std::string_view json = rest.substr(at + 1);
    json.remove_prefix(std::min(json.size(), json.find_first_not_of(" \t")));
    json = json.substr(0, json.find_last_not_of(" \t\r") + 1);
    if (json.empty() || json.front() != '{')
        return refused("start state: the state's JSON is missing after the label");
    return StartCommand{StartCommand::From::State, std::move(label), std::string(json)};
}

}  // namespace

bool isScenarioControl(std::string_view name) { return isClickableName(name); }

bool isScenarioAnswer(std::string_view text)
{
    if (text == "brak" || (text.size() == 2 && text[0] == 'W' && text[1] >= '1' && text[1] <= '5'))
        return true;
    // "0" passes but "0300" does not, so each number has one spelling as an answer.
    if (text.empty() || (text.size() > 1 && text[0] == '0'))
        return false;
    std::uint64_t n = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, n);
    return error == std::errc{} && stop == end && n <= static_cast<std::uint64_t>(kMaxAnswerMs);
}

ScenarioLine readScenarioLine(std::string_view line)
{
    const std::vector<std::string_view> w = cli::words(line);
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
    if (command == "start")
        return startLine(w, line.substr(line.find("start") + 5));
    return refused("unknown command " + cli::quote(command));
}

}  // namespace sekvar
