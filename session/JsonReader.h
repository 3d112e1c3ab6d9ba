#pragma once

#include "cli/Refusal.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sekvar::json {

struct Value;

// A member of an object, in the order it was written.
struct Member {
    std::string name;
    std::unique_ptr<Value> value;
};

struct Null {};
// A number as written: only whole numbers are taken as numbers to use, so the
// text is kept and read by whoever knows the range it must fall in.
struct Number {
    std::string text;
};
using Array = std::vector<Value>;
using Object = std::vector<Member>;

// One JSON value. Strings are UTF-8; an object keeps its members in order and
// never holds one name twice (the reader refuses that).
struct Value {
    std::variant<Null, bool, Number, std::string, Array, Object> data;

    // "true or false", "a number", "a text", "an array", "an object" or "null".
    std::string_view kindName() const;
};

// The outcome of reading a JSON text: the value, or "line L, column C: PROBLEM".
using ReadResult = cli::Result<Value>;

// Reads a JSON text (RFC 8259) that must be UTF-8 and hold one value and
// nothing after it but white space. Strict: no comments, no trailing commas,
// no repeated names in an object, no control characters in strings, and
// nesting no deeper than kMaxDepth. Columns count characters from 1.
ReadResult read(std::string_view text);

constexpr int kMaxDepth = 32;

// A text as a JSON string, with its quotes: '"', '\' and control characters
// escaped, everything else (UTF-8 included) as it is.
std::string quoted(std::string_view text);

}  // namespace sekvar::json
