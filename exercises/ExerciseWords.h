#pragma once

#include "Exercise.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The words of an exercise's lines and the values they write: times, points,
// the names of supplies, breakers and sections, costs. Each refuses a word
// it cannot read with the message the exercise's error tells.
namespace sekvar::exercise_reading {

// Why the line at hand is refused; caught where the line's number is known.
struct Refusal {
    std::string message;
};

[[noreturn]] void refuse(std::string message);

// A line's words, as cli::words() splits them.
using Words = std::vector<std::string_view>;

// The words from `w[first]` to the end of the line as written, blanks inside kept.
std::string restOf(const Words& w, std::size_t first);

// The words with one blank between each two.
std::string joined(std::span<const std::string_view> w);

// Decimal digits only, leading zeros allowed; nothing for anything else or a number too large.
std::optional<std::uint64_t> digits(std::string_view word);

// A score, a cost or a hint's points: 0 to 100.
int points(std::string_view word, std::string_view what);

// A TIME, "5 s" or "300 ms", in ms: a whole number of ticks, at most 24 h.
long long timeMs(std::string_view number, std::string_view unit);

// A TIME as a count of ticks.
long long ticksOf(std::string_view number, std::string_view unit);

// "U1".."U3", "W1".."W5", "1".."3".
int supply(std::string_view word);
int breaker(std::string_view word);
int section(std::string_view word);

// A limit's cost: points from 0 to 100, or "end".
Penalty cost(std::string_view word);

bool isDelaySetting(std::string_view name);
bool isOptionSetting(std::string_view name);

}  // namespace sekvar::exercise_reading
