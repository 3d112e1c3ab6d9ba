// Outside input read within bounds: a file is read whole only if it is a
// regular file of at most the size asked for, and a FIFO or a device is
// refused without being waited on; lines are read up to the longest line
// and the largest scenario, whatever the input holds after them.

#include "cli/InputFile.h"
#include "cli/Streams.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include <fcntl.h>
#include <unistd.h>

namespace sekvar::cli {

void PrintTo(const FileRefusal& refusal, std::ostream* out)
{
    *out << (refusal.kind == FileRefusal::Kind::TooLarge ? "too large" : "unreadable: " + refusal.reason);
}

namespace {

using test::PrintTo;
using test::ScratchFolder;

// ---- A file read whole ----

constexpr std::size_t kMost = 16;
const std::string kFull(kMost, 'a');
const FileRefusal kNotRegular{FileRefusal::Kind::Unreadable, "not a regular file"};
const FileRefusal kTooLarge{FileRefusal::Kind::TooLarge, ""};

struct FileCase {
    const char* name;
    std::function<std::string(const ScratchFolder&)> path;  // made in the folder, or one of the system's
    std::variant<std::string, FileRefusal> read;
};

class ReadingAFile : public testing::TestWithParam<FileCase> {
protected:
    ScratchFolder folder;
};

// A reader that waited on a FIFO or read /dev/zero to its end would not come back.
TEST_P(ReadingAFile, TakesOnlyARegularFileWithinTheSize)
{
    EXPECT_EQ(readRegularFile(GetParam().path(folder), kMost), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Input, ReadingAFile,
    testing::Values(
        FileCase{"AtTheSize", [](const ScratchFolder& f) { return f.file("a", kFull); }, kFull},
        FileCase{"Empty", [](const ScratchFolder& f) { return f.file("a", ""); }, ""},
        FileCase{"OneByteOverTheSize", [](const ScratchFolder& f) { return f.file("a", kFull + "a"); }, kTooLarge},
        FileCase{"ALinkToAFile", [](const ScratchFolder& f) { return f.link("l", f.file("a", "x")); }, "x"},
        FileCase{"Missing", [](const ScratchFolder& f) { return f / "a"; },
                 FileRefusal{FileRefusal::Kind::Unreadable, "No such file or directory"}},
        FileCase{"AFolder", [](const ScratchFolder& f) { return f.folder("a"); }, kNotRegular},
        FileCase{"AFifo", [](const ScratchFolder& f) { return f.fifo("a"); }, kNotRegular},
        FileCase{"ALinkToAFifo", [](const ScratchFolder& f) { return f.link("l", f.fifo("a")); }, kNotRegular},
        FileCase{"DevZero", [](const ScratchFolder&) { return std::string("/dev/zero"); }, kNotRegular},
        FileCase{"DevNull", [](const ScratchFolder&) { return std::string("/dev/null"); }, kNotRegular},
        // A regular file whose size says 0 and that holds more: read no further than the size allows.
        FileCase{"LongerThanItsSizeSays", [](const ScratchFolder&) { return std::string("/proc/self/status"); },
                 kTooLarge}),
    test::caseName);

// ---- Lines ----

struct Reading {
    long long lines = 0;
    std::string last;
    int error = 0;
    std::optional<std::string> over;
};

// Reads `input` through a pipe, as standard input is read. What the reader
// leaves unread is drained, so that the writer can end.
Reading readThroughAPipe(const std::string& input)
{
    int pipe[2];
    EXPECT_EQ(::pipe(pipe), 0);
    std::thread writer([&] {
        for (std::size_t at = 0; at < input.size();) {
            const ssize_t n = ::write(pipe[1], input.data() + at, input.size() - at);
            if (n <= 0)
                break;
            at += static_cast<std::size_t>(n);
        }
        ::close(pipe[1]);
    });
    Reading reading;
    LineReader reader(pipe[0]);
    for (std::string line; reader.next(line); ++reading.lines)
        reading.last = line;
    reading.error = reader.error();
    reading.over = reader.overLimit("session");
    char bytes[1 << 16];
    while (::read(pipe[0], bytes, sizeof bytes) > 0) {}
    writer.join();
    ::close(pipe[0]);
    return reading;
}

std::string times(std::size_t count, const std::string& piece)
{
    std::string text;
    text.reserve(count * piece.size());
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

const std::string kLongest(kLongestLine, 'x');
// Comment lines that end two bytes before the reader's 64 KiB buffer does,
// so that the line after them is split by its end.
const std::string kUpToTheBuffersEnd = times(32767, "#\n");

struct LinesCase {
    const char* name;
    std::function<std::string()> input;
    long long lines;
    std::string last;
};

class ReadLines : public testing::TestWithParam<LinesCase> {};

TEST_P(ReadLines, ToTheEnd)
{
    const Reading reading = readThroughAPipe(GetParam().input());
    EXPECT_EQ(reading.over, std::nullopt);
    EXPECT_EQ(reading.error, 0);
    EXPECT_EQ(reading.lines, GetParam().lines);
    EXPECT_EQ(reading.last, GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(
    Input, ReadLines,
    testing::Values(LinesCase{"Nothing", [] { return std::string(); }, 0, ""},
                    LinesCase{"EmptyLinesAndNoEndToTheLast", [] { return std::string("tick\n\nstate"); }, 3, "state"},
                    LinesCase{"TheLongestLine", [] { return "a\n" + kLongest + "\nb\n"; }, 3, "b"},
                    LinesCase{"TheLongestLineWithoutItsEnd", [] { return "a\n" + kLongest; }, 2, kLongest},
                    LinesCase{"TheLongestLineSplitByTheBuffer", [] { return kUpToTheBuffersEnd + kLongest + "\n"; },
                              32768, kLongest},
                    LinesCase{"TheLargestInput",
                              [] { return times(kLargestScenario / 1024, std::string(1023, 'x') + "\n"); }, 65536,
                              std::string(1023, 'x')}),
    test::caseName);

struct OverCase {
    const char* name;
    std::function<std::string()> input;
    std::string over;
};

class StopLines : public testing::TestWithParam<OverCase> {};

TEST_P(StopLines, AtALimit)
{
    const Reading reading = readThroughAPipe(GetParam().input());
    EXPECT_EQ(reading.over, GetParam().over);
    EXPECT_EQ(reading.error, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Input, StopLines,
    testing::Values(OverCase{"ALineOneByteTooLong", [] { return "tick\n" + kLongest + "x\nstate\n"; },
                             "line 2: a line is longer than 4096 bytes"},
                    OverCase{"ALastLineTooLongWithoutItsEnd", [] { return "tick\n" + kLongest + "x"; },
                             "line 2: a line is longer than 4096 bytes"},
                    OverCase{"ATooLongLineSplitByTheBuffer", [] { return kUpToTheBuffersEnd + kLongest + "x\n"; },
                             "line 32768: a line is longer than 4096 bytes"},
                    OverCase{"AnInputOneByteOverTheLargest",
                             [] { return times(kLargestScenario / 1024, std::string(1023, 'x') + "\n") + "\n"; },
                             "the session is longer than 64 MiB"}),
    test::caseName);

TEST(LineReader, StopsAnEndlessLineAtItsStartAndStaysStopped)
{
    const int fd = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    LineReader reader(fd);
    std::string line;
    EXPECT_FALSE(reader.next(line));
    EXPECT_FALSE(reader.next(line));
    EXPECT_EQ(reader.overLimit("scenario"), "line 1: a line is longer than 4096 bytes");
    EXPECT_EQ(reader.error(), 0);
    ::close(fd);
}

TEST(LineReader, ADirectoryIsAReadErrorNotAnEmptyInput)
{
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    LineReader reader(fd);
    std::string line;
    EXPECT_FALSE(reader.next(line));
    EXPECT_EQ(reader.error(), EISDIR);
    EXPECT_EQ(reader.overLimit("scenario"), std::nullopt);
    ::close(fd);
}

}  // namespace
}  // namespace sekvar::cli
