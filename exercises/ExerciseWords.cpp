#include "ExerciseWords.h"

#include "automation/TickLength.h"
#include "cli/Quote.h"

#include <algorithm>
#include <charconv>

namespace sekvar::exercise_reading {

namespace {

constexpr long long kMostTimeMs = 24LL * 60 * 60 * 1000;

}  // namespace

[[noreturn]] void refuse(std::string message) { throw Refusal{std::move(message)}; }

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

std::optional<std::uint64_t> digits(std::string_view word)
{
    std::uint64_t n = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, n);
    if (word.empty() || word.front() == '+' || error != std::errc{} || stop != end)
        return std::nullopt;
    return n;
}

namespace {

bool isDigits(std::string_view word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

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

}  // namespace

int points(std::string_view word, std::string_view what)
{
    const auto n = digits(word);
    if (!n || *n > 100)
        refuse("bad " + std::string(what) + " " + cli::quote(word) + ": expected a whole number from 0 to 100");
    return static_cast<int>(*n);
}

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
        refuse("a time must be a multiple of " + std::to_string(kTickMs) + " ms: " + written);
    return ms;
}

long long ticksOf(std::string_view number, std::string_view unit) { return timeMs(number, unit) / kTickMs; }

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

}  // namespace sekvar::exercise_reading
