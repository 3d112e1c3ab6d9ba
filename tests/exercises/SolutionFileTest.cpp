// An exercise's model solution: the `solution` line read, the session it
// names found as a start file is (within the exercise's folder, a regular
// file), read whole and played; anything it cannot be is refused with the
// exercise file's line, before the exercise starts.

#include "exercises/BuiltinExercises.h"
#include "exercises/ExerciseReader.h"

#include "cli/Quote.h"
#include "grading/ExerciseGrading.h"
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

// Left alone after the loss of U2 the automat closes W4: an empty session passes.
std::string exerciseText(const std::string& solutionLine)
{
    return "sekvar-exercise 1\ntitle T\ninstruction I\nstart ready praca-normalna\n" + solutionLine
           + "\ntime 5 s\nfault loss U2 at 1 s\ngoal breaker W4 closed\nhint 50 Podpowiedź.\n";
}

struct LineCase {
    const char* name;
    std::string lines;
    std::string refusal;  // empty: read
};

class SolutionLine : public testing::TestWithParam<LineCase> {};

TEST_P(SolutionLine, IsOnePathAtMostOnce)
{
    const auto read = readExercise(exerciseText(GetParam().lines));
    if (GetParam().refusal.empty()) {
        ASSERT_TRUE(read) << read.refusal()->text();
        EXPECT_EQ(read->solution, (ExerciseSolution{"wzory/wzor.txt", 5}));
    } else {
        ASSERT_FALSE(read);
        EXPECT_EQ(read.refusal()->text(), GetParam().refusal);
    }
}

const std::string kNeedsPath = "line 5: \"solution\" needs the path of a session, relative to the exercise's folder";

INSTANTIATE_TEST_SUITE_P(
    Exercise, SolutionLine,
    testing::Values(LineCase{"APath", "solution wzory/wzor.txt", ""}, LineCase{"NoPath", "solution", kNeedsPath},
                    LineCase{"TwoWords", "solution wzor 1.txt", kNeedsPath},
                    LineCase{"Twice", "solution wzory/wzor.txt\nsolution b.txt", "line 6: a second \"solution\""}),
    test::caseName);

struct FileCase {
    const char* name;
    // Makes the solution within or beside the folder "ex" and gives its path as the exercise writes it.
    std::function<std::string(const ScratchFolder&)> solution;
    std::string refusal;  // empty: the model's run is had
};

class SolutionFile : public testing::TestWithParam<FileCase> {
protected:
    ScratchFolder folder;
};

TEST_P(SolutionFile, IsPlayedOnlyFromWithinTheExercisesFolderAndOnlyWhenItPasses)
{
    const std::string path = GetParam().solution(folder);
    const std::string exercise = folder.file("ex/ex.txt", exerciseText("solution " + path));
    const auto graded = exerciseToGrade(exercise);
    if (GetParam().refusal.empty()) {
        ASSERT_TRUE(graded) << graded.refusal()->text();
        const auto& model = graded->model;
        ASSERT_TRUE(model.has_value());
        // Played to the time limit, past the goal it reached.
        EXPECT_EQ(model->run.lastTick, 50);
    } else {
        ASSERT_FALSE(graded);
        EXPECT_EQ(graded.refusal()->text(),
                  cli::quotePath(exercise) + ": line 5: solution " + cli::quote(path) + ": " + GetParam().refusal);
    }
}

std::function<std::string(const ScratchFolder&)> solutionHolding(std::string session)
{
    return [session](const ScratchFolder& f) {
        f.file("ex/wzory/wzor.txt", session);
        return std::string("wzory/wzor.txt");
    };
}

INSTANTIATE_TEST_SUITE_P(
    Exercise, SolutionFile,
    testing::Values(
        FileCase{"InASubfolder", solutionHolding("# Nic nie dotykam.\ntick 10\nclick Button14\ntick 10\n"), ""},
        FileCase{"Empty", solutionHolding(""), ""},
        FileCase{"Absolute", [](const ScratchFolder& f) { return f.file("ex/wzor.txt", ""); },
                 "not a path relative to the exercise's folder"},
        FileCase{"Up",
                 [](const ScratchFolder& f) {
                     f.file("wzor.txt", "");
                     return std::string("../wzor.txt");
                 },
                 "leads out of the exercise's folder"},
        FileCase{"AFolder", [](const ScratchFolder&) { return std::string("."); },
                 "cannot read the file: not a regular file"},
        FileCase{"Missing", [](const ScratchFolder&) { return std::string("brak.txt"); },
                 "cannot read the file: No such file or directory"},
        FileCase{"ABadLine", solutionHolding("tick 10\nclick Button14\nklik W4\n"), "line 3: unknown command \"klik\""},
        FileCase{"NotFollowingTheExercise", solutionHolding("tick 20\n"),
                 "line 1: the session does not follow the exercise: \"Wył. U2\" (Button14) due at tick 10 was not "
                 "clicked"},
        FileCase{"NotPassing", solutionHolding("hint\n"), "the session does not pass the exercise (50 points)"}),
    test::caseName);

// Every built-in exercise names its model solution, built into the program, and it passes.
TEST(BuiltinSolution, EveryBuiltInExerciseHasOneThatPasses)
{
    for (const BuiltinExercise& builtin : builtinExercises()) {
        const auto graded = exerciseToGrade(std::string(builtin.name));
        ASSERT_TRUE(graded) << graded.refusal()->text();
        EXPECT_TRUE(graded->model.has_value()) << builtin.name;
    }
    EXPECT_FALSE(builtinSolution("solutions/no-such.txt"));
    // A built-in exercise (no file) naming one the program has not is refused with its line.
    const auto missing = readExerciseSolution({"solutions/no-such.txt", 9}, "");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.refusal()->text(),
              "line 9: solution \"solutions/no-such.txt\": no such solution is built into the program");
    EXPECT_FALSE(builtinSolution("zanik-u1.txt"));
    EXPECT_TRUE(builtinSolution("solutions/zanik-u1.txt"));
}

}  // namespace
}  // namespace sekvar
