#include "JsonReader.h"

#include "cli/Quote.h"

#include <cstdint>

namespace sekvar::json {

std::string_view Value::kindName() const
{
    // The numbers are the places of the alternatives in the variant `data`, so reordering those
    // means reordering these cases.
    switch (data.index()) {
    case 0:
        return "null";
    case 1:
        return "true or false";
    case 2:
        return "a number";
    case 3:
        return "a text";
    case 4:
        return "an array";
    default:
        return "an object";
    }
}

namespace {

// Thrown inside the reader only, to end it at the first problem.
struct SyntaxError {
    // A byte offset; the line and column are worked out from it only when an error is reported.
    std::size_t at;
    std::string problem;
};

// The length of the UTF-8 sequence starting at `at`, or 0 if it is not a
// well-formed one (overlong forms, surrogates and values past U+10FFFF included).
std::size_t utf8Length(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    std::uint32_t code = 0;
    // C0 and C1 are left out because they could only start overlong forms of ASCII, which is why
    // the overlong test below has no case for two bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before the loop so that a sequence cut off by the end of the text is never read past
    // it.
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC, the euro
        // sign.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // A code that would fit a shorter form is refused, as E0 80 AF, which decodes to 0x2F, a plain
    // '/'.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

// The reverse of the decoding above: 0x17C becomes C5 BC. It doesn't check for surrogates;
// escapedCode() has already paired or refused them.
void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A recursive descent over the text; `m_at` is the byte being read.
class Reader {
public:
    explicit Reader(std::string_view text)
        : m_text(text)
    {}

    Value document()
    {
        skipSpace();
        if (m_at == m_text.size())
            fail(m_text.empty() ? "the file is empty" : "no JSON value, only white space");
        Value value = this->value(0);
        skipSpace();
        if (m_at != m_text.size())
            fail("data after the end of the JSON value");
        return value;
    }

    // The refusal of `problem` at a byte offset, at its line and column,
    // counting UTF-8 characters.
    cli::Refusal refusal(std::size_t at, std::string problem) const
    {
        std::size_t line = 1;
        std::size_t column = 1;
        for (std::size_t i = 0; i < at && i < m_text.size();) {
            if (m_text[i] == '\n') {
                ++line;
                column = 1;
                ++i;
                continue;
            }
            ++column;
            const std::size_t length = utf8Length(m_text, i);
            i += length == 0 ? 1 : length;
        }
        return {.line = static_cast<long long>(line),
                .message = std::move(problem),
                .column = static_cast<long long>(column)};
    }

private:
    [[noreturn]] void fail(std::string problem) const { throw SyntaxError{m_at, std::move(problem)}; }

    bool atEnd() const { return m_at >= m_text.size(); }
    // The '\0' at the end matches nothing the callers look for, so they can compare without
    // testing for the end first.
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }

    void skipSpace()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_at;
    }

    void expect(char c, std::string_view what)
    {
        skipSpace();
        if (peek() != c)
            fail("expected " + std::string(what));
        ++m_at;
    }

    Value value(int depth)
    {
        skipSpace();
        if (atEnd())
            fail("the file ends where a value was expected");
        const char c = peek();
        if (c == '{' || c == '[') {
            // The outermost value has depth 0, so 32 nested arrays are read and the 33rd is
            // refused. This bounds the recursion, and with it the stack a text can use.
            if (depth >= kMaxDepth)
                fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
            return c == '{' ? Value{object(depth + 1)} : Value{array(depth + 1)};
        }
        if (c == '"')
            return Value{string()};
        if (c == '-' || (c >= '0' && c <= '9'))
            return Value{number()};
        // Only the letters are matched: "truex" gives true here, and the caller then fails at the
        // 'x' when it looks for a separator or the end.
        if (word("true"))
            return Value{true};
        if (word("false"))
            return Value{false};
        if (word("null"))
            return Value{Null{}};
        fail("expected a value");
    }

    bool word(std::string_view w)
    {
        // Near the end substr() gives a shorter piece, which simply doesn't compare equal.
        if (m_text.substr(m_at, w.size()) != w)
            return false;
        m_at += w.size();
        return true;
    }

