// A scenario read whole before it plays: the clicks with the ticks before
// them, the ticks in all, and the first bad line refusing the whole file
// with its number, as sekvar-trace numbers it.

#include "scenario/ScenarioScript.h"
#include "cli/Quote.h"

#include "cli/InputFile.h"
#include "tests/support/CaseName.h"
#include "tests/support/RefusalPrinter.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace sekvar {

void PrintTo(const ScriptClick& c, std::ostream* out)
{
    *out << "line " << c.line << ": click " << c.control << " after tick " << c.tick;
}

namespace {

using test::PrintTo;

// The script is written as its clicks, then its ticks in all. Each click is the ticks played
// before it, the control and its line number, counted from 1.
struct GoodScript {
    const char* name;
    std::string text;
    ScenarioScript script;
};

class ReadGoodScript : public testing::TestWithParam<GoodScript> {};

TEST_P(ReadGoodScript, GivesItsStartClicksAndTicks)
{
    const auto read = readScenarioScript(GetParam().text);
    ASSERT_TRUE(read) << read.refusal()->text();
    EXPECT_EQ(read->clicks, GetParam().script.clicks);
    EXPECT_EQ(read->ticks, GetParam().script.ticks);
    EXPECT_TRUE(read->start == GetParam().script.start);
}

INSTANTIATE_TEST_SUITE_P(
    Scenario, ReadGoodScript,
    testing::Values(GoodScript{"Empty", "", {}}, GoodScript{"CommentsOnly", "# a\n\n  # b\n", {}},
                    GoodScript{"ClickBeforeAnyTick", "click Button11\ntick 3\n", {{{0, "Button11", 1}}, 3}},
                    GoodScript{"ClicksBetweenTicks",
                               "# \"Zał. U1\"\nclick Button11\ntick\ntick 5\nclick Button13\nclick Button15\ntick 2",
                               {{{0, "Button11", 2}, {6, "Button13", 5}, {6, "Button15", 6}}, 8}},
                    GoodScript{"StateSaysNothing", "tick 2\nstate\nclick BitBtn1\nstate\n", {{{2, "BitBtn1", 3}}, 2}},
                    GoodScript{"LongIdleStretch",
                               "tick 1000000\ntick 1000000\nclick SpeedButton1\ntick 1\n",
                               {{{2000000, "SpeedButton1", 3}}, 2000001}},
                    GoodScript{"HintsAndAnswersSayNothing",
                               "tick 2\nhint\nclick BitBtn1\nanswer W4\ntick\nanswer brak\n",
                               {{{2, "BitBtn1", 3}}, 3}},
                    GoodScript{"WindowsLineEnds", "click Button12\r\ntick 4\r\n", {{{0, "Button12", 1}}, 4}},
                    GoodScript{"StartAfterCommentsAndState",
                               "# sesja\nstate\nstart ready tylko-u3\ntick 2\n",
                               {{}, 2, ScriptStart{{StartCommand::From::Ready, "", "tylko-u3"}, 3}}}),
    test::caseName);

struct BadScript {
    const char* name;
    std::string text;
    cli::Refusal error;
};

class ReadBadScript : public testing::TestWithParam<BadScript> {};

TEST_P(ReadBadScript, IsRefusedAtItsFirstBadLine)
{
    const auto read = readScenarioScript(GetParam().text);
    ASSERT_FALSE(read);
    EXPECT_EQ(*read.refusal(), GetParam().error) << read.refusal()->text();
}

INSTANTIATE_TEST_SUITE_P(
    Scenario, ReadBadScript,
    testing::Values(
        BadScript{"UnknownControl", "click Button11\ntick\nclick Button19\n", {3, "unknown control \"Button19\""}},
        BadScript{"BadAnswer",
                  "tick\nhint\nanswer W9\n",
                  {3, "bad answer \"W9\": expected W1 to W5, a rule number, ms from 0 to 1000000 or \"brak\""}},
        BadScript{"FirstOfTwoBadLines",
                  "# c\n\ntick 0\nfly\n",
                  {3, "bad tick count \"0\": expected a whole number from 1 to 1000000"}},
        BadScript{"LastLineWithoutLineEnd", "tick\ntick 2 3", {2, "tick takes at most one count"}},
        BadScript{"StartAfterATick", "tick\nstart ready tylko-u3\n", {2, std::string(kStartMisplaced)}},
        BadScript{"StartAfterAClick", "click Button11\nstart ready tylko-u3\n", {2, std::string(kStartMisplaced)}},
        BadScript{
            "SecondStart", "start ready tylko-u3\nstart ready praca-normalna\n", {2, std::string(kStartMisplaced)}}),
    test::caseName);

class ScenarioFile : public testing::Test {
protected:
    test::ScratchFolder folder;
};

TEST_F(ScenarioFile, NamesItselfAndTheLineWhenRefused)
{
    const std::string path = folder.file("bad.in", "click Button11\n# U2\nclick Button99\n");
    EXPECT_EQ(test::refused(readScenarioFile(path)), cli::quotePath(path) + ": line 3: unknown control \"Button99\"");
}

TEST_F(ScenarioFile, TakesItsLongestLine)
{
    const std::string path = folder.file("long.in", "tick\n#" + std::string(cli::kLongestLine - 1, 'x') + "\ntick");
    const auto read = readScenarioFile(path);
    ASSERT_TRUE(read) << read.refusal()->text();
    EXPECT_EQ(read->ticks, 2);
}

struct UnreadFile {
    const char* name;
    std::function<std::string(const test::ScratchFolder&)> path;
    std::string refusal;  // PATH stands for the file's path
};

class RefusedScenarioFile : public testing::TestWithParam<UnreadFile> {
protected:
    test::ScratchFolder folder;
};

// Only a regular file is read, never waited on, and read no further than its
// limits: a FIFO, a device or an endless line would otherwise hold the
// program up or fill its memory.
TEST_P(RefusedScenarioFile, NamesItselfAndTheReason)
{
    const std::string path = GetParam().path(folder);
    std::string refusal = GetParam().refusal;
    refusal.replace(refusal.find("PATH"), 4, cli::quotePath(path));
    EXPECT_EQ(test::refused(readScenarioFile(path)), refusal);
}

INSTANTIATE_TEST_SUITE_P(
    ScenarioFile, RefusedScenarioFile,
    testing::Values(UnreadFile{"Missing", [](const test::ScratchFolder& f) { return f / "a.in"; },
                               "cannot read PATH: No such file or directory"},
                    UnreadFile{"AFolder", [](const test::ScratchFolder& f) { return f.folder("a.in"); },
                               "cannot read PATH: not a regular file"},
                    UnreadFile{"AFifo", [](const test::ScratchFolder& f) { return f.fifo("a.in"); },
                               "cannot read PATH: not a regular file"},
                    UnreadFile{"DevZero", [](const test::ScratchFolder&) { return std::string("/dev/zero"); },
                               "cannot read PATH: not a regular file"},
                    UnreadFile{"ALineOneByteTooLong",
                               [](const test::ScratchFolder& f) {
                                   return f.file("a.in", "tick\n#" + std::string(cli::kLongestLine, 'x') + "\ntick\n");
                               },
                               "PATH: line 2: a line is longer than 4096 bytes"},
                    // All zero bytes, no line end: within the size, its first line is already too long.
                    UnreadFile{"AtTheLargest",
                               [](const test::ScratchFolder& f) { return f.sparseFile("a.in", cli::kLargestScenario); },
                               "PATH: line 1: a line is longer than 4096 bytes"},
                    UnreadFile{
                        "OneByteOverTheLargest",
                        [](const test::ScratchFolder& f) { return f.sparseFile("a.in", cli::kLargestScenario + 1); },
                        "PATH: the scenario is longer than 64 MiB"}),
    test::caseName);

}  // namespace
}  // namespace sekvar
