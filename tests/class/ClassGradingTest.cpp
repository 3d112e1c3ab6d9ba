// A class graded: the folder's sessions each against the exercise its
// heading names, the table of trainees and exercises, the rules' tallies,
// and the forms the results leave in (CSV fields, xAPI durations and IRIs).

#include "grading/ClassGrading.h"
#include "grading/ClassCsv.h"
#include "grading/ClassRules.h"
#include "grading/ClassTable.h"
#include "grading/ClassXapi.h"

#include "cli/Quote.h"

#include "tests/support/CaseName.h"
#include "tests/support/RefusalPrinter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <variant>
#include <vector>

namespace sekvar {
namespace {

using test::PrintTo;

const std::string kGroup = SEKVAR_CLASS_FOLDER;  // tests/class/group

ClassGrades graded(const ClassSource& source)
{
    auto grades = gradeClass(source);
    if (const auto* refusal = grades.refusal()) {
        ADD_FAILURE() << refusal->text();
        return {};
    }
    return *std::move(grades);
}

std::vector<std::string> files(const ClassGrades& grades)
{
    std::vector<std::string> names;
    for (const GradedSession& session : grades.graded)
        names.push_back(session.file);
    return names;
}

const std::vector<UngradedSession> kUngraded = {
    {"nowak-inny-tekst.txt", "the exercise file " + cli::quotePath(kGroup + "/moje-cwiczenie.txt")
                                 + " is not the one the session was sat with: its SHA-256 differs"},
    {"nowak-zly-wiersz.txt", "line 8: unknown control \"Button99\""},
    {"stara-sesja.txt", "the session names no exercise (no \"ćwiczenie\" line); give one with --exercise", true},
};

TEST(ClassGrading, GradesEachSessionAgainstItsExerciseAndListsWhatItCannot)
{
    const ClassGrades grades = graded({kGroup});
    // The exercise file and the notes are no sessions.
    EXPECT_EQ(files(grades),
              (std::vector<std::string>{"kowalski-zanik-u1.txt", "kowalski-zanik-u2-1.txt", "kowalski-zanik-u2-2.txt",
                                        "zolc-moje-cwiczenie.txt", "żółć zanik-u1.txt"}));
    EXPECT_EQ(grades.ungraded, kUngraded);
    const GradedSession& fromFile = grades.graded[3];
    EXPECT_EQ(fromFile.sitting.trainee, "Łucja Żółć");
    EXPECT_EQ(fromFile.sitting.exerciseName, "moje-cwiczenie");
    EXPECT_EQ(fromFile.sitting.exerciseTitle, "Przełączenie po zaniku U2");
    EXPECT_EQ(fromFile.grading->monitor().verdict(), Verdict::Passed);
    EXPECT_EQ(grades.graded[4].grading->monitor().verdict(), Verdict::Failed);
}

TEST(ClassGrading, GradesAnOldSessionAgainstTheExerciseGiven)
{
    const ClassGrades grades = graded({kGroup, "", "zanik-u2"});
    ASSERT_EQ(files(grades).at(3), "stara-sesja.txt");
    EXPECT_EQ(grades.graded[3].sitting.exerciseName, "zanik-u2");
    EXPECT_EQ(grades.graded[3].grading->monitor().verdict(), Verdict::Passed);
    // Only the sessions that name none take it: the others keep theirs.
    EXPECT_EQ(grades.graded[0].sitting.exerciseName, "zanik-u1");
    EXPECT_EQ(grades.ungraded.size(), 2u);
}

TEST(ClassGrading, LooksForTheExerciseFilesWhereItIsTold)
{
    QTemporaryDir elsewhere;
    const ClassGrades grades = graded({kGroup, elsewhere.path().toStdString()});
    const auto missing = std::find_if(grades.ungraded.begin(), grades.ungraded.end(),
                                      [](const UngradedSession& s) { return s.file == "zolc-moje-cwiczenie.txt"; });
    ASSERT_NE(missing, grades.ungraded.end());
    EXPECT_TRUE(missing->reason.starts_with("its exercise: cannot read ")) << missing->reason;
    EXPECT_TRUE(missing->reason.ends_with("/moje-cwiczenie.txt\": No such file or directory")) << missing->reason;
}

TEST(ClassGrading, NamesTheExerciseByItsFileWhenTheHeadingHasNoOtherName)
{
    QTemporaryDir folder;
    const QString exercise = folder.filePath(QStringLiteral("moje-cwiczenie.txt"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kGroup + "/moje-cwiczenie.txt"), exercise));
    QFile session(folder.filePath(QStringLiteral("ola.txt")));
    ASSERT_TRUE(session.open(QIODevice::WriteOnly));
    session.write("# plik ćwiczenia: moje-cwiczenie.txt "
                  "sha256:2eafeb61b30ca3dfe9de614e7defba041de9eb23dbc1aada48981a5e46acd0b4\n");
    session.close();
    const ClassGrades grades = graded({folder.path().toStdString()});
    ASSERT_EQ(grades.graded.size(), 1u) << grades.ungraded.at(0).reason;
    EXPECT_EQ(grades.graded[0].sitting.exerciseName, "moje-cwiczenie");
    EXPECT_EQ(grades.graded[0].sitting.trainee, "");
}

TEST(ClassGrading, RefusesAFolderItCannotReadAndAnExerciseGivenThatIsNone)
{
    EXPECT_EQ(test::refused(gradeClass({kGroup + "/brak"})),
              "cannot read the folder " + cli::quotePath(kGroup + "/brak") + ": No such file or directory");
    EXPECT_FALSE(gradeClass({kGroup, "", "brak-takiego"}));
}

TEST(ClassTable, KeepsTheBestOfEachTraineesAttempts)
{
    const ClassGrades grades = graded({kGroup, "", "zanik-u2"});
    const ClassTable table = classTable(grades.graded);
    EXPECT_EQ(table.trainees,
              (std::vector<std::string>{"(bez nazwiska) stara-sesja.txt", "Kowalski, Jan \"Kuba\"", "Łucja Żółć"}));
    EXPECT_EQ(table.exercises, (std::vector<std::string>{"moje-cwiczenie", "zanik-u1", "zanik-u2"}));
    const ClassCell& twice = table.cells[1][2];
    EXPECT_EQ(twice.sessions, (std::vector<std::size_t>{1, 2}));  // 35 points, then 100
    EXPECT_EQ(twice.best, 2u);
    EXPECT_TRUE(table.cells[1][0].sessions.empty());
    EXPECT_EQ(table.cells[2][1].best, 5u);
}

TEST(ClassTable, TellsApartTwoExerciseFilesOfOneName)
{
    ClassGrades grades = graded({kGroup});
    ClassGrades copy = graded({kGroup});
    GradedSession other = std::move(copy.graded[3]);
    other.sitting.exerciseFile.sha256 = std::string(64, 'b');
    grades.graded.push_back(std::move(other));
    const ClassTable table = classTable(grades.graded);
    EXPECT_EQ(table.exercises, (std::vector<std::string>{"moje-cwiczenie (sha256 2eafeb61)",
                                                         "moje-cwiczenie (sha256 bbbbbbbb)", "zanik-u1", "zanik-u2"}));
}

TEST(ClassRules, CountsTheRightAnswersAndThePassedRunsOfEachRule)
{
    // Rule 19 opens W1 at the loss of U1 and rule 24 W2 at the loss of U2:
    // each asked twice, answered right once; rule 24 acts in the runs of
    // both exercises of the loss of U2.
    const std::vector<RuleTally> tallies = ruleTallies(graded({kGroup}).graded);
    EXPECT_EQ(tallies,
              (std::vector<RuleTally>{{15, 0, 0, 2, 1}, {16, 0, 0, 3, 2}, {19, 2, 1, 2, 1}, {24, 2, 1, 3, 2}}));
}

struct Field {
    const char* name;
    std::string text;
    std::string field;
};

class CsvField : public testing::TestWithParam<Field> {};

TEST_P(CsvField, IsQuotedWhenRfc4180AsksForIt) { EXPECT_EQ(cli::csvField(GetParam().text), GetParam().field); }

INSTANTIATE_TEST_SUITE_P(Class, CsvField,
                         testing::Values(Field{"Plain", "Łucja Żółć", "Łucja Żółć"}, Field{"Empty", "", ""},
                                         Field{"Comma", "Kowalski, Jan", "\"Kowalski, Jan\""},
                                         Field{"Quotes", "Jan \"Kuba\"", "\"Jan \"\"Kuba\"\"\""},
                                         Field{"LineFeed", "a\nb", "\"a\nb\""},
                                         Field{"CarriageReturn", "a\rb", "\"a\rb\""},
                                         Field{"BlanksKept", " a ", " a "}),
                         test::caseName);

TEST(ClassCsv, HasAHeaderAndARecordASessionEachEndingInCrLf)
{
    const std::string csv = classCsv(graded({kGroup}).graded);
    EXPECT_TRUE(csv.starts_with("session,trainee,exercise,started,score,threshold,verdict,ending,breaches,hints,"
                                "wrong_answers\r\n"));
    EXPECT_NE(
        csv.find("\r\nżółć zanik-u1.txt,Łucja Żółć,zanik-u1,2027-01-04 10:05,15,60,failed,cel osiągnięty,0,0,5\r\n"),
        std::string::npos)
        << csv;
}

struct Duration {
    const char* name;
    long long ticks;
    std::string iso;
};

class IsoDuration : public testing::TestWithParam<Duration> {};

TEST_P(IsoDuration, CountsTicksOf100Ms) { EXPECT_EQ(isoDuration(GetParam().ticks), GetParam().iso); }

INSTANTIATE_TEST_SUITE_P(Class, IsoDuration,
                         testing::Values(Duration{"None", 0, "PT0S"}, Duration{"Tenths", 123, "PT12.3S"},
                                         Duration{"WholeSeconds", 50, "PT5S"}, Duration{"Minute", 600, "PT1M0S"},
                                         Duration{"Minutes", 1234, "PT2M3.4S"},
                                         Duration{"Hours", 36000 + 610, "PT1H1M1S"}),
                         test::caseName);

struct Home {
    const char* name;
    std::string given;
    std::optional<std::string> home;
};

class XapiHome : public testing::TestWithParam<Home> {};

TEST_P(XapiHome, IsAnHttpAddressEndingInASlash) { EXPECT_EQ(xapiHome(GetParam().given), GetParam().home); }

INSTANTIATE_TEST_SUITE_P(
    Class, XapiHome,
    testing::Values(Home{"Https", "https://lms.szkola.example/sekvar", "https://lms.szkola.example/sekvar/"},
                    Home{"HttpWithSlash", "http://lms.example/", "http://lms.example/"},
                    Home{"NoScheme", "lms.example", std::nullopt},
                    Home{"OtherScheme", "ftp://lms.example", std::nullopt}, Home{"NoHost", "https://", std::nullopt},
                    Home{"Blank", "https://lms.example/a b", std::nullopt},
                    Home{"Quote", "https://lms.example/\"", std::nullopt}),
    test::caseName);

TEST(ExerciseIri, NamesABuiltInByNameAndAFileByItsText)
{
    Sitting builtin{"", "", "zanik-u1", "Zanik U1", "1.0"};
    EXPECT_EQ(exerciseIri(kXapiHome, builtin), "https://sekvar.invalid/exercises/zanik-u1");
    Sitting fromFile{"", "", "Moje ćwiczenie", "T", "1.0", {"Moje ćwiczenie.txt", std::string(64, 'c')}};
    EXPECT_EQ(exerciseIri(kXapiHome, fromFile), "https://sekvar.invalid/exercises/sha256/" + std::string(64, 'c'));
    Sitting odd{"", "", "zła nazwa/1", "T", "1.0"};
    EXPECT_EQ(exerciseIri(kXapiHome, odd), "https://sekvar.invalid/exercises/z%C5%82a%20nazwa%2F1");
}

}  // namespace
}  // namespace sekvar
