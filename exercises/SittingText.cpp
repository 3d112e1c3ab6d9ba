#include "SittingText.h"

#include "cli/Quote.h"
#include "cli/Words.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace sekvar {

namespace {

constexpr std::size_t kLongestWord = 40;

// The heading's lines, each "# " and one of these, then its value.
constexpr std::string_view kTraineeKey = "uczeń: ";
constexpr std::string_view kExerciseKey = "ćwiczenie: ";
constexpr std::string_view kFileKey = "plik ćwiczenia: ";
constexpr std::string_view kStartedKey = "rozpoczęte: ";
constexpr std::string_view kProgramKey = "program: sekvar-simulator ";
constexpr std::string_view kHashPrefix = "sha256:";

// The Polish letters, both cases, and the letter each folds to.
constexpr std::pair<std::string_view, char> kPolishLetters[] = {
    {"ą", 'a'}, {"ć", 'c'}, {"ę", 'e'}, {"ł", 'l'}, {"ń", 'n'}, {"ó", 'o'}, {"ś", 's'}, {"ź", 'z'}, {"ż", 'z'},
    {"Ą", 'a'}, {"Ć", 'c'}, {"Ę", 'e'}, {"Ł", 'l'}, {"Ń", 'n'}, {"Ó", 'o'}, {"Ś", 's'}, {"Ź", 'z'}, {"Ż", 'z'},
};

// The length of the UTF-8 sequence that starts with `lead`; 1 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xf0 && lead <= 0xf7)
        return 4;
    if (lead >= 0xe0)
        return lead <= 0xef ? 3 : 1;
    if (lead >= 0xc0)
        return 2;
    return 1;
}

// The letter or digit a character of `text` at `at` stands for in a file
// name, or 0 for a separator; `at` moves past the character.
char fileLetter(std::string_view text, std::size_t& at)
{
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
        ++at;
        if (c >= 'A' && c <= 'Z')
            return static_cast<char>(c - 'A' + 'a');
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? static_cast<char>(c) : 0;
    }
    const std::string_view character = text.substr(at, sequenceLength(c));
    at += character.size();
    const auto* polish = std::find_if(std::begin(kPolishLetters), std::end(kPolishLetters),
                                      [&](const auto& letter) { return letter.first == character; });
    return polish == std::end(kPolishLetters) ? 0 : polish->second;
}

// A line of the heading: a control character typed is a blank.
std::string oneLine(std::string_view text)
{
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return (c >= 0 && c < 0x20) || c == 0x7f; }, ' ');
    return line;
}

bool isDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number of the two digits at `at` of `text`, if they are digits and the number is within [low, high].
bool twoDigits(std::string_view text, std::size_t at, int low, int high)
{
    const std::string_view digits = text.substr(at, 2);
    if (digits.size() != 2 || !isDigits(digits))
        return false;
    const int number = (digits[0] - '0') * 10 + (digits[1] - '0');
    return number >= low && number <= high;
}

// "2027-01-03 10:15".
bool isDateAndTime(std::string_view text)
{
    return text.size() == 16 && isDigits(text.substr(0, 4)) && text[4] == '-' && twoDigits(text, 5, 1, 12)
           && text[7] == '-' && twoDigits(text, 8, 1, 31) && text[10] == ' ' && twoDigits(text, 11, 0, 23)
           && text[13] == ':' && twoDigits(text, 14, 0, 59);
}

// "+01:00", "-03:30": an offset from UTC, at most 14 hours either way.
bool isUtcOffset(std::string_view text)
{
    return text.size() == 6 && (text[0] == '+' || text[0] == '-') && twoDigits(text, 1, 0, 14) && text[3] == ':'
           && twoDigits(text, 4, 0, 59);
}

