#pragma once

#include "Refusal.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace sekvar::cli {

// The most a scenario or a session may hold, read from a file or from
// standard input, and the longest line of one. Far more than any run needs
// (a day's session of 3000 clicks is some 120 KiB, and the longest line, a
// start line with a whole state, about 1 KiB); they keep endless or binary
// input from growing the memory of the program that reads it.
inline constexpr std::size_t kLongestLine = 4096;
inline constexpr std::size_t kLargestScenario = std::size_t{64} << 20;

// "a line is longer than 4096 bytes"
std::string lineTooLongText();
// "the scenario is longer than 64 MiB", with `what` "scenario" or "session".
std::string scenarioTooLongText(std::string_view what);

// A regular file open for reading, closed when this is destroyed.
class InputFile {
public:
    // Opens `path` (symbolic links followed) if it names a regular file;
    // otherwise refuses it, unread, with the reason: the system's ("No such
    // file or directory") or "not a regular file" (a folder, a FIFO, a device). Never blocks: the
    // name is looked at before it is opened, so a FIFO or a device is never
    // opened at all, and the descriptor, opened non-blocking, is looked at
    // again in case something else took the name in between.
    static Result<InputFile> open(const std::string& path);

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    ~InputFile();

    int fd() const { return m_fd; }
    // The size when it was opened; a file that grows is read only as far as
    // its reader lets it.
    std::size_t size() const { return m_size; }

private:
    InputFile(int fd, std::size_t size);

    int m_fd = -1;
    std::size_t m_size = 0;
};

// Why a file was not read whole.
struct FileRefusal {
    enum class Kind {
        Unreadable,  // `reason` says why
        TooLarge,    // more than the reader takes
    } kind = Kind::Unreadable;
    std::string reason;
    bool operator==(const FileRefusal&) const = default;
};

// The whole text of the regular file at `path` (InputFile::open), if it holds
// at most `most` bytes. A file larger at its opening is refused unread; one
// that grows while it is read is read no further than one byte past `most`.
std::variant<std::string, FileRefusal> readRegularFile(const std::string& path, std::size_t most);

}  // namespace sekvar::cli
