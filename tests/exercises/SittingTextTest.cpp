// A sitting written out: the trainee's and the exercise's names made safe
// for a file name, the stem of the files offered, and the session's heading.

#include "exercises/SittingText.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace sekvar {
namespace {

using test::PrintTo;

struct Word {
    const char* name;
    std::string typed;
    std::string word;
};

class FileWord : public testing::TestWithParam<Word> {};

TEST_P(FileWord, IsSafeInAnyFileName) { EXPECT_EQ(fileWord(GetParam().typed), GetParam().word); }

INSTANTIATE_TEST_SUITE_P(
    Sitting, FileWord,
    testing::Values(Word{"Empty", "", ""}, Word{"OneWord", "Ania", "ania"},
                    Word{"Blanks", "  Jan   Maria\tKowalski ", "jan-maria-kowalski"},
                    Word{"PolishLettersFolded", "Łucja Żółć-Gęśla, Ćma Źdźbło Ńą", "lucja-zolc-gesla-cma-zdzblo-na"},
                    Word{"Slashes", "a/b\\c", "a-b-c"}, Word{"OutOfItsFolder", "../../etc/passwd", "etc-passwd"},
                    Word{"DotsAndQuotes", "O'Brien \"Jr.\"", "o-brien-jr"},
                    Word{"OnlySpecialCharacters", " */?:*<>| ", ""}, Word{"Digits", "Grupa 3B", "grupa-3b"},
                    Word{"OtherLettersAreSeparators", "Zoë Müller", "zo-m-ller"},
                    Word{"InvalidUtf8", std::string("ab\xff\xfe") + "cd", "ab-cd"},
                    Word{"LongCutWithNoSeparatorLast", std::string(39, 'a') + " bcd", std::string(39, 'a')},
                    Word{"LongCutAtForty", std::string(50, 'x'), std::string(40, 'x')},
                    Word{"ExerciseName", "zanik-u1", "zanik-u1"}),
    test::caseName);

Sitting sitting(std::string trainee, std::string startedAt = "2027-01-03 10:15")
{
    return {std::move(trainee), std::move(startedAt), "zanik-u1", "Zanik U1: przewidywanie przełączenia", "1.0"};
}

struct Stem {
    const char* name;
    Sitting sitting;
    std::string stem;
};

class FileStem : public testing::TestWithParam<Stem> {};

TEST_P(FileStem, NamesTheTraineeTheExerciseAndItsStart) { EXPECT_EQ(fileStem(GetParam().sitting), GetParam().stem); }

INSTANTIATE_TEST_SUITE_P(Sitting, FileStem,
                         testing::Values(Stem{"Named", sitting("Jan Kowalski"),
                                              "jan-kowalski-zanik-u1-2027-01-03-1015"},
                                         Stem{"NoName", sitting(""), "zanik-u1-2027-01-03-1015"},
                                         Stem{"NameOfNoLetters", sitting("//"), "zanik-u1-2027-01-03-1015"},
                                         Stem{"NotStarted", sitting("Ola", ""), "ola-zanik-u1"},
                                         Stem{"ExerciseFile",
                                              {"Ola", "2027-12-31 09:05", "Moje ćwiczenie nr 2", "T", "1.0"},
                                              "ola-moje-cwiczenie-nr-2-2027-12-31-0905"}),
                         test::caseName);

TEST(SessionHeading, TellsWhoSatWhichExerciseWhenAndWithWhat)
{
    EXPECT_EQ(
        sessionHeading(sitting("Jan Kowalski")),
        (std::vector<std::string>{"uczeń: Jan Kowalski", "ćwiczenie: zanik-u1 \"Zanik U1: przewidywanie przełączenia\"",
                                  "rozpoczęte: 2027-01-03 10:15", "program: sekvar-simulator 1.0"}));
}

TEST(SessionHeading, LeavesOutWhatIsNotKnownAndKeepsEachToOneLine)
{
    EXPECT_EQ(sessionHeading(sitting("", "")),
              (std::vector<std::string>{"ćwiczenie: zanik-u1 \"Zanik U1: przewidywanie przełączenia\"",
                                        "program: sekvar-simulator 1.0"}));
    EXPECT_EQ(sessionHeading(sitting("Jan\nclick Button7\r")).front(), "uczeń: Jan click Button7 ");
}

}  // namespace
}  // namespace sekvar
