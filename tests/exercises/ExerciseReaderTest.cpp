// Reading an exercise file: the example of its description read to the
// exercise it describes, and the variants of each statement read to what
// they say.

#include "ExerciseTexts.h"
#include "exercises/ExerciseReader.h"

#include "tests/support/CaseName.h"
#include "tests/support/RefusalPrinter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace sekvar {

namespace {

using namespace reader_test;
using test::PrintTo;

// Gives the bytes of the file as they are; binary mode keeps line ends from being translated. A
// file that cannot be opened gives an empty string and no error, so the caller has to check for
// that.
std::string read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The example the format's description opens with: its first block of code.
std::string documentedExample()
{
    const std::string doc = read(SEKVAR_EXERCISE_FORMAT_DOC);
    // Looks for a fence with nothing after the backticks. If the first block named a language, its
    // opening fence would not match, but its closing fence would, and the text after the block
    // would be taken instead.
    const std::size_t begin = doc.find("```\n");
    // The 4 skips the three backticks and the line end, so the opening fence is not found again as
    // the closing one. If begin is npos the sum wraps round to 3, which does no harm because begin
    // is tested before either value is used.
    const std::size_t end = doc.find("```", begin + 4);
    // Without both fences the result is empty, which the test reports. With begin at 100 and end
    // at 150 the text starts at 104 and is 150 - 100 - 4 = 46 characters long, its last line end
    // included.
    return begin == std::string::npos || end == std::string::npos ? std::string()
                                                                  : doc.substr(begin + 4, end - begin - 4);
}

TEST(ExerciseReader, ReadsTheDocumentedExample)
{
    const std::string text = documentedExample();
    ASSERT_NE(text, "");
    const auto read = readExercise(text);
    ASSERT_TRUE(read) << read.refusal()->text();

    Exercise expected;
    expected.title = "Przełączenie po zaniku U2";
    expected.instruction = "Praca normalna, automat włączony. Za 5 s zaniknie napięcie U2.\n"
                           "Obserwuj, jak automat przełączy sekcję 2 na U1, nie dotykając niczego.";
    expected.start = {ExerciseStart::Kind::Ready, "praca-normalna", 5};
    expected.timeLimit = 600;
    expected.passScore = 60;
    expected.speed = 4;  // ×2
    expected.faults = {Fault{FaultKind::Loss, 2, 50}};
    expected.goal = {{GoalCondition::Kind::Fed, 2, false, "", 0, 10},
                     {GoalCondition::Kind::Breaker, 4, true, "", 0, 11}};
    expected.goalDeadline = 300;
    expected.limits = {{Limit::Kind::Joined, 0, 0, {0, true}, 13}, {Limit::Kind::Hand, 2, 0, {20, false}, 14}};
    expected.hints = {{10, "Automat otwiera W2, a po zwłoce zamknięcia zamyka W4."}};
    expected.predictions = {{Prediction::Ask::Breaker, 60, 0, 20, 16}, {Prediction::Ask::Ms, 60, 100, 20, 17}};
    EXPECT_TRUE(*read == expected);
    EXPECT_EQ(read->deadline(), 300);
}

struct GoodFile {
    // GoogleTest takes only letters, digits and underscores in the names a generator such as
    // test::caseName gives it, and no name twice in one suite, so keep to that when adding a case.
    const char* name;
    std::string text;
    std::function<void(Exercise&)> change;  // what it says beyond baseExercise()
};

class ReadGoodFile : public testing::TestWithParam<GoodFile> {};

TEST_P(ReadGoodFile, GivesWhatItSays)
{
    const auto read = readExercise(GetParam().text);
    ASSERT_TRUE(read) << read.refusal()->text();
    Exercise expected = baseExercise();
    GetParam().change(expected);
    const Exercise& got = *read;
    EXPECT_TRUE(got == expected) << GetParam().text;
    // Field by field, so that a failure shows where.
    EXPECT_EQ(got.title, expected.title);
    EXPECT_EQ(got.instruction, expected.instruction);
    EXPECT_EQ(got.start.name, expected.start.name);
    EXPECT_EQ(got.start.line, expected.start.line);
    EXPECT_EQ(got.faults.size(), expected.faults.size());
    EXPECT_EQ(got.goal, expected.goal);
    EXPECT_EQ(got.limits, expected.limits);
    EXPECT_EQ(got.predictions, expected.predictions);
}

using Kind = GoalCondition::Kind;

INSTANTIATE_TEST_SUITE_P(
    Exercise, ReadGoodFile,
    testing::Values(
        GoodFile{"Least", kBase, [](Exercise&) {}},
        GoodFile{"LossAtTheStart", kBase + "fault loss U1 at 0 s\n",
                 [](Exercise& e) {
                     e.faults = {Fault{FaultKind::Loss, 1, 0}};
                 }},
        GoodFile{"ReturnInMs", kBase + "fault return U3 at 1500 ms\n",
                 [](Exercise& e) {
                     e.faults = {Fault{FaultKind::Return, 3, 15}};
                 }},
        GoodFile{"Dip", kBase + "fault dip U2 at 5 s for 300 ms\n",
                 [](Exercise& e) {
                     e.faults = {Fault{FaultKind::Dip, 2, 50, 300}};
                 }},
        GoodFile{"Flicker", kBase + "fault flicker U1 at 2 s for 200 ms count 3 every 1 s\n",
                 [](Exercise& e) {
                     e.faults = {Fault{FaultKind::Flicker, 1, 20, 200, 3, 1000}};
                 }},
        GoodFile{"FlickerPeriodJustLongerThanTheDip",
                 kBase + "fault flicker U3 at 2 s for 500 ms count 2 every 600 ms\n",
                 [](Exercise& e) {
                     e.faults = {Fault{FaultKind::Flicker, 3, 20, 500, 2, 600}};
                 }},
        GoodFile{"FaultsInFileOrder", kBase + "fault return U2 at 9 s\nfault loss U2 at 1 s\n",
                 [](Exercise& e) {
                     e.faults = {Fault{FaultKind::Return, 2, 90}, Fault{FaultKind::Loss, 2, 10}};
                 }},
        GoodFile{"GoalsOfEachKind",
                 kBase + "goal fed 1\ngoal unfed 3\ngoal breaker W5 open\ngoal mode manual\ngoal mode auto\n",
                 [](Exercise& e) {
                     e.goal = {{Kind::Fed, 1, false, "", 0, 6},
                               {Kind::Unfed, 3, false, "", 0, 7},
                               {Kind::Breaker, 5, false, "", 0, 8},
                               {Kind::Mode, 0, false, "", 0, 9},
                               {Kind::Mode, 0, true, "", 0, 10}};
                 }},
        GoodFile{"SettingsOfEachKind",
                 kBase
                     + "goal setting loss-delay 0 s\ngoal setting return-delay 10 s\ngoal setting open-delay 300 ms\n"
                       "goal setting close-delay 1200 ms\ngoal setting ups on\ngoal setting return-blocking off\n"
                       "goal setting internal-block on\n",
                 [](Exercise& e) {
                     e.goal = {{Kind::Setting, 0, false, "loss-delay", 0, 6},
                               {Kind::Setting, 0, false, "return-delay", 10000, 7},
                               {Kind::Setting, 0, false, "open-delay", 300, 8},
                               {Kind::Setting, 0, false, "close-delay", 1200, 9},
                               {Kind::Setting, 0, false, "ups", 1, 10},
                               {Kind::Setting, 0, false, "return-blocking", 0, 11},
                               {Kind::Setting, 0, false, "internal-block", 1, 12}};
                 }},
        GoodFile{"WithinAtTheTimeLimit", kBase + "goal within 60 s\ngoal fed 2\n",
                 [](Exercise& e) {
                     e.goal = {{Kind::Fed, 2, false, "", 0, 7}};
                     e.goalDeadline = 600;
                 }},
        GoodFile{"LimitsWithPointsAndEnd", kBase + "limit joined 0\nlimit unfed 2 1500 ms end\nlimit hand W1 100\n",
                 [](Exercise& e) {
                     e.limits = {{Limit::Kind::Joined, 0, 0, {0, false}, 6},
                                 {Limit::Kind::Unfed, 2, 15, {0, true}, 7},
                                 {Limit::Kind::Hand, 1, 0, {100, false}, 8}};
                 }},
        GoodFile{"PredictionsSortedByTickThenFile",
                 kBase
                     + "predict at 9 s rule 5\npredict at 3 s breaker 6\npredict at 9 s ms 200 ms 7\n"
                       "predict at 3 s rule 8\npredict at 60 s breaker 0\n",
                 [](Exercise& e) {
                     e.predictions = {{Prediction::Ask::Breaker, 30, 0, 6, 7},
                                      {Prediction::Ask::Rule, 30, 0, 8, 9},
                                      {Prediction::Ask::Rule, 90, 0, 5, 6},
                                      {Prediction::Ask::Ms, 90, 200, 7, 8},
                                      {Prediction::Ask::Breaker, 600, 0, 0, 10}};
                 }},
        GoodFile{"ToleranceAsABareNumberOfMs", kBase + "predict at 6 s ms 100 20\npredict at 6 s ms 0 ms 5\n",
                 [](Exercise& e) {
                     e.predictions = {{Prediction::Ask::Ms, 60, 100, 20, 6}, {Prediction::Ask::Ms, 60, 0, 5, 7}};
                 }},
        GoodFile{"ShortestDip", kBase + "fault dip U1 at 1 s for 100 ms\n",
                 [](Exercise& e) {
                     e.faults = {Fault{FaultKind::Dip, 1, 10, 100}};
                 }},
        GoodFile{"TitleOfTheLongestLength",
                 "sekvar-exercise 1\ntitle " + std::string(198, 'x')
                     + "żź\n"
                       "instruction I\nstart ready praca-normalna\ntime 60 s\n",
                 [](Exercise& e) { e.title = std::string(198, 'x') + "żź"; }},
        GoodFile{"TextsKeepTheirInnerBlanksAndHintsTheirOrder",
                 "sekvar-exercise 1\ntitle  Zanik \t U2  \ninstruction Pierwsza.\ninstruction   Druga  linia.\n"
                 "start ready praca-normalna\ntime 60 s\nhint 0 Najpierw  to.\nhint 100 Potem #to.\n",
                 [](Exercise& e) {
                     e.title = "Zanik \t U2";
                     e.start.line = 5;
                     e.instruction = "Pierwsza.\nDruga  linia.";
                     e.hints = {{0, "Najpierw  to."}, {100, "Potem #to."}};
                 }},
        GoodFile{"CommentsBlanksAndWindowsLineEnds",
                 "# ćwiczenie\r\n\r\nsekvar-exercise 1\r\n  # title X\r\ntitle T\r\ninstruction I\r\n"
                 "start ready praca-normalna\r\ntime 60 s\r\n#pass 10\r\npass 0\r\n",
                 [](Exercise& e) {
                     e.start.line = 7;
                     e.passScore = 0;
                 }},
        GoodFile{"StartFromAFileAsWritten", kHead + "start file ../stany/moj-stan.json\ntime 60 s\n",
                 [](Exercise& e) {
                     e.start = {ExerciseStart::Kind::File, "../stany/moj-stan.json", 4};
                 }},
        GoodFile{"AnotherReadyState", kHead + "start ready tylko-u3\ntime 60 s\n",
                 [](Exercise& e) { e.start.name = "tylko-u3"; }},
        GoodFile{"ShortestTimeLimit", kHeadStart + "time 100 ms\n", [](Exercise& e) { e.timeLimit = 1; }},
        GoodFile{"LongestTimeLimit", kHeadStart + "time 86400 s\n", [](Exercise& e) { e.timeLimit = 864000; }},
        GoodFile{"StatementsInAnyOrderAfterTheFirst",
                 "sekvar-exercise 1\ntime 60 s\npass 75\nstart ready praca-normalna\ninstruction I\ntitle T\n",
                 [](Exercise& e) { e.passScore = 75; }}),
    test::caseName);

}  // namespace
}  // namespace sekvar
