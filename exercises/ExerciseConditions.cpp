#include "ExerciseConditions.h"

#include "insight/SectionFeed.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

namespace sekvar {

namespace {

bool settingHolds(const SimulatorState& s, const std::string& setting, long long value)
{
    if (setting == "loss-delay")
        return s.LossDelayMs == value;
    if (setting == "return-delay")
        return s.ReturnDelayMs == value;
    if (setting == "open-delay")
        return s.OpenDelayMs == value;
    if (setting == "close-delay")
        return s.CloseDelayMs == value;
    if (setting == "ups")
        return s.UpsSupply == (value != 0);
    if (setting == "return-blocking")
        return s.ReturnCyclesBlocked == (value != 0);
    if (setting == "internal-block")
        return s.InternalBlock == (value != 0);
    return false;
}

// The answer with the white space around it gone and its letters in lower case.
std::string normalized(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::optional<long long> wholeNumber(std::string_view text)
{
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

}  // namespace

bool unfed(const SimulatorState& s, int section) { return sectionFeed(s, section).supplies.empty(); }

bool conditionHolds(const SimulatorState& s, const GoalCondition& c)
{
    switch (c.kind) {
    case GoalCondition::Kind::Fed:
        return !unfed(s, c.number);
    case GoalCondition::Kind::Unfed:
        return unfed(s, c.number);
    case GoalCondition::Kind::Breaker:
        return s.BreakerClosed[c.number] == c.on;
    case GoalCondition::Kind::Mode:
        return s.AutoMode == c.on;
    case GoalCondition::Kind::Setting:
        return settingHolds(s, c.setting, c.value);
    }
    return false;
}

bool answerIsRight(const Prediction& question, std::string_view text, std::string_view rightAnswer)
{
    const std::string given = normalized(text);
    const std::string right = normalized(rightAnswer);
    if (given == right)
        return true;
    if (question.ask == Prediction::Ask::Breaker || right == "brak")
        return false;
    const std::optional<long long> number = wholeNumber(given);
    const long long expected = *wholeNumber(right);
    if (!number)
        return false;
    const long long tolerance = question.ask == Prediction::Ask::Ms ? question.toleranceMs : 0;
    return std::llabs(*number - expected) <= tolerance;
}

}  // namespace sekvar
