#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sekvar::cli {

// Outside input as a message may show it: in double quotes, at most `most`
// characters, with control characters, invalid UTF-8, '"' and '\' escaped
// (`\x00`, `\"`, `\\`). A quote that had to be cut ends in "..." and says how
// long the whole input was, so a huge or binary token never floods a terminal.
// Every message that echoes input shows it through one of the three forms here.
std::string quote(std::string_view text, std::size_t most = 60);

// A token of input that is shown as it stands, not as a text: a number of a
// JSON file, say. Escaped and cut as by quote(), without the double quotes.
std::string bare(std::string_view text, std::size_t most = 60);

// A file's name, escaped as by quote(); a long one keeps its end, the file's
// own name, and starts with "..." where it was cut.
std::string quotePath(std::string_view path, std::size_t most = 60);

// A field of a CSV record (RFC 4180): as it stands, or in double quotes,
// each quote doubled, when it holds a comma, a quote, a CR or an LF.
std::string csvField(std::string_view text);

// `text` for a URL: every byte but the unreserved ones (letters, digits,
// "-._~") and those in `kept` percent-encoded, "%C5%BC".
std::string percentEncoded(std::string_view text, std::string_view kept = {});

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates).
bool isUtf8(std::string_view text);

}  // namespace sekvar::cli
