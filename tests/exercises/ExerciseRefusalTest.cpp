// Every kind of bad line and bad file refused with its line and the message
// the user is shown: the first line and the statements' words alone, and
// the file as a whole.

#include "ExerciseTexts.h"
#include "exercises/ExerciseReader.h"

#include "tests/support/CaseName.h"
#include "tests/support/RefusalPrinter.h"

#include <gtest/gtest.h>

#include <string>

namespace sekvar {

namespace {

using namespace reader_test;
using test::PrintTo;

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

}  // namespace
}  // namespace sekvar
