// The speed an exercise runs at: one of the station's speeds, at most once,
// ×1 when the file gives none; any other line refused at its line.

#include "ExerciseTexts.h"
#include "exercises/ExerciseReader.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace sekvar {
namespace {

using test::PrintTo;

using reader_test::kBase;

struct SpeedLine {
    const char* name;
    std::string lines;  // after the five lines of kBase
    double speed;       // as the station shows it
};

class ReadSpeed : public testing::TestWithParam<SpeedLine> {};

TEST_P(ReadSpeed, RunsAtIt)
{
    const auto read = readExercise(kBase + GetParam().lines);
    ASSERT_TRUE(read) << read.refusal()->text();
    EXPECT_EQ(kSpeeds.at(static_cast<std::size_t>(read->speed)), GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(Exercise, ReadSpeed,
                         testing::Values(SpeedLine{"NoneGiven", "", 1}, SpeedLine{"Twice", "speed 2\n", 2},
                                         SpeedLine{"Slowest", "speed 0.1\n", 0.1},
                                         SpeedLine{"Quarter", "speed 0.25\n", 0.25},
                                         SpeedLine{"Fastest", "speed 10\n", 10},
                                         SpeedLine{"BeforeTheTimeLimit",
                                                   "speed 5\nhint 5 Spokojnie.\n# speed 1 as a comment says nothing\n",
                                                   5}),
                         test::caseName);

struct BadSpeed {
    const char* name;
    std::string lines;
    long long line;
    std::string message;
};

class RefuseSpeed : public testing::TestWithParam<BadSpeed> {};

TEST_P(RefuseSpeed, AtItsLine)
{
    const auto read = readExercise(kBase + GetParam().lines);
    ASSERT_FALSE(read) << GetParam().lines;
    EXPECT_EQ(read.refusal()->text(), "line " + std::to_string(GetParam().line) + ": " + GetParam().message);
}

const std::string kChoices = "0.1, 0.25, 0.5, 1, 2, 5 or 10";

INSTANTIATE_TEST_SUITE_P(
    Exercise, RefuseSpeed,
    testing::Values(BadSpeed{"NotOffered", "speed 3\n", 6, "bad speed \"3\": expected " + kChoices},
                    BadSpeed{"Zero", "speed 0\n", 6, "bad speed \"0\": expected " + kChoices},
                    BadSpeed{"Negative", "speed -1\n", 6, "bad speed \"-1\": expected " + kChoices},
                    BadSpeed{"FlatOut", "speed max\n", 6, "bad speed \"max\": expected " + kChoices},
                    BadSpeed{"WithATimesSign", "speed ×2\n", 6, "bad speed \"×2\": expected " + kChoices},
                    BadSpeed{"DecimalComma", "speed 0,5\n", 6, "bad speed \"0,5\": expected " + kChoices},
                    BadSpeed{"Missing", "speed\n", 6, "\"speed\" needs a speed: " + kChoices},
                    BadSpeed{"TwoWords", "speed 2 x\n", 6, "\"speed\" needs a speed: " + kChoices},
                    BadSpeed{"Again", "speed 2\nspeed 2\n", 7, "a second \"speed\""}),
    test::caseName);

}  // namespace
}  // namespace sekvar
