#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace sekvar::cli {

// Opens /dev/null on whichever of descriptors 0, 1 and 2 is closed, so that
// no file the program opens later can take the place of a standard stream.
// Call it first thing in main.
void guardStandardDescriptors();

// Standard output or standard error as an ostream that remembers why a write
// failed, so the program can say so and end with a failure instead of
// reporting success. A write into a closed pipe ends the program as the
// platform ends any program then (SIGPIPE), quietly, even where SIGPIPE was
// set to be ignored.
class CheckedStream : public std::ostream {
public:
    explicit CheckedStream(int fd);
    ~CheckedStream() override;

    // Writes out what is buffered; false if this or an earlier write failed.
    bool flushed();
    // The errno of the first failed write, 0 if none failed.
    int error() const { return m_buffer.error; }

private:
    struct Buffer : std::streambuf {
        explicit Buffer(int fd);

        int fd;
        int error = 0;
        std::array<char, 1 << 16> bytes{};

        bool drain();
        int_type overflow(int_type c) override;
        int sync() override;
    };
    Buffer m_buffer;
};

// Standard input (or a file) read line by line (without the newline), with
// the reason a read failed kept. A directory or an unreadable input is a read
// error, not an empty input. Reading stops at a line longer than
// kLongestLine and at an input longer than kLargestScenario (InputFile.h),
// so it never holds more than its buffer and one line.
class LineReader {
public:
    explicit LineReader(int fd);

    // The next line, or nothing at the end of the input, on a read error or
    // where a limit stops the reading.
    bool next(std::string& line);
    // The errno of a failed read, 0 if the input ended normally.
    int error() const { return m_error; }
    // Which limit stopped the reading, as a message, with `what` naming the
    // input as a whole: "line 3: a line is longer than 4096 bytes", "the
    // session is longer than 64 MiB"; nothing if none did.
    std::optional<std::string> overLimit(std::string_view what) const;

private:
    enum class Over { Nothing, Line, Input };

    bool fill();

    int m_fd;
    int m_error = 0;
    Over m_over = Over::Nothing;
    bool m_ended = false;
    long long m_lines = 0;
    std::size_t m_read = 0;
    std::array<char, 1 << 16> m_bytes{};
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
};

// A private runtime folder for a program on the offscreen platform when the
// session has none (XDG_RUNTIME_DIR unset, as under root or in CI): the
// platform asks for one as it starts, and would otherwise warn and make a
// shared one of its own. Made on construction; remove() it as soon as the
// platform has started, so that not even a program killed later leaves it
// behind. The variable is left alone when it is set.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder() { remove(); }
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

    void remove();

private:
    std::optional<std::string> m_path;
};

}  // namespace sekvar::cli
