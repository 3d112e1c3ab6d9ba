#include "TimeInWords.h"

#include "automation/TickLength.h"

namespace sekvar::diagram {

namespace {

// n with its digits in groups of three from five digits on, as Polish writes
// numbers: 5000, 12 345. (Appended piece by piece: GCC 12 warns falsely of
// overlapping copies in std::string's insert and operator+ here.)
std::string groupedDigits(long long n)
{
    const std::string digits = std::to_string(n);
    if (digits.size() < 5)
        return digits;
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ' ';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

std::string tickEnding(long long n)
{
    if (n == 1)
        return "";
    const long long tens = n % 100, units = n % 10;
    return units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? "y" : "ów";
}

std::string tickCountInWords(long long ticks)
{
    std::string words = groupedDigits(ticks);
    words += " takt";
    words += tickEnding(ticks);
    return words;
}

std::string durationInWords(long long ticks)
{
    const long long tenths = ticks % kTicksPerSecond, seconds = ticks / kTicksPerSecond;
    const struct {
        long long amount;
        const char* unit;
    } parts[] = {{seconds / 86400, " d"}, {seconds / 3600 % 24, " h"}, {seconds / 60 % 60, " min"}};
    std::string words;
    const auto append = [&](const std::string& amount, const char* unit) {
        if (!words.empty())
            words += ' ';
        words += amount;
        words += unit;
    };
    for (const auto& p : parts) {
        if (p.amount != 0)
            append(groupedDigits(p.amount), p.unit);
    }
    if (seconds % 60 != 0 || tenths != 0 || words.empty()) {
        std::string amount = std::to_string(seconds % 60);
        if (tenths != 0) {
            amount += ',';
            amount += std::to_string(tenths);
        }
        append(amount, " s");
    }
    return words;
}

}  // namespace sekvar::diagram
