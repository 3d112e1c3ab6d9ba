// Writing a run back as a scenario: it reads like a hand-written one, and
// it reads back to the commands that were written.

#include "scenario/ScenarioWriter.h"
#include "ScenarioPrinting.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace sekvar {
namespace {

using test::PrintTo;  // a case prints as its name

// The commands of a scenario, every line read back without an error.
std::vector<ScenarioCommand> readBack(const std::string& scenario)
{
    std::vector<ScenarioCommand> commands;
    std::istringstream lines(scenario);
    for (std::string line; std::getline(lines, line);) {
        const ScenarioLine reading = readScenarioLine(line);
        if (const auto* refusal = std::get_if<cli::Refusal>(&reading))
            ADD_FAILURE() << "\"" << line << "\": " << refusal->message;
        if (const auto* command = std::get_if<ScenarioCommand>(&reading))
            commands.push_back(*command);
    }
    return commands;
}

// Fixes the exact text, which the round trips below cannot do: reading back loses the comments and
// does not tell "tick" from "tick 1".
TEST(ScenarioWriter, WritesARunAsItWouldBeWrittenByHand)
{
    std::ostringstream out;
    ScenarioWriter writer(out);
    writer.click("Button11", "Zał. U1");
    writer.tick();
    // Ticks in a row are gathered and written as one line when something else follows: these two
    // become "tick 2" just before the comment of the next click.
    writer.tick();
    writer.click("BitBtn2", "Następna strona");
    writer.click("Button18", "Praca automatyczna");
    writer.tick(6);
    writer.state();
    // A single tick is written without a count.
    writer.tick();
    // Writes the ticks still held back; without it the last "tick" would be missing from the text.
    writer.finish();
    EXPECT_EQ(out.str(), "# \"Zał. U1\"\nclick Button11\n"
                         "tick 2\n"
                         "# \"Następna strona\"\nclick BitBtn2\n"
                         "# \"Praca automatyczna\"\nclick Button18\n"
                         "tick 6\n"
                         "state\n"
                         "tick\n");
}

// The calls to make on a writer and the commands expected when its text is read back. The calls
// are kept as a function so that each case can run its own sequence.
struct RoundTrip {
    const char* name;
    std::function<void(ScenarioWriter&)> write;
    std::vector<ScenarioCommand> commands;
};

class WrittenScenario : public testing::TestWithParam<RoundTrip> {};

TEST_P(WrittenScenario, ReadsBackToTheSameCommands)
{
    std::ostringstream out;
    ScenarioWriter writer(out);
    GetParam().write(writer);
    // Called for each case, so that one ending in ticks has them written before the text is read.
    writer.finish();
    EXPECT_EQ(readBack(out.str()), GetParam().commands) << out.str();
}

INSTANTIATE_TEST_SUITE_P(
    Scenario, WrittenScenario,
    testing::Values(
        RoundTrip{"Nothing", [](ScenarioWriter&) {}, {}},
        RoundTrip{"TicksBetweenClicksAsOneCount",
                  [](ScenarioWriter& w) {
                      w.tick(3);
                      w.tick();
                      w.click("SpeedButton1", "Symulator");
                      w.tick();
                  },
                  {TickCommand{4}, ClickCommand{"SpeedButton1"}, TickCommand{1}}},
        RoundTrip{"StretchLongerThanOneLineTakes",
                  [](ScenarioWriter& w) {
                      w.tick(2 * kMaxTickCount + 5);
                      w.state();
                  },
                  {TickCommand{kMaxTickCount}, TickCommand{kMaxTickCount}, TickCommand{5}, StateCommand{}}},
        RoundTrip{
            "ExactlyTheMostInOneLine", [](ScenarioWriter& w) { w.tick(kMaxTickCount); }, {TickCommand{kMaxTickCount}}},
        // A caption that would break its comment line or be taken for a command.
        RoundTrip{"CaptionStaysOnItsCommentLine",
                  [](ScenarioWriter& w) {
                      w.click("Button12", "Wył.\nclick Button19\r\"U1\"\\");
                      w.click("BitBtn1", "");
                  },
                  {ClickCommand{"Button12"}, ClickCommand{"BitBtn1"}}},
        RoundTrip{"StartReady",
                  [](ScenarioWriter& w) {
                      w.start({StartCommand::From::Ready, "", "tylko-u3"});
                      w.tick(2);
                  },
                  {StartCommand{StartCommand::From::Ready, "", "tylko-u3"}, TickCommand{2}}},
        // A label with quotes, backslashes and a line break stays one label.
        RoundTrip{"StartStateLabelStaysOneLabel",
                  [](ScenarioWriter& w) {
                      w.start({StartCommand::From::State, "a \"b\"\\\nc", "{}"});
                  },
                  {StartCommand{StartCommand::From::State, "a \"b\"\\ c", "{}"}}},
        RoundTrip{"HintsAndAnswersAfterTheTicksBeforeThem",
                  [](ScenarioWriter& w) {
                      w.tick(3);
                      w.hint();
                      w.answer("W4");
                      w.tick();
                      w.answer("300");
                  },
                  {TickCommand{3}, HintCommand{}, AnswerCommand{"W4"}, TickCommand{1}, AnswerCommand{"300"}}},
        RoundTrip{"FinishTwiceWritesTheTicksOnce",
                  [](ScenarioWriter& w) {
                      w.tick(2);
                      w.finish();
                      w.finish();
                  },
                  {TickCommand{2}}}),
    test::caseName);

}  // namespace
}  // namespace sekvar
