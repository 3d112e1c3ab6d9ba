#include "SittingText.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace sekvar {

namespace {

constexpr std::size_t kLongestWord = 40;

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
        lines.push_back("uczeń: " + oneLine(sitting.trainee));
    lines.push_back("ćwiczenie: " + oneLine(sitting.exerciseName) + " \"" + oneLine(sitting.exerciseTitle) + "\"");
    if (!sitting.startedAt.empty())
        lines.push_back("rozpoczęte: " + oneLine(sitting.startedAt));
    lines.push_back("program: sekvar-simulator " + oneLine(sitting.version));
    return lines;
}

}  // namespace sekvar
