// An exercise file on disk: read whole, or refused with its path and line,
// or with why it cannot be read.

#include "ExerciseTexts.h"
#include "cli/Quote.h"
#include "exercises/ExerciseReader.h"

#include "tests/support/RefusalPrinter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

namespace sekvar {

namespace {

using namespace reader_test;

// A file on disk: read whole, or refused with its path.
class ExerciseFile : public testing::Test {
protected:
    std::string write(const std::string& name, const std::string& text)
    {
        const std::string path = (m_folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    void SetUp() override { std::filesystem::create_directories(m_folder); }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder =
        std::filesystem::path(testing::TempDir())
        / ("exercise-file-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(ExerciseFile, ReadsAGoodOne)
{
    const auto read = readExerciseFile(write("good.txt", kBase));
    ASSERT_TRUE(read) << read.refusal()->text();
    EXPECT_TRUE(*read == baseExercise());
}

TEST_F(ExerciseFile, RefusesABadOneNamingItsPathAndLine)
{
    const std::string path = write("bad.txt", kBase + "start file ../stan.json\n");
    EXPECT_EQ(test::refused(readExerciseFile(path)), cli::quotePath(path) + ": line 6: a second \"start\"");
}

TEST_F(ExerciseFile, RefusesWhatCannotBeRead)
{
    const std::string missing = (m_folder / "missing.txt").string();
    EXPECT_EQ(test::refused(readExerciseFile(missing)),
              "cannot read " + cli::quotePath(missing) + ": No such file or directory");
    EXPECT_EQ(test::refused(readExerciseFile(m_folder.string())),
              "cannot read " + cli::quotePath(m_folder.string()) + ": not a regular file");
    // A pipe is refused at once, not waited on.
    const std::string pipe = (m_folder / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(test::refused(readExerciseFile(pipe)),
              "cannot read " + cli::quotePath(pipe) + ": not a regular file");
    const std::string empty = write("empty.txt", "");
    // A statement missing is the file's fault, not a line's.
    EXPECT_EQ(test::refused(readExerciseFile(empty)), cli::quotePath(empty) + ": no \"sekvar-exercise\" line");
}

}  // namespace
}  // namespace sekvar
