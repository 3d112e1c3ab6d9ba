#include "Quote.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace sekvar::cli {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t utf8Length(std::string_view text)
{
    // The text must not be empty, as its first byte is read at once.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80)
        return 1;
    // Leads C0 and C1 could only begin overlong two-byte forms, so the range starts at C2.
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2, code = lead & 0x1f;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3, code = lead & 0x0f;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4, code = lead & 0x07;
    else
        return 0;
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 130, then 8364, which is
        // U+20AC.
        code = code << 6 | (byte(i) & 0x3f);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return overlong || surrogate || code > 0x10ffff ? 0 : length;
}

std::string escapedByte(std::uint8_t byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    return text;
}

// How one character reads in a quote: itself, or its escape.
std::string shown(std::string_view character)
{
    const auto lead = static_cast<std::uint8_t>(character[0]);
    if (character.size() == 1) {
        if (lead < 0x20 || lead == 0x7f || lead >= 0x80)
            return escapedByte(lead);
        if (lead == '"' || lead == '\\')
            return std::string("\\") + character[0];
        return std::string(character);
    }
    // The C1 controls U+0080 to U+009F are encoded as C2 80 to C2 9F.
    if (lead == 0xc2 && static_cast<std::uint8_t>(character[1]) < 0xa0)
        return escapedByte(lead) + escapedByte(static_cast<std::uint8_t>(character[1]));
    return std::string(character);
}

// The bytes of the character at the start of `text`: a UTF-8 sequence, or
// one byte that starts none.
std::size_t characterLength(std::string_view text) { return std::max<std::size_t>(utf8Length(text), 1); }

// The byte offset after the first `count` characters of `text`, or its size
// when it has fewer.
std::size_t afterCharacters(std::string_view text, std::size_t count)
{
    std::size_t at = 0;
    for (; at < text.size() && count > 0; --count)
        at += characterLength(text.substr(at));
    return at;
}

std::size_t characters(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count)
        at += characterLength(text.substr(at));
    return count;
}

std::string escaped(std::string_view text)
{
    std::string result;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        length = characterLength(text.substr(at));
        result += shown(text.substr(at, length));
    }
    return result;
}

// What follows a quote that had to be cut: how long the whole input was.
std::string cutNote(std::string_view text) { return " (cut; " + std::to_string(text.size()) + " bytes in all)"; }

// The input's first `most` characters, escaped, between `marks`.
std::string head(std::string_view text, std::size_t most, std::string_view marks)
{
    const std::size_t end = afterCharacters(text, most);
    std::string result = std::string(marks) + escaped(text.substr(0, end)) + std::string(marks);
    return end < text.size() ? result + "..." + cutNote(text) : result;
}

}  // namespace

std::string quote(std::string_view text, std::size_t most) { return head(text, most, "\""); }

std::string bare(std::string_view text, std::size_t most) { return head(text, most, ""); }

std::string quotePath(std::string_view path, std::size_t most)
{
    const std::size_t count = characters(path);
    if (count <= most)
        return quote(path, most);
    const std::string_view tail = path.substr(afterCharacters(path, count - most));
    return "...\"" + escaped(tail) + "\"" + cutNote(path);
}

bool isUtf8(std::string_view text)
{
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        length = utf8Length(text.substr(at));
        if (length == 0)
            return false;
    }
    return true;
}

std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + '"';
}

std::string percentEncoded(std::string_view text, std::string_view kept)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_' || c == '~' || kept.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kDigits[byte >> 4];
            encoded += kDigits[byte & 0xf];
        }
    }
    return encoded;
}

}  // namespace sekvar::cli
