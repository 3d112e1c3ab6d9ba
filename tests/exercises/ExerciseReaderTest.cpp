// Reading an exercise file: the example of its description read to the
// exercise it describes, the variants of each statement read to what they
// say, and every kind of bad line and bad file refused with its line and the
// message the user is shown.

#include "exercises/ExerciseReader.h"
#include "cli/Quote.h"

#include "tests/support/CaseName.h"
#include "tests/support/RefusalPrinter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <sys/stat.h>

namespace sekvar {

namespace {

using test::PrintTo;

// The least an exercise needs: its first line, a title, an instruction, a start and a time limit.
const std::string kHead = "sekvar-exercise 1\ntitle T\ninstruction I\n";
const std::string kHeadStart = kHead + "start ready praca-normalna\n";
const std::string kBase = kHeadStart + "time 60 s\n";  // five lines; a line added is line 6

Exercise baseExercise()
{
    Exercise exercise;
    exercise.title = "T";
    exercise.instruction = "I";
    exercise.start = {ExerciseStart::Kind::Ready, "praca-normalna", 4};
    exercise.timeLimit = 600;
    return exercise;
}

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
    const std::size_t begin = doc.find("```\n");
    const std::size_t end = doc.find("```", begin + 4);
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

struct BadFile {
    const char* name;
    std::string text;
    long long line;
    std::string message;
};

class ReadBadFile : public testing::TestWithParam<BadFile> {};

TEST_P(ReadBadFile, IsRefusedAtItsLine)
{
    const auto read = readExercise(GetParam().text);
    ASSERT_FALSE(read) << GetParam().text;
    EXPECT_EQ(*read.refusal(), (cli::Refusal{GetParam().line, GetParam().message})) << GetParam().text;
}

const std::string kTimeForm = ": expected a whole number and \"s\" or \"ms\"";
const std::string kPointsRange = ": expected a whole number from 0 to 100";
const std::string kCostRange = ": expected points from 0 to 100 or \"end\"";

// The first line and the statements' words alone.
INSTANTIATE_TEST_SUITE_P(
    Line, ReadBadFile,
    testing::Values(
        BadFile{"FirstNotTheVersion", "title T\nsekvar-exercise 1\n", 1,
                "the first statement must be \"sekvar-exercise 1\""},
        BadFile{"FirstUnknown", "# a comment first is fine\nexercise 1\n", 2,
                "the first statement must be \"sekvar-exercise 1\""},
        BadFile{"OtherVersion", "sekvar-exercise 2\n", 1, "unsupported version \"2\""},
        BadFile{"VersionMissing", "sekvar-exercise\n", 1, "\"sekvar-exercise\" needs its version, \"1\""},
        BadFile{"VersionTwice", kBase + "sekvar-exercise 1\n", 6, "a second \"sekvar-exercise\""},
        BadFile{"UnknownStatement", kBase + "goals fed 2\n", 6, "unknown statement \"goals\""},
        BadFile{"StatementInCapitals", kBase + "Hint 5 Tekst\n", 6, "unknown statement \"Hint\""},
        BadFile{"NotUtf8", kBase + "hint 5 Zanik \xff\n", 6, "the line is not UTF-8"},
        BadFile{"ControlCharacter", kBase + "hint 5 Za\x1bnik\n", 6, "the line holds a control character"},
        BadFile{"TitleWithoutText", "sekvar-exercise 1\ntitle \t \n", 2, "\"title\" needs a text"},
        BadFile{"TitleTooLong", "sekvar-exercise 1\ntitle " + std::string(200, 'x') + "ż\n", 2,
                "a title is longer than 200 characters"},
        BadFile{"TitleTwice", kBase + "title Drugi\n", 6, "a second \"title\""},
        BadFile{"InstructionWithoutText", kBase + "instruction\n", 6, "\"instruction\" needs a text"},
        BadFile{"StartWithoutKind", kHead + "start praca-normalna\n", 4,
                "\"start\" needs \"ready NAME\" or \"file PATH\""},
        BadFile{"StartUnknownKind", kHead + "start state a.json\n", 4,
                "\"start\" needs \"ready NAME\" or \"file PATH\""},
        BadFile{"StartPathOfTwoWords", kHead + "start file a b.json\n", 4,
                "\"start\" needs \"ready NAME\" or \"file PATH\""},
        BadFile{"UnknownReadyState", kHead + "start ready praca\n", 4, "unknown ready state \"praca\""},
        BadFile{"StartTwice", kBase + "start file a.json\n", 6, "a second \"start\""},
        BadFile{"TimeWithoutTime", kHeadStart + "time\n", 5, "\"time\" needs a time such as \"60 s\""},
        BadFile{"TimeWithoutUnit", kHeadStart + "time 60\n", 5, "\"time\" needs a time such as \"60 s\""},
        BadFile{"TimeUnknownUnit", kHeadStart + "time 1 min\n", 5, "bad time \"1 min\"" + kTimeForm},
        BadFile{"TimeNegative", kHeadStart + "time -5 s\n", 5, "bad time \"-5 s\"" + kTimeForm},
        BadFile{"TimeFraction", kHeadStart + "time 1.5 s\n", 5, "bad time \"1.5 s\"" + kTimeForm},
        BadFile{"TimeNotAWholeTick", kHeadStart + "time 250 ms\n", 5,
                "a time must be a multiple of 100 ms: \"250 ms\""},
        BadFile{"TimeZero", kHeadStart + "time 0 s\n", 5, "the time limit must be at least 100 ms: \"0 s\""},
        BadFile{"TimeOver24Hours", kHeadStart + "time 86401 s\n", 5, "a time must be at most 24 h: \"86401 s\""},
        BadFile{"TimeBeyondAnyNumber", kHeadStart + "time 99999999999999999999999 ms\n", 5,
                "a time must be at most 24 h: \"99999999999999999999999 ms\""},
        BadFile{"TimeTwice", kBase + "time 10 s\n", 6, "a second \"time\""},
        BadFile{"PassWithoutScore", kBase + "pass\n", 6, "\"pass\" needs a score from 0 to 100"},
        BadFile{"PassAbove100", kBase + "pass 101\n", 6, "bad score \"101\"" + kPointsRange},
        BadFile{"PassTwice", kBase + "pass 50\npass 60\n", 7, "a second \"pass\""},
        BadFile{"FaultWithoutKind", kBase + "fault\n", 6, "\"fault\" needs a kind: loss, return, dip or flicker"},
        BadFile{"UnknownFault", kBase + "fault surge U1 at 5 s\n", 6, "unknown fault \"surge\""},
        BadFile{"UnknownSupply", kBase + "fault loss U4 at 5 s\n", 6, "unknown supply \"U4\""},
        BadFile{"SupplyInLowerCase", kBase + "fault return u1 at 5 s\n", 6, "unknown supply \"u1\""},
        BadFile{"LossWithoutAt", kBase + "fault loss U1 5 s\n", 6, "\"fault loss\" needs \"Uk at TIME\""},
        BadFile{"ReturnWithADuration", kBase + "fault return U1 at 5 s for 1 s\n", 6,
                "\"fault return\" needs \"Uk at TIME\""},
        BadFile{"DipWithoutFor", kBase + "fault dip U1 at 5 s during 1 s\n", 6,
                "\"fault dip\" needs \"Uk at TIME for TIME\""},
        BadFile{"FlickerWithAMisspeltWord", kBase + "fault flicker U1 at 5 s for 300 ms count 3 each 1 s\n", 6,
                "\"fault flicker\" needs \"Uk at TIME for TIME count N every TIME\""},
        BadFile{"FaultTimeNotAWholeTick", kBase + "fault loss U1 at 5050 ms\n", 6,
                "a time must be a multiple of 100 ms: \"5050 ms\""},
        BadFile{"DipOfNoTime", kBase + "fault dip U2 at 5 s for 0 ms\n", 6,
                "a dip must last at least 100 ms: \"for 0 ms\""},
        BadFile{"FlickerPeriodNoLongerThanTheDip", kBase + "fault flicker U2 at 5 s for 500 ms count 3 every 500 ms\n",
                6,
                "a flicker's period must be longer than its dip: \"every 500 ms\" is not longer than \"for 500 ms\""},
        BadFile{"FlickerOnceStillNeedsALongerPeriod", kBase + "fault flicker U3 at 2 s for 200 ms count 1 every 0 ms\n",
                6, "a flicker's period must be longer than its dip: \"every 0 ms\" is not longer than \"for 200 ms\""},
        BadFile{"FlickerCountZero", kBase + "fault flicker U2 at 5 s for 100 ms count 0 every 1 s\n", 6,
                "bad count \"0\": expected a whole number from 1 to 100"},
        BadFile{"FlickerCountAbove100", kBase + "fault flicker U2 at 5 s for 100 ms count 101 every 1 s\n", 6,
                "bad count \"101\": expected a whole number from 1 to 100"},
        BadFile{"GoalAlone", kBase + "goal\n", 6, "\"goal\" needs a condition or \"within TIME\""},
        BadFile{"UnknownGoal", kBase + "goal powered 2\n", 6, "unknown goal \"powered\""},
        BadFile{"FedWithoutSection", kBase + "goal fed\n", 6, "\"goal fed\" needs a section: 1, 2 or 3"},
        BadFile{"UnknownSection", kBase + "goal unfed 4\n", 6, "unknown section \"4\""},
        BadFile{"BreakerWithoutState", kBase + "goal breaker W4\n", 6,
                "\"goal breaker\" needs \"Wj closed\" or \"Wj open\""},
        BadFile{"BreakerShut", kBase + "goal breaker W4 shut\n", 6,
                "\"goal breaker\" needs \"Wj closed\" or \"Wj open\""},
        BadFile{"UnknownBreaker", kBase + "goal breaker W6 open\n", 6, "unknown breaker \"W6\""},
        BadFile{"ModeUnknown", kBase + "goal mode automatic\n", 6, "\"goal mode\" needs \"auto\" or \"manual\""},
        BadFile{"SettingAlone", kBase + "goal setting\n", 6, "\"goal setting\" needs a setting and its value"},
        BadFile{"UnknownSetting", kBase + "goal setting speed 5 s\n", 6, "unknown setting \"speed\""},
        BadFile{"DelayWithoutUnit", kBase + "goal setting loss-delay 5\n", 6,
                "\"goal setting loss-delay\" needs a time such as \"5 s\""},
        BadFile{"DelayOver10Seconds", kBase + "goal setting close-delay 10100 ms\n", 6,
                "a delay must be at most 10 s: \"10100 ms\""},
        BadFile{"OptionYes", kBase + "goal setting ups yes\n", 6, "\"goal setting ups\" needs \"on\" or \"off\""},
        BadFile{"WithinWithoutTime", kBase + "goal within\n", 6, "\"goal within\" needs a time such as \"30 s\""},
        BadFile{"WithinTwice", kBase + "goal fed 2\ngoal within 5 s\ngoal within 6 s\n", 8, "a second \"goal within\""},
        BadFile{"LimitAlone", kBase + "limit\n", 6, "\"limit\" needs a kind: joined, unfed or hand"},
        BadFile{"UnknownLimit", kBase + "limit crossed end\n", 6, "unknown limit \"crossed\""},
        BadFile{"JoinedWithoutCost", kBase + "limit joined\n", 6, "\"limit joined\" needs a cost: points or \"end\""},
        BadFile{"CostAbove100", kBase + "limit joined 101\n", 6, "bad cost \"101\"" + kCostRange},
        BadFile{"CostAWord", kBase + "limit joined stop\n", 6, "bad cost \"stop\"" + kCostRange},
        BadFile{"UnfedWithoutCost", kBase + "limit unfed 2 5 s\n", 6, "\"limit unfed\" needs \"N TIME COST\""},
        BadFile{"UnfedSectionZero", kBase + "limit unfed 0 5 s 10\n", 6, "unknown section \"0\""},
        BadFile{"UnfedTimeNotAWholeTick", kBase + "limit unfed 2 50 ms 10\n", 6,
                "a time must be a multiple of 100 ms: \"50 ms\""},
        BadFile{"HandWithoutCost", kBase + "limit hand W2\n", 6, "\"limit hand\" needs \"Wj COST\""},
        BadFile{"HandUnknownBreaker", kBase + "limit hand W0 5\n", 6, "unknown breaker \"W0\""},
        BadFile{"HintWithoutText", kBase + "hint 10\n", 6, "\"hint\" needs points and a text"},
        BadFile{"HintPointsAWord", kBase + "hint ten Tekst\n", 6, "bad points \"ten\"" + kPointsRange},
        BadFile{"PredictAlone", kBase + "predict\n", 6,
                "\"predict\" needs \"at TIME\" and a question: breaker, rule or ms"},
        BadFile{"PredictWithoutAt", kBase + "predict 6 s breaker 20\n", 6,
                "\"predict\" needs \"at TIME\" and a question: breaker, rule or ms"},
        BadFile{"UnknownQuestion", kBase + "predict at 6 s section 20\n", 6,
                "unknown question \"section\": expected breaker, rule or ms"},
        BadFile{"BreakerWithoutPoints", kBase + "predict at 6 s breaker\n", 6,
                "\"predict at TIME breaker\" needs points"},
        BadFile{"RuleWithTwoPoints", kBase + "predict at 6 s rule 10 20\n", 6, "\"predict at TIME rule\" needs points"},
        BadFile{"MsWithoutTolerance", kBase + "predict at 6 s ms 20\n", 6,
                "\"predict at TIME ms\" needs a tolerance and points"},
        BadFile{"ToleranceNotAWholeTick", kBase + "predict at 6 s ms 150 20\n", 6,
                "a time must be a multiple of 100 ms: \"150 ms\""},
        BadFile{"PredictPointsAbove100", kBase + "predict at 6 s rule 200\n", 6, "bad points \"200\"" + kPointsRange}),
    test::caseName);

// The file as a whole: what it must hold, and what must agree between its lines.
INSTANTIATE_TEST_SUITE_P(
    File, ReadBadFile,
    testing::Values(BadFile{"Empty", "", 0, "no \"sekvar-exercise\" line"},
                    BadFile{"OnlyCommentsAndBlanks", "# sekvar-exercise 1\n\n  \n", 0, "no \"sekvar-exercise\" line"},
                    BadFile{"NoTitle", "sekvar-exercise 1\ninstruction I\nstart ready praca-normalna\ntime 60 s\n", 0,
                            "no \"title\" line"},
                    BadFile{"NoInstruction", "sekvar-exercise 1\ntitle T\nstart ready praca-normalna\ntime 60 s\n", 0,
                            "no \"instruction\" line"},
                    BadFile{"NoStart", kHead + "time 60 s\n", 0, "no \"start\" line"},
                    BadFile{"NoTime", kHeadStart, 0, "no \"time\" line"},
                    BadFile{"ABadLineBeforeAMissingOne", "sekvar-exercise 1\nfoo\n", 2, "unknown statement \"foo\""},
                    BadFile{"WithinWithoutAGoal", kBase + "goal within 5 s\n", 6,
                            "\"goal within\" without a goal condition"},
                    BadFile{"WithinPastTheTimeLimit", kBase + "goal fed 1\ngoal within 61 s\n", 7,
                            "\"goal within 61 s\" is past the time limit"},
                    BadFile{"WithinBeforeALaterTimeLimit", kHeadStart + "goal within 30 s\ngoal fed 1\ntime 20 s\n", 5,
                            "\"goal within 30 s\" is past the time limit"},
                    BadFile{"PredictionPastTheTimeLimit", kBase + "predict at 70 s rule 5\n", 6,
                            "\"predict at 70 s\" is past the time limit"},
                    BadFile{"FirstPredictionPastInFileOrder",
                            kBase + "predict at 5 s rule 5\npredict at 60100 ms breaker 5\npredict at 61 s rule 5\n", 7,
                            "\"predict at 60100 ms\" is past the time limit"}),
    test::caseName);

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
