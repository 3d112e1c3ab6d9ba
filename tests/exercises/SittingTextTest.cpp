// A sitting written out: the trainee's and the exercise's names made safe
// for a file name, the stem of the files offered, and the session's heading.

#include "exercises/SittingText.h"
#include "exercises/TextHash.h"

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

const std::string kHash(64, 'a');

// A session as the station saves it: its first comment, then the heading.
std::string session(const Sitting& sitting)
{
    std::string text = "# Sesja symulatora (kliknięcia: 1, takty: 5)\n";
    for (const std::string& line : sessionHeading(sitting))
        text += "# " + line + "\n";
    return text + "start ready praca-normalna\n# uczeń: not the heading's\nclick Button14\ntick 5\n";
}

TEST(SessionHeading, IsReadBackAsItWasWritten)
{
    Sitting fromFile{"Łucja Żółć, \"3B\"", "2027-12-31 09:05", "Moje ćwiczenie", "Tytuł \"w cudzysłowie\"", "1.0"};
    fromFile.exerciseFile = {"Moje ćwiczenie.txt", kHash};
    Sitting westOfUtc = sitting("Ola");
    westOfUtc.utcOffset = "-03:30";
    for (const Sitting& written : {sitting("Jan Kowalski"), sitting("", ""), fromFile, westOfUtc}) {
        const auto read = readSessionHeading(session(written));
        ASSERT_TRUE(read) << read.refusal()->text();
        EXPECT_EQ(*read, written);
    }
    EXPECT_EQ(sessionHeading(fromFile)[2], "plik ćwiczenia: Moje ćwiczenie.txt sha256:" + kHash);
}

TEST(SessionHeading, OfAnOldSessionIsEmpty)
{
    const auto read = readSessionHeading("# Sesja symulatora\n\nclick Button14\n# ćwiczenie: zanik-u1 \"Z\"\n");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, Sitting{});
}

struct BadHeading {
    const char* name;
    std::string line;
    std::string error;
};

class SessionHeadingRefused : public testing::TestWithParam<BadHeading> {};

TEST_P(SessionHeadingRefused, NamesTheLine)
{
    const auto read = readSessionHeading("# Sesja\n# uczeń: Ola\n" + GetParam().line + "\ntick\n");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.refusal()->text(), "line 3: " + GetParam().error);
}

const std::string kFileTakes = "\"plik ćwiczenia\" takes a file name and sha256: with 64 hexadecimal digits";
const std::string kStartedTakes =
    "\"rozpoczęte\" takes a date and time, YYYY-MM-DD HH:MM, and its offset from UTC, +HH:MM: ";

INSTANTIATE_TEST_SUITE_P(
    Sitting, SessionHeadingRefused,
    testing::Values(BadHeading{"SecondTrainee", "# uczeń: Jan", "a second \"uczeń\" line in the heading"},
                    BadHeading{"NoExerciseName", "# ćwiczenie:  \"Zanik\"", "the heading's exercise has no name"},
                    BadHeading{"HashTooShort", "# plik ćwiczenia: a.txt sha256:" + std::string(63, 'a'), kFileTakes},
                    BadHeading{"HashUpperCase", "# plik ćwiczenia: a.txt sha256:" + std::string(64, 'A'), kFileTakes},
                    BadHeading{"NoFileName", "# plik ćwiczenia: sha256:" + kHash, kFileTakes},
                    BadHeading{"NoHash", "# plik ćwiczenia: a.txt", kFileTakes},
                    BadHeading{"Month13", "# rozpoczęte: 2027-13-01 10:15", kStartedTakes + "\"2027-13-01 10:15\""},
                    BadHeading{"NoMinutes", "# rozpoczęte: 2027-01-01 10", kStartedTakes + "\"2027-01-01 10\""},
                    BadHeading{"TimeZone", "# rozpoczęte: 2027-01-01 10:15 CET",
                               kStartedTakes + "\"2027-01-01 10:15 CET\""},
                    BadHeading{"OffsetOver14Hours", "# rozpoczęte: 2027-01-01 10:15 +15:00",
                               kStartedTakes + "\"2027-01-01 10:15 +15:00\""},
                    BadHeading{"OffsetWithoutColon", "# rozpoczęte: 2027-01-01 10:15 +0100",
                               kStartedTakes + "\"2027-01-01 10:15 +0100\""}),
    test::caseName);

TEST(Sha256, GivesThePublishedDigests)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // The padding's edges: the length fits the last block, just does not, and a whole block.
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {"ćwiczenie", "6cc1ca65268b0c168f4b9dcb9fc65e727fcef502815ec4361dba006441b4bd2b"},
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(sha256Hex(text), digest) << text.size() << " bytes";
}

}  // namespace
}  // namespace sekvar