    Object object(int depth)
    {
        ++m_at;  // '{'
        Object members;
        skipSpace();
        if (peek() == '}') {
            ++m_at;
            return members;
        }
        for (;;) {
            skipSpace();
            const std::size_t nameAt = m_at;
            if (peek() != '"')
                fail("expected a field name in double quotes");
            std::string name = string();
            for (const Member& member : members) {
                if (member.name == name) {
                    m_at = nameAt;
                    fail("field " + cli::quote(name) + " appears twice");
                }
            }
            expect(':', "':' after the field name");
            members.push_back({std::move(name), std::make_unique<Value>(value(depth))});
            skipSpace();
            if (peek() == ',') {
                ++m_at;
                continue;
            }
            expect('}', "',' or '}'");
            return members;
        }
    }

    Array array(int depth)
    {
        ++m_at;  // '['
        Array items;
        skipSpace();
        if (peek() == ']') {
            ++m_at;
            return items;
        }
        for (;;) {
            // An empty array has returned above, so a value must follow here; for "[1,]" value()
            // fails at the bracket.
            items.push_back(value(depth));
            skipSpace();
            if (peek() == ',') {
                ++m_at;
                continue;
            }
            expect(']', "',' or ']'");
            return items;
        }
    }

    Number number()
    {
        const std::size_t start = m_at;
        if (peek() == '-')
            ++m_at;
        const auto digits = [this] {
            const std::size_t from = m_at;
            while (peek() >= '0' && peek() <= '9')
                ++m_at;
            return m_at - from;
        };
        // A leading zero stands alone: in "01" the number ends after the 0, and the caller fails
        // at the 1.
        if (peek() == '0')
            ++m_at;
        else if (digits() == 0)
            fail("expected a digit");
        if (peek() == '.') {
            ++m_at;
            if (digits() == 0)
                fail("expected a digit after '.'");
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            if (peek() == '+' || peek() == '-')
                ++m_at;
            if (digits() == 0)
                fail("expected a digit in the exponent");
        }
        // The text is kept unconverted, so no digits are lost and no range is imposed here.
        return {std::string(m_text.substr(start, m_at - start))};
    }

    // Leaves the position after the fourth digit, or at the first character that isn't one when it
    // fails.
    std::uint32_t hex4()
    {
        std::uint32_t code = 0;
        for (int i = 0; i < 4; ++i, ++m_at) {
            const char c = peek();
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                fail("expected four hexadecimal digits after \\u");
        }
        return code;
    }

    std::uint32_t escapedCode()
    {
        const std::uint32_t code = hex4();
        if (code >= 0xDC00 && code <= 0xDFFF)
            fail("a low surrogate without its high one");
        if (code < 0xD800 || code > 0xDBFF)
            return code;
        // A high surrogate is only half a character, so the second escape must follow at once.
        if (m_text.substr(m_at, 2) != "\\u")
            fail("a high surrogate without its low one");
        m_at += 2;
        const std::uint32_t low = hex4();
        if (low < 0xDC00 || low > 0xDFFF)
            fail("a high surrogate without its low one");
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        return 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }

    std::string string()
    {
        ++m_at;  // '"'
        std::string out;
        for (;;) {
            if (atEnd())
                fail("the text is not closed with '\"'");
            const char c = peek();
            if (c == '"') {
                ++m_at;
                return out;
            }
            // This must come before the UTF-8 check, which accepts every byte below 0x80. Escaped
            // control characters are still allowed, as they arrive through the backslash branch.
            if (static_cast<unsigned char>(c) < 0x20)
                fail("a control character in a text");
            if (c != '\\') {
                const std::size_t length = utf8Length(m_text, m_at);
                if (length == 0)
                    fail("not UTF-8");
                out.append(m_text.substr(m_at, length));
                m_at += length;
                continue;
            }
            ++m_at;
            // If the text ends after the backslash, this is '\0' and falls to the default case,
            // which steps back before anything reads at the position.
            const char e = peek();
            ++m_at;
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u':
                appendUtf8(out, escapedCode());
                break;
            default:
                m_at -= 2;  // at the backslash
                fail("an unknown escape in a text");
            }
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

}  // namespace

ReadResult read(std::string_view text)
{
    Reader reader(text);
    try {
        return reader.document();
    } catch (const SyntaxError& error) {
        return reader.refusal(error.at, error.problem);
    }
}

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace sekvar::json
