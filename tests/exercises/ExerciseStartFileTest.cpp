// An exercise's start file: a path relative to the exercise's folder that,
// its symbolic links resolved, stays within it and names a regular file.
// Anything else is refused with the exercise file's line, never opened:
// not a file elsewhere, not the session on standard input, not a FIFO.

#include "exercises/ExerciseReader.h"

#include "cli/Quote.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

namespace sekvar {
namespace {

using test::PrintTo;
using test::ScratchFolder;

struct StartFileCase {
    const char* name;
    // Makes what the start names within or beside the folder "ex" and gives its path as the exercise writes it.
    std::function<std::string(const ScratchFolder&)> start;
    std::string refusal;  // empty: the state is read
};

class ExerciseStartFile : public testing::TestWithParam<StartFileCase> {
protected:
    ScratchFolder folder;
};

TEST_P(ExerciseStartFile, IsReadOnlyWithinTheExercisesFolder)
{
    const std::string state = stateFileText(SimulatorState{}, 0);
    folder.file("ex/sub/state.json", state);
    folder.file("outside.json", state);
    const std::string start = GetParam().start(folder);
    const std::string exercise =
        folder.file("ex/ex.txt", "sekvar-exercise 1\ntitle T\ninstruction I\nstart file " + start + "\ntime 60 s\n");
    const auto read = readExerciseFile(exercise);
    ASSERT_TRUE(read) << read.refusal()->text();

    const StateFileResult started = readExerciseStart(read->start, exercise);
    if (GetParam().refusal.empty()) {
        ASSERT_TRUE(started) << started.refusal()->text();
        EXPECT_EQ(*started, SavedState{});
    } else {
        ASSERT_FALSE(started);
        EXPECT_EQ(started.refusal()->text(),
                  cli::quotePath(exercise) + ": line 4: start file " + cli::quote(start) + ": " + GetParam().refusal);
    }
}

const std::string kOut = "leads out of the exercise's folder";
const std::string kNotRelative = "not a path relative to the exercise's folder";

INSTANTIATE_TEST_SUITE_P(
    Exercise, ExerciseStartFile,
    testing::Values(
        StartFileCase{"InASubfolder", [](const ScratchFolder&) { return std::string("sub/state.json"); }, ""},
        StartFileCase{"ThroughALinkWithinTheFolder",
                      [](const ScratchFolder& f) {
                          f.link("ex/link.json", "sub/state.json");
                          return std::string("link.json");
                      },
                      ""},
        StartFileCase{"UpAndBackIn", [](const ScratchFolder&) { return std::string("sub/../sub/state.json"); }, ""},
        // Even where it names the very file within the folder.
        StartFileCase{"Absolute", [](const ScratchFolder& f) { return f / "ex/sub/state.json"; }, kNotRelative},
        StartFileCase{"TheSessionOnStandardInput", [](const ScratchFolder&) { return std::string("/proc/self/fd/0"); },
                      kNotRelative},
        StartFileCase{"Up", [](const ScratchFolder&) { return std::string("../outside.json"); }, kOut},
        StartFileCase{"DownThenUpPastTheFolder",
                      [](const ScratchFolder&) { return std::string("a/../../outside.json"); }, kOut},
        StartFileCase{"ALinkOut",
                      [](const ScratchFolder& f) {
                          f.link("ex/out.json", "../outside.json");
                          return std::string("out.json");
                      },
                      kOut},
        StartFileCase{"ALinkedFolderOut",
                      [](const ScratchFolder& f) {
                          f.link("ex/shared", "..");
                          return std::string("shared/outside.json");
                      },
                      kOut},
        StartFileCase{"ALinkToStandardInput",
                      [](const ScratchFolder& f) {
                          f.link("ex/in.json", "/proc/self/fd/0");
                          return std::string("in.json");
                      },
                      kOut},
        StartFileCase{"AFifo",
                      [](const ScratchFolder& f) {
                          f.fifo("ex/pipe.json");
                          return std::string("pipe.json");
                      },
                      "cannot read the file: not a regular file"},
        StartFileCase{"TheFolderItself", [](const ScratchFolder&) { return std::string("."); },
                      "cannot read the file: not a regular file"},
        StartFileCase{"Missing", [](const ScratchFolder&) { return std::string("sub/none.json"); },
                      "cannot read the file: No such file or directory"}),
    test::caseName);

}  // namespace
}  // namespace sekvar