bool isHash(std::string_view text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Takes the value of one heading line into `sitting`, or says why it cannot.
std::optional<std::string> readHeadingLine(std::string_view line, Sitting& sitting, std::vector<std::string_view>& seen)
{
    for (const std::string_view key : {kTraineeKey, kExerciseKey, kFileKey, kStartedKey, kProgramKey}) {
        if (!line.starts_with(key))
            continue;
        const std::string_view name = key.substr(0, key.find(':'));
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            return "a second \"" + std::string(name) + "\" line in the heading";
        seen.push_back(key);
        const std::string_view value = line.substr(key.size());
        if (key == kTraineeKey) {
            sitting.trainee = value;
        } else if (key == kExerciseKey) {
            // NAME "TITLE": the name is all before the first blank and quote.
            const std::size_t quote = value.find(" \"");
            const bool titled = quote != std::string_view::npos && value.size() >= quote + 3 && value.back() == '"';
            sitting.exerciseName = value.substr(0, titled ? quote : value.size());
            if (titled)
                sitting.exerciseTitle = value.substr(quote + 2, value.size() - quote - 3);
            if (sitting.exerciseName.empty())
                return std::string("the heading's exercise has no name");
        } else if (key == kFileKey) {
            const std::size_t blank = value.rfind(' ');
            const std::string_view hash =
                blank == std::string_view::npos ? std::string_view() : value.substr(blank + 1);
            if (blank == 0 || !hash.starts_with(kHashPrefix) || !isHash(hash.substr(kHashPrefix.size())))
                return std::string("\"plik ćwiczenia\" takes a file name and sha256: with 64 hexadecimal digits");
            sitting.exerciseFile = {std::string(value.substr(0, blank)), std::string(hash.substr(kHashPrefix.size()))};
        } else if (key == kStartedKey) {
            const std::string_view when = value.substr(0, 16);
            const std::string_view offset = value.size() > 17 && value[16] == ' ' ? value.substr(17) : "";
            if (!isDateAndTime(when) || (value.size() != 16 && !isUtcOffset(offset)))
                return "\"rozpoczęte\" takes a date and time, YYYY-MM-DD HH:MM, and its offset from UTC, +HH:MM: "
                       + cli::quote(value);
            sitting.startedAt = when;
            sitting.utcOffset = offset;
        } else {
            sitting.version = value;
        }
        return std::nullopt;
    }
    return std::nullopt;  // another comment
}

}  // namespace

std::string fileWord(std::string_view text)
{
    std::string word;
    bool apart = false;  // a separator since the last letter
    for (std::size_t at = 0; at < text.size();) {
        const char letter = fileLetter(text, at);
        if (letter == 0) {
            apart = !word.empty();
            continue;
        }
        if (word.size() + (apart ? 2 : 1) > kLongestWord)
            break;
        if (apart)
            word += '-';
        word += letter;
        apart = false;
    }
    return word;
}

std::string fileStem(const Sitting& sitting)
{
    std::string when;
    for (const char c : sitting.startedAt) {
        if (c == ' ')
            when += '-';
        else if (c != ':')
            when += c;
    }
    std::string stem;
    for (const std::string& part : {fileWord(sitting.trainee), fileWord(sitting.exerciseName), fileWord(when)}) {
        if (part.empty())
            continue;
        if (!stem.empty())
            stem += '-';
        stem += part;
    }
    return stem;
}

std::vector<std::string> sessionHeading(const Sitting& sitting)
{
    std::vector<std::string> lines;
    if (!sitting.trainee.empty())
        lines.push_back(std::string(kTraineeKey) + oneLine(sitting.trainee));
    lines.push_back(std::string(kExerciseKey) + oneLine(sitting.exerciseName) + " \"" + oneLine(sitting.exerciseTitle)
                    + "\"");
    if (!sitting.exerciseFile.name.empty())
        lines.push_back(std::string(kFileKey) + oneLine(sitting.exerciseFile.name) + " " + std::string(kHashPrefix)
                        + oneLine(sitting.exerciseFile.sha256));
    if (!sitting.startedAt.empty())
        lines.push_back(std::string(kStartedKey) + oneLine(sitting.startedAt)
                        + (sitting.utcOffset.empty() ? "" : " " + oneLine(sitting.utcOffset)));
    lines.push_back(std::string(kProgramKey) + oneLine(sitting.version));
    return lines;
}

}  // namespace sekvar

namespace sekvar {

cli::Result<Sitting> readSessionHeading(std::string_view session)
{
    Sitting sitting;
    std::vector<std::string_view> seen;
    for (long long number = 1; !session.empty(); ++number) {
        const std::size_t end = session.find('\n');
        std::string_view line = session.substr(0, end);
        session = end == std::string_view::npos ? std::string_view() : session.substr(end + 1);
        const std::vector<std::string_view> words = cli::words(line);
        if (words.empty())
            continue;
        if (!words.front().starts_with('#'))
            break;  // the first command: the heading is over
        line.remove_prefix(line.find('#') + 1);
        if (line.starts_with(' '))
            line.remove_prefix(1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (const auto error = readHeadingLine(line, sitting, seen))
            return cli::Refusal{number, *error};
    }
    return sitting;
}

}  // namespace sekvar
