// The command-line basics every program shares: how outside input is quoted
// in a message, how a command line is read, and the standard output streams
// that remember a failed write.

#include "cli/CommandLine.h"
#include "cli/Quote.h"
#include "cli/Streams.h"
#include "cli/Words.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace sekvar::cli {
namespace {

using test::PrintTo;  // a case prints as its name

// The input is a std::string rather than a C string so that a case can contain a zero byte.
struct QuoteCase {
    const char* name;
    std::string text;
    std::string shown;
};

class Quoting : public testing::TestWithParam<QuoteCase> {};

TEST_P(Quoting, ShowsInputSafelyAndBriefly) { EXPECT_EQ(quote(GetParam().text), GetParam().shown); }

// Far longer than the 60 characters shown, so the message must be cut and must report the full
// size of 5000 bytes.
const std::string kLong(5000, 'a');

// Takes a string as the piece, not a char, because a letter such as "ł" is two bytes in UTF-8.
std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// ControlBytes passes the length 6 explicitly, since the text would otherwise end at its zero
// byte. In the malformed cases each offending byte is escaped on its own and reading resumes at
// the next one, so the "(" after \xc3 survives. C1Control is well-formed UTF-8 but a control
// character, so it is escaped too. The last case has 30 + 40 characters in 30 + 80 = 110 bytes:
// the cut falls after 60 characters, the size is given in bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, Quoting,
    testing::Values(QuoteCase{"Plain", "Button19", "\"Button19\""}, QuoteCase{"Empty", "", "\"\""},
                    QuoteCase{"ControlBytes", std::string("a\0b\tc\x7f", 6), "\"a\\x00b\\x09c\\x7f\""},
                    QuoteCase{"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
                    QuoteCase{"PolishLettersKept", "zwłoka żółć", "\"zwłoka żółć\""},
                    QuoteCase{"InvalidUtf8", "a\xff\xc3(b\xed\xa0\x80", "\"a\\xff\\xc3(b\\xed\\xa0\\x80\""},
                    QuoteCase{"OverlongSlash", "\xc0\xaf", "\"\\xc0\\xaf\""},
                    QuoteCase{"TruncatedSequenceAtEnd", "ab\xc5", "\"ab\\xc5\""},
                    QuoteCase{"C1Control", "a\xc2\x85z", "\"a\\xc2\\x85z\""},
                    QuoteCase{"CutAfterSixtyCharacters", kLong,
                              "\"" + std::string(60, 'a') + "\"... (cut; 5000 bytes in all)"},
                    QuoteCase{"SixtyIsNotCut", std::string(60, 'a'), "\"" + std::string(60, 'a') + "\""},
                    QuoteCase{"CutCountsCharactersNotBytes", repeated("a", 30) + repeated("ł", 40),
                              "\"" + repeated("a", 30) + repeated("ł", 30) + "\"... (cut; 110 bytes in all)"}),
    test::caseName);

struct WordsCase {
    const char* name;
    std::string line;
    std::vector<std::string> words;
};

class LineWords : public testing::TestWithParam<WordsCase> {};

// The words are views into the line: the exercise reader takes a line's rest
// as written from the first and the last of them.
TEST_P(LineWords, AreSplitAtAsciiBlanksAndViewTheLine)
{
    const std::string& line = GetParam().line;
    const std::vector<std::string_view> got = words(line);
    ASSERT_EQ(std::vector<std::string>(got.begin(), got.end()), GetParam().words);
    for (const std::string_view word : got) {
        EXPECT_GE(word.data(), line.data());
        EXPECT_LE(word.data() + word.size(), line.data() + line.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineWords,
    testing::Values(WordsCase{"Empty", "", {}}, WordsCase{"OnlyBlanks", " \t\r\v\f\n ", {}},
                    WordsCase{"OneWord", "tick", {"tick"}},
                    WordsCase{"BlanksAroundAndRepeated", "  click \t Button19\r", {"click", "Button19"}},
                    WordsCase{"EverySixBlanksSplit", "a b\tc\nd\ve\ff\rg", {"a", "b", "c", "d", "e", "f", "g"}},
                    WordsCase{"NonAsciiIsPartOfAWord", "title zwłoka\xc2\xa0żółć", {"title", "zwłoka\xc2\xa0żółć"}},
                    WordsCase{"NulIsPartOfAWord", std::string("a\0b c", 5), {std::string("a\0b", 3), "c"}}),
    test::caseName);

// The other two forms: a token shown as it stands, and a file's name, which
// keeps its end when cut.
struct FormCase {
    const char* name;
    std::string (*form)(std::string_view, std::size_t);
    std::string text;
    std::string shown;
};

class QuotingForms : public testing::TestWithParam<FormCase> {};

TEST_P(QuotingForms, EscapeAndCutAsTheQuoteDoes) { EXPECT_EQ(GetParam().form(GetParam().text, 60), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(
    Cases, QuotingForms,
    testing::Values(FormCase{"BareNumber", bare, "-12.5e3", "-12.5e3"},
                    FormCase{"BareEscapes", bare, "1\n\x1b[31m\xff", "1\\x0a\\x1b[31m\\xff"},
                    FormCase{"BareCut", bare, std::string(60000, '9'),
                             std::string(60, '9') + "... (cut; 60000 bytes in all)"},
                    FormCase{"PathShort", quotePath, "state.json", "\"state.json\""},
                    FormCase{"PathEscapes", quotePath, "a\x1b[31m\nb\xc3.json", "\"a\\x1b[31m\\x0ab\\xc3.json\""},
                    FormCase{"PathSixtyIsNotCut", quotePath, std::string(60, 'p'), "\"" + std::string(60, 'p') + "\""},
                    FormCase{"PathKeepsItsEnd", quotePath, std::string(100, 'p') + "/zanik-u2.pass.in",
                             "...\"" + std::string(43, 'p') + "/zanik-u2.pass.in\" (cut; 117 bytes in all)"},
                    FormCase{"PathCutCountsCharacters", quotePath, repeated("ł", 70) + "\x80",
                             "...\"" + repeated("ł", 59) + "\\x80\" (cut; 141 bytes in all)"}),
    test::caseName);

// A program with a flag, an option with a value and one operand.
constexpr Option kOptions[] = {{"timeline", "", "flag"}, {"svg", "FILE", "value,\nover two lines"}};
// An empty value name marks an option without a value. These options are accepted with one dash or
// two and are skipped together with their value; "-platform" may even be repeated, whereas the
// program's own options need two dashes and may be given once.
constexpr Option kPlatform[] = {{"platform", "NAME", ""}, {"reverse", "", ""}};
// The synopsis reappears word for word in the usage line that the tests expect. With one operand
// declared, none is "missing operand" and a second is an "unexpected argument".
constexpr Program kProgram{.name = "prog",
                           .synopsis = "[--timeline] [--svg FILE] IN",
                           .summary = "Test.",
                           .options = kOptions,
                           .operands = 1,
                           .platformOptions = kPlatform};

// Puts the program name in front, as main receives it, so the cases list just the real arguments.
// No null pointer follows the last one; the count alone marks the end.
ParseResult parse(std::vector<const char*> args)
{
    args.insert(args.begin(), "prog");
    return parseCommandLine(kProgram, static_cast<int>(args.size()), args.data());
}

struct GoodCase {
    const char* name;
    std::vector<const char*> args;
    bool timeline;
    // std::nullopt means the option was not given. It cannot be confused with an empty value,
    // because "--svg=" is refused.
    std::optional<std::string> svg;
    std::string operand;
};

class GoodCommandLine : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodCommandLine, IsRead)
{
    const ParseResult result = parse(GetParam().args);
    // An exit status is set when the program should end at once, so its absence means the command
    // line was accepted. The arguments are not worth checking otherwise.
    ASSERT_FALSE(result.exitStatus) << result.error;
    EXPECT_EQ(result.arguments.has("timeline"), GetParam().timeline);
    EXPECT_EQ(result.arguments.value("svg"), GetParam().svg);
    // The whole list is compared, so a platform option's value that slipped through as an operand
    // would fail the case.
    EXPECT_EQ(result.arguments.operands(), std::vector<std::string>{GetParam().operand});
}

// A separate argument after --svg is its value even if it starts with a dash. A lone "-" is an
// operand, and after "--" even "--svg" is one.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoodCommandLine,
    testing::Values(GoodCase{"OperandOnly", {"in"}, false, std::nullopt, "in"},
                    GoodCase{"ValueAfterBlank", {"--svg", "out.svg", "in"}, false, "out.svg", "in"},
                    GoodCase{"ValueAfterEquals", {"--svg=out.svg", "in"}, false, "out.svg", "in"},
                    GoodCase{"ValueMayStartWithDash", {"--svg", "-x", "in"}, false, "-x", "in"},
                    GoodCase{"DashIsAnOperand", {"--timeline", "-"}, true, std::nullopt, "-"},
                    GoodCase{"DashAsValue", {"--svg", "-", "in"}, false, "-", "in"},
                    GoodCase{"DoubleDashEndsOptions", {"--timeline", "--", "--svg"}, true, std::nullopt, "--svg"},
                    GoodCase{"PlatformOptionsPassWithTheirValue",
                             {"-platform", "offscreen", "--platform=xcb", "-reverse", "in"},
                             false,
                             std::nullopt,
                             "in"}),
    test::caseName);

struct BadCase {
    const char* name;
    std::vector<const char*> args;
    std::string error;  // the first line on standard error
};

// 2 dashes, 1 control byte and 80 letters make 83 bytes. The control byte counts as one character
// although it is shown as four, so the 60 shown are 3 + 57 letters. The string has to outlive the
// cases, which keep just a pointer to its characters.
const std::string kHugeOption = "--\x01" + std::string(80, 'x');

class BadCommandLine : public testing::TestWithParam<BadCase> {};

// The cases hold the bare message; the "prog: " prefix and the usage line are added here, so the
// full text is compared and nothing may be printed on standard output.
TEST_P(BadCommandLine, IsRefusedWithTheUsageLine)
{
    const ParseResult result = parse(GetParam().args);
    EXPECT_EQ(result.exitStatus, kBadUsage);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.error, "prog: " + GetParam().error + "\nusage: prog [--timeline] [--svg FILE] IN\n");
}

// RepeatedOption mixes the two spellings, "--svg a" and "--svg=b", which must count as the same
// option. MissingValue and PlatformOptionWithoutValue put the option last, where no argument is
// left to serve as its value.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLine,
    testing::Values(BadCase{"UnknownOption", {"--frob", "in"}, "unknown option \"--frob\""},
                    BadCase{"SingleDashLongOption", {"-svg", "x", "in"}, "unknown option \"-svg\""},
                    BadCase{"RepeatedOption", {"--svg", "a", "--svg=b", "in"}, "option --svg given twice"},
                    BadCase{"RepeatedFlag", {"--timeline", "--timeline", "in"}, "option --timeline given twice"},
                    BadCase{"MissingValue", {"in", "--svg"}, "option --svg needs FILE"},
                    BadCase{"EmptyValue", {"--svg=", "in"}, "option --svg needs a value, not an empty one"},
                    BadCase{"ValueToFlag", {"--timeline=yes", "in"}, "option --timeline takes no value"},
                    BadCase{"MissingOperand", {"--timeline"}, "missing operand"},
                    BadCase{"ExtraOperand", {"in", "more"}, "unexpected argument \"more\""},
                    BadCase{"PlatformOptionWithoutValue", {"in", "-platform"}, "option -platform needs NAME"},
                    BadCase{"HugeOptionIsQuotedShort",
                            {kHugeOption.c_str(), "in"},
                            "unknown option \"--\\x01" + std::string(57, 'x') + "\"... (cut; 83 bytes in all)"}),
    test::caseName);

TEST(CommandLine, HelpAndVersionEndWithSuccessBeforeAnythingElseIsChecked)
{
    for (const char* arg : {"--help", "-h"}) {
        const ParseResult help = parse({arg});
        EXPECT_EQ(help.exitStatus, 0);
        EXPECT_TRUE(help.output.starts_with("usage: prog [--timeline] [--svg FILE] IN\n")) << help.output;
        EXPECT_NE(help.output.find("  --svg FILE            value,\n                        over two lines\n"),
                  std::string::npos)
            << help.output;
        EXPECT_EQ(help.error, "");
    }
    const ParseResult version = parse({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.output, "prog " SEKVAR_VERSION "\n");
}

// A descriptor open on /dev/full: every write fails with ENOSPC.
TEST(CheckedStream, RemembersWhyAWriteFailed)
{
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    {
        CheckedStream out(fd);
        // So short a line can stay in the buffer, so the failure is certain to show only once
        // flushed() forces the write. The error number must then be kept for the later call of
        // error().
        out << "a line\n";
        EXPECT_FALSE(out.flushed());
        EXPECT_EQ(out.error(), ENOSPC);
        EXPECT_FALSE(out.good());
    }
    ::close(fd);
}

TEST(CheckedStream, WritesEverythingThroughAPipe)
{
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const std::string text(100000, 'x');  // more than the buffer holds
    std::string read;
    {
        CheckedStream out(pipe[1]);
        // The reader has to run at the same time: a pipe holds a limited amount, and with nobody
        // reading, writing 100000 bytes could block forever.
        std::thread reader([&] {
            char bytes[4096];
            for (ssize_t n; (n = ::read(pipe[0], bytes, sizeof bytes)) > 0;)
                read.append(bytes, static_cast<std::size_t>(n));
        });
        out << text;
        // Flushed while the write end is still open, so that the rest of the buffer reaches the
        // pipe before the descriptor is closed.
        EXPECT_TRUE(out.flushed());
        ::close(pipe[1]);
        // The reader's loop ends when the closed write end gives it an end of file, so joining
        // before the close would hang. After the join, `read` can be compared without a race.
        reader.join();
    }
    ::close(pipe[0]);
    EXPECT_EQ(read, text);
}

}  // namespace
}  // namespace sekvar::cli
