// Reading the scenario language: the lines it plays, the lines that say
// nothing, and the lines it refuses with the message the user is shown.

#include "ScenarioPrinting.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace sekvar {
namespace {

using test::PrintTo;  // a case prints as its name

// A line with the whole reading expected of it. The reading is a variant, so a case fixes the kind
// of line as well as its value; a line that says nothing is std::monostate.
struct GoodLine {
    const char* name;
    std::string line;
    ScenarioLine reading;
};

class ReadGoodLine : public testing::TestWithParam<GoodLine> {};

TEST_P(ReadGoodLine, GivesItsCommand)
{
    // Variants are equal only when they hold the same alternative with an equal value, so an error
    // or an empty reading fails here without a separate check. The raw line is streamed because
    // the reading alone does not show it.
    EXPECT_EQ(readScenarioLine(GetParam().line), GetParam().reading) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Scenario, ReadGoodLine,
    testing::Values(
        GoodLine{"ClickFirstButton", "click Button1", ClickCommand{"Button1"}},
        GoodLine{"ClickLastButton", "click Button18", ClickCommand{"Button18"}},
        GoodLine{"ClickKey", "click BitBtn4", ClickCommand{"BitBtn4"}},
        GoodLine{"ClickToolBarButton", "click SpeedButton3", ClickCommand{"SpeedButton3"}},
        GoodLine{"WordsApartByBlanksAndTabs", " \tclick \t Button11\t ", ClickCommand{"Button11"}},
        GoodLine{"CarriageReturnOfAWindowsLineEnd", "click Button12\r", ClickCommand{"Button12"}},
        GoodLine{"TickAlone", "tick", TickCommand{1}}, GoodLine{"TickOne", "tick 1", TickCommand{1}},
        GoodLine{"TickMost", "tick 1000000", TickCommand{1000000}},
        GoodLine{"TickLeadingZeros", "tick 0042", TickCommand{42}},
        GoodLine{"TickMoreLeadingZerosThanAnyNumberHasDigits", "tick " + std::string(40, '0') + "1000000",
                 TickCommand{1000000}},
        GoodLine{"State", "state", StateCommand{}}, GoodLine{"Blank", "", std::monostate{}},
        GoodLine{"OnlyBlanks", " \t\r", std::monostate{}}, GoodLine{"Comment", "# loss of U1", std::monostate{}},
        GoodLine{"CommentIndented", "   #click Button19", std::monostate{}},
        GoodLine{"CommentWithoutBlank", "#tick 0", std::monostate{}}, GoodLine{"Hint", " hint\r", HintCommand{}},
        GoodLine{"AnswerFirstBreaker", "answer W1", AnswerCommand{"W1"}},
        GoodLine{"AnswerLastBreaker", "answer W5", AnswerCommand{"W5"}},
        GoodLine{"AnswerRule", "answer 16", AnswerCommand{"16"}},
        GoodLine{"AnswerLastRule", "answer 42", AnswerCommand{"42"}},
        GoodLine{"AnswerNoMs", "answer 0", AnswerCommand{"0"}},
        GoodLine{"AnswerMostMs", "answer 1000000", AnswerCommand{"1000000"}},
        GoodLine{"AnswerNothingSwitches", "answer\tbrak ", AnswerCommand{"brak"}},
        GoodLine{"StartReady", "start ready praca-normalna",
                 StartCommand{StartCommand::From::Ready, "", "praca-normalna"}},
        GoodLine{"StartStateKeepsTheJsonAsWritten", "start state \"stan.json\"  {\"a\": [1, 2]} \r",
                 StartCommand{StartCommand::From::State, "stan.json", "{\"a\": [1, 2]}"}},
        GoodLine{"StartStateLabelWithEscapesAndBlanks", "start\tstate \"ćwiczenie \\\"Zanik U2\\\" \\\\ \"{}",
                 StartCommand{StartCommand::From::State, "ćwiczenie \"Zanik U2\" \\ ", "{}"}}),
    test::caseName);

// A line with the exact message it is refused with. The message carries no line number, since a
// single line does not know its place in a file.
struct BadLine {
    const char* name;
    std::string line;
    std::string message;
};

class ReadBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(ReadBadLine, IsRefusedWithItsMessage)
{
    EXPECT_EQ(readScenarioLine(GetParam().line), ScenarioLine(cli::Refusal{.message = GetParam().message}))
        << GetParam().line;
}

const std::string kTickRange = ": expected a whole number from 1 to 1000000";
const std::string kStartUsage = "start takes \"ready NAME\" or \"state\", a quoted label and a state's JSON";
// Unlike a tick count, an answer may be 0, as ms start at 0.
const std::string kAnswers = ": expected W1 to W5, a rule number, ms from 0 to 1000000 or \"brak\"";

INSTANTIATE_TEST_SUITE_P(
    Scenario, ReadBadLine,
    testing::Values(BadLine{"ClickWithoutName", "click", "click takes one control name"},
                    BadLine{"ClickTwoNames", "click Button1 Button2", "click takes one control name"},
                    BadLine{"ButtonAboveTheLast", "click Button19", "unknown control \"Button19\""},
                    BadLine{"ButtonZero", "click Button0", "unknown control \"Button0\""},
                    BadLine{"ButtonWithLeadingZero", "click Button01", "unknown control \"Button01\""},
                    BadLine{"NameInLowerCase", "click button1", "unknown control \"button1\""},
                    BadLine{"KeyAboveTheLast", "click BitBtn5", "unknown control \"BitBtn5\""},
                    BadLine{"ToolBarButtonAboveTheLast", "click SpeedButton5", "unknown control \"SpeedButton5\""},
                    BadLine{"ShapeIsNoControl", "click Shape12", "unknown control \"Shape12\""},
                    BadLine{"NameQuotedWithItsEscapes", "click \"\\\x01", "unknown control \"\\\"\\\\\\x01\""},
                    BadLine{"TickZero", "tick 0", "bad tick count \"0\"" + kTickRange},
                    BadLine{"TickOnlyZeros", "tick 000", "bad tick count \"000\"" + kTickRange},
                    BadLine{"TickAboveTheMost", "tick 1000001", "bad tick count \"1000001\"" + kTickRange},
                    BadLine{"TickBeyondAnyNumber", "tick 99999999999999999999999",
                            "bad tick count \"99999999999999999999999\"" + kTickRange},
                    BadLine{"TickNegative", "tick -5", "bad tick count \"-5\"" + kTickRange},
                    BadLine{"TickWithPlus", "tick +5", "bad tick count \"+5\"" + kTickRange},
                    BadLine{"TickNotANumber", "tick abc", "bad tick count \"abc\"" + kTickRange},
                    BadLine{"TickTrailingLetters", "tick 5x", "bad tick count \"5x\"" + kTickRange},
                    BadLine{"TickHexadecimal", "tick 0x10", "bad tick count \"0x10\"" + kTickRange},
                    BadLine{"TickFraction", "tick 1.5", "bad tick count \"1.5\"" + kTickRange},
                    BadLine{"TickTwoCounts", "tick 1 2", "tick takes at most one count"},
                    BadLine{"StateWithArgument", "state now", "state takes no arguments"},
                    BadLine{"TrailingCommentIsAnArgument", "state # now", "state takes no arguments"},
                    BadLine{"UnknownCommand", "clicks Button1", "unknown command \"clicks\""},
                    BadLine{"CommandInCapitals", "Click Button1", "unknown command \"Click\""},
                    BadLine{"HintWithArgument", "hint 2", "hint takes no arguments"},
                    BadLine{"AnswerAlone", "answer", "answer takes one word"},
                    BadLine{"AnswerTwoWords", "answer W4 16", "answer takes one word"},
                    BadLine{"AnswerBreakerZero", "answer W0", "bad answer \"W0\"" + kAnswers},
                    BadLine{"AnswerBreakerAboveTheLast", "answer W6", "bad answer \"W6\"" + kAnswers},
                    BadLine{"AnswerBreakerInLowerCase", "answer w4", "bad answer \"w4\"" + kAnswers},
                    BadLine{"AnswerNothingInCapitals", "answer BRAK", "bad answer \"BRAK\"" + kAnswers},
                    BadLine{"AnswerMsAboveTheMost", "answer 1000001", "bad answer \"1000001\"" + kAnswers},
                    BadLine{"AnswerLeadingZero", "answer 016", "bad answer \"016\"" + kAnswers},
                    BadLine{"AnswerNegative", "answer -100", "bad answer \"-100\"" + kAnswers},
                    BadLine{"AnswerWithUnit", "answer 300ms", "bad answer \"300ms\"" + kAnswers},
                    BadLine{"AnswerRuleWord", "answer R16", "bad answer \"R16\"" + kAnswers},
                    BadLine{"StartAlone", "start", kStartUsage},
                    BadLine{"StartReadyWithoutName", "start ready", kStartUsage},
                    BadLine{"StartReadyTwoNames", "start ready a b", kStartUsage},
                    BadLine{"StartFromElsewhere", "start file stan.json", kStartUsage},
                    BadLine{"StartStateWithoutLabel", "start state {}", kStartUsage},
                    BadLine{"StartStateLabelNotClosed", "start state \"stan {}",
                            "start state: the label's closing quote is missing"},
                    BadLine{"StartStateWithoutJson", "start state \"stan\"  ",
                            "start state: the state's JSON is missing after the label"},
                    BadLine{"StartStateJsonNotAnObject", "start state \"stan\" [1]",
                            "start state: the state's JSON is missing after the label"}),
    test::caseName);

// Checks the set of names by its size, which also catches a name accepted by mistake inside a
// family, where the tables above try only a few.
TEST(ScenarioControls, AreTheButtonsKeysAndToolBarButtons)
{
    int clickable = 0;
    for (const char* family : {"Button", "BitBtn", "SpeedButton"}) {
        // Running from 0 to 20 goes past both ends of each family, so 63 names are tried and 26
        // must pass. Adding or removing a control changes the sum below.
        for (int n = 0; n <= 20; ++n)
            clickable += isScenarioControl(family + std::to_string(n)) ? 1 : 0;
    }
    EXPECT_EQ(clickable, 18 + 4 + 4);
    // The whole name must match: no empty name, no family without its number, and no trailing
    // blank, which the line reader has already taken off.
    EXPECT_FALSE(isScenarioControl(""));
    EXPECT_FALSE(isScenarioControl("Button"));
    EXPECT_FALSE(isScenarioControl("Button1 "));
}

}  // namespace
}  // namespace sekvar
