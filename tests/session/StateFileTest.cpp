#include "session/StateFile.h"
#include "automation/Tick.h"
#include "panel/Keypad.h"

#include "tests/support/CaseName.h"
#include "tests/support/RefusalPrinter.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <variant>

namespace sekvar {
namespace {

using test::PrintTo;

// Normal operation with the delays set by the keys: loss 500 ms, return 1000
// ms, opening 300 ms, closing 200 ms, the display back on page 0.
void press(SimulatorState& s, void (*key)(SimulatorState&), int times)
{
    for (int i = 0; i < times; ++i)
        key(s);
}

SimulatorState normalOperation()
{
    SimulatorState s;
    nextPage(s);
    press(s, increaseSetting, 5);
    nextPage(s);
    press(s, increaseSetting, 10);
    nextPage(s);
    press(s, increaseSetting, 3);
    nextPage(s);
    press(s, increaseSetting, 2);
    press(s, previousPage, 4);
    for (int k = 1; k <= kSupplies; ++k)
        s.SupplyOn[k] = true;
    s.AutoMode = true;
    for (int i = 0; i < 40; ++i)
        Tick(s);
    return s;
}

// Goes through text in memory, with no file involved. The result holds the message instead of a
// state when the reader refuses its own writer's text.
StateFileResult roundTrip(const SimulatorState& s, long long tick) { return readStateFileText(stateFileText(s, tick)); }

// --- What is written ---------------------------------------------------------

TEST(StateFileText, WritesTheFormatTheVersionTheTickAndEveryFieldInOrder)
{
    SimulatorState s;
    s.SupplyOn[2] = true;
    s.UpsText = "<Zał.>";
    s.UpsSupply = true;
    const std::string text = stateFileText(s, 42);
    EXPECT_TRUE(text.starts_with("{\n  \"format\": \"sekvar-state\",\n  \"version\": 1,\n  \"tick\": 42,\n"
                                 "  \"state\": {\n    \"SupplyOn\": [false, true, false],\n"))
        << text;
    // The line break and indent before the name and the comma after the value pin the whole line,
    // so the angle brackets and the Polish letter have to be written as they are, not as escapes.
    EXPECT_NE(text.find("\n    \"UpsText\": \"<Zał.>\",\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("    \"CloseTicks\": 0\n  }\n}\n")) << text;
    // The same state writes the same text.
    EXPECT_EQ(text, stateFileText(s, 42));
}

// --- Round trips -------------------------------------------------------------

// States a run can reach: random clicks, keys and ticks on the core, each
// state on the way written and read back whole.
TEST(StateFileRoundTrip, EveryStateOfRandomRunsReadsBackTheSame)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        SimulatorState s;
        for (long long tick = 0; tick < 400;) {
            const StateFileResult read = roundTrip(s, tick);
            ASSERT_TRUE(read) << "seed " << seed << ", tick " << tick << ": " << read.refusal()->text();
            ASSERT_EQ(*read, (SavedState{s, tick})) << "seed " << seed << ", tick " << tick;
            switch (random() % 9) {
            case 0:
                s.SupplyOn[static_cast<int>(random() % 3) + 1] ^= true;
                s.DisplayValid = false;
                break;
            case 1:
                s.AutoMode = random() % 2 != 0;
                s.DisplayValid = false;
                break;
            case 2:
                if (!s.AutomatActive)
                    s.BreakerClosed[static_cast<int>(random() % 5) + 1] ^= true;
                s.DisplayValid = false;
                break;
            case 3:
                nextPage(s);
                break;
            case 4:
                previousPage(s);
                break;
            case 5:
                increaseSetting(s);
                break;
            case 6:
                decreaseSetting(s);
                break;
            default:
                for (unsigned n = random() % 12; n > 0; --n, ++tick)
                    Tick(s);
            }
        }
    }
}

TEST(StateFileRoundTrip, ExtremesReadBackTheSame)
{
    SimulatorState s = normalOperation();
    s.LossTicks[1] = std::numeric_limits<SimulatorState::Number>::max();  // held there by the tick
    s.ReturnTicks[3] = std::numeric_limits<SimulatorState::Number>::max();
    s.OpenTicks = kLargestRuleCount;
    s.CloseTicks = kLargestRuleCount;
    EXPECT_EQ(*roundTrip(s, kLargestTick), (SavedState{s, kLargestTick}));
    EXPECT_EQ(*roundTrip(SimulatorState{}, 0), (SavedState{}));
}

// With the opening and closing delays at their 10 s, the loss of U1 counts
// the opening of W1 and then the closing of W4 up to the largest count the
// reader takes, and never past it.
TEST(StateFileRoundTrip, TheRulesCountersReachTheLargestCountAndNoMore)
{
    SimulatorState s = normalOperation();
    press(s, nextPage, 3);
    while (s.OpenDelayMs != 10000)
        decreaseSetting(s);  // down from 300 ms and round past 0
    nextPage(s);
    while (s.CloseDelayMs != 10000)
        decreaseSetting(s);
    press(s, nextPage, 4);  // pages 5..7 and back to 0
    s.SupplyOn[1] = false;
    SimulatorState::Number mostOpening = 0;
    SimulatorState::Number mostClosing = 0;
    for (long long tick = 0; tick < 300; ++tick) {
        Tick(s);
        mostOpening = std::max(mostOpening, s.OpenTicks);
        mostClosing = std::max(mostClosing, s.CloseTicks);
        ASSERT_TRUE(roundTrip(s, tick)) << "tick " << tick;
    }
    EXPECT_FALSE(s.BreakerClosed[1]);
    EXPECT_TRUE(s.BreakerClosed[4]);
    EXPECT_EQ(mostOpening, kLargestRuleCount);
    EXPECT_EQ(mostClosing, kLargestRuleCount);
}

// --- Refusals ----------------------------------------------------------------

struct BadFile {
    const char* name;
    const char* replace;  // a piece of the good file, or empty for the whole file
    const char* with;
    // Compared whole, not as a part. Lines and columns count from 1: in TooDeep the first bracket
    // stands in column 11, so column 42 is the 32nd bracket. The file's outer object is already
    // one level, which makes that bracket the 33rd.
    const char* message;
};

// Each row changes the file of normalOperation() at tick 120 in one place.
constexpr BadFile kBadFiles[] = {
    {"Empty", "", "", "line 1, column 1: the file is empty"},
    {"OnlySpace", "", " \n ", "line 2, column 2: no JSON value, only white space"},
    {"NotAnObject", "", "[1, 2]", "the file holds an array, not a JSON object"},
    {"MissingComma", "\"version\": 1,", "\"version\": 1", "line 4, column 3: expected ',' or '}'"},
    {"TrailingComma", "\"CloseTicks\": 0", "\"CloseTicks\": 0,",
     "line 37, column 3: expected a field name in double quotes"},
    {"UnclosedText", "\"StatusText\": \"\"", "\"StatusText\": \"", "line 32, column 21: a control character in a text"},
    {"BadEscape", "\"<Wył.>\"", "\"<Wy\\ł.>\"", "line 31, column 20: an unknown escape in a text"},
    {"NotUtf8", "<Wył.>", "<Wy\xB3.>", "line 31, column 20: not UTF-8"},
    {"Comment", "\"tick\": 120,", "\"tick\": 120, // now", "line 4, column 16: expected a field name in double quotes"},
    {"TrailingData", "", "{}x", "line 1, column 3: data after the end of the JSON value"},
    {"SecondDocument", "\n}\n", "\n}\n{}\n", "line 39, column 1: data after the end of the JSON value"},
    {"TooDeep", "\"tick\": 120", "\"tick\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
     "line 4, column 42: nested deeper than 32 levels"},
    {"OtherFormat", "\"sekvar-state\"", "\"sekvar-session\"",
     "field \"format\": \"sekvar-session\" is not \"sekvar-state\""},
    {"NoFormat", "\"format\": \"sekvar-state\",", "", "field \"format\" is missing: not a state file"},
    {"OtherVersion", "\"version\": 1", "\"version\": 2",
     "field \"version\": 2 is not 1, the version this program reads"},
    {"VersionAsText", "\"version\": 1", "\"version\": \"1\"", "field \"version\" is a text, not a whole number"},
    {"NoVersion", "\"version\": 1,", "", "field \"version\" is missing"},
    {"UnknownTopField", "\"tick\": 120,", "\"tick\": 120, \"author\": \"x\",",
     "field \"author\" is not a field of a state file"},
    {"NoTick", "\"tick\": 120,", "", "field \"tick\" is missing"},
    {"NegativeTick", "\"tick\": 120", "\"tick\": -1",
     "field \"tick\": -1 is not within 0..1000000000000, more than any run plays"},
    {"TickPastTheLargest", "\"tick\": 120", "\"tick\": 1000000000001",
     "field \"tick\": 1000000000001 is not within 0..1000000000000, more than any run plays"},
    {"TickPastItsType", "\"tick\": 120", "\"tick\": 9223372036854775808",
     "field \"tick\": 9223372036854775808 is not within 0..1000000000000, more than any run plays"},
    {"FractionalTick", "\"tick\": 120", "\"tick\": 120.5", "field \"tick\": 120.5 is not a whole number"},
    {"StateNotObject", "\"state\": {", "\"state\": 1, \"x\": {", "field \"x\" is not a field of a state file"},
    {"MissingField", "\"AutoMode\": true,", "", "field \"AutoMode\" is missing"},
    {"UnknownField", "\"AutoMode\": true,", "\"AutoMode\": true, \"Automode\": true,",
     "field \"Automode\" is not a field of the state"},
    {"RepeatedField", "\"AutoMode\": true,", "\"AutoMode\": true, \"AutoMode\": false,",
     "line 12, column 23: field \"AutoMode\" appears twice"},
    {"BoolAsNumber", "\"AutoMode\": true", "\"AutoMode\": 1", "field \"AutoMode\" is a number, not true or false"},
    {"NumberAsText", "\"Page\": 0", "\"Page\": \"0\"", "field \"Page\" is a text, not a whole number"},
    {"TextAsNull", "\"StatusText\": \"\"", "\"StatusText\": null", "field \"StatusText\" is null, not a text"},
    {"ArrayAsBool", "\"SupplyOn\": [true, true, true]", "\"SupplyOn\": true",
     "field \"SupplyOn\" is true or false, not an array"},
    {"ShortArray", "\"SupplyOn\": [true, true, true]", "\"SupplyOn\": [true, true]",
     "field \"SupplyOn\" has 2 items, not 3"},
    {"LongArray", "\"BreakerClosed\": [true, true, true, false, false]",
     "\"BreakerClosed\": [true, true, true, false, false, false]", "field \"BreakerClosed\" has 6 items, not 5"},
    {"ItemOfWrongType", "\"VoltageSeen\": [true, true, true]", "\"VoltageSeen\": [true, \"true\", true]",
     "field \"VoltageSeen\" item 2 is a text, not true or false"},
    {"NegativeCounter", "\"LossTicks\": [0, 0, 0]", "\"LossTicks\": [0, -1, 0]",
     "field \"LossTicks\" item 2: -1 is not within 0..2147483647"},
    {"CounterPastItsType", "\"LossTicks\": [0, 0, 0]", "\"LossTicks\": [0, 0, 2147483648]",
     "field \"LossTicks\" item 3: 2147483648 is not within 0..2147483647"},
    {"OpeningCountPastTheLargest", "\"OpenTicks\": 0", "\"OpenTicks\": 100",
     "field \"OpenTicks\": 100 is not within 0..99, the most a run holds"},
    {"ClosingCountAtItsTypesLargest", "\"CloseTicks\": 0", "\"CloseTicks\": 2147483647",
     "field \"CloseTicks\": 2147483647 is not within 0..99, the most a run holds"},
    {"DelayNotAStep", "\"LossDelayMs\": 500", "\"LossDelayMs\": 150",
     "field \"LossDelayMs\": 150 is not a multiple of 100"},
    {"DelayTooLong", "\"CloseDelayMs\": 200", "\"CloseDelayMs\": 10100",
     "field \"CloseDelayMs\": 10100 is not within 0..10000"},
    {"DelayTicksTooMany", "\"OpenDelayTicks\": 3", "\"OpenDelayTicks\": 101",
     "field \"OpenDelayTicks\": 101 is not within 0..100"},
    {"DelayTicksNotDerived", "\"OpenDelayTicks\": 3", "\"OpenDelayTicks\": 4",
     "field \"OpenDelayTicks\": 4 is not OpenDelayMs / 100 (3), as the tick derives it"},
    {"PagePastTheLast", "\"Page\": 0", "\"Page\": 8", "field \"Page\": 8 is not within 0..7"},
    {"DelayTextOfAnotherValue", "\"LossDelayText\": \"500\"", "\"LossDelayText\": \"600\"",
     "field \"LossDelayText\": \"600\" does not show LossDelayMs (500), which the display writes as \"500\""},
    {"DelayTextEmptyForAValue", "\"ReturnDelayText\": \"1000\"", "\"ReturnDelayText\": \"\"",
     "field \"ReturnDelayText\": \"\" does not show ReturnDelayMs (1000), which the display writes as \"1000\""},
    {"OptionTextOfTheOtherValue", "\"UpsText\": \"<Wył.>\"", "\"UpsText\": \"<Zał.>\"",
     "field \"UpsText\": \"<Zał.>\" does not show UpsSupply (false), which the display writes as \"<Wył.>\""},
    {"StatusOfNoKind", "\"StatusText\": \"\"", "\"StatusText\": \"Blocked\"",
     "field \"StatusText\": \"Blocked\" is neither \"\" nor \"Blokada\""},
};

class StateFileRefusal : public testing::TestWithParam<BadFile> {};

TEST_P(StateFileRefusal, NamesTheFieldAndTheProblem)
{
    const BadFile& row = GetParam();
    std::string text = stateFileText(normalOperation(), 120);
    if (std::string_view(row.replace).empty()) {
        text = row.with;
    } else {
        const std::size_t at = text.find(row.replace);
        ASSERT_NE(at, std::string::npos) << "the good file has no " << row.replace << ":\n" << text;
        text.replace(at, std::string_view(row.replace).size(), row.with);
    }
    const StateFileResult read = readStateFileText(text);
    ASSERT_FALSE(read) << text;
    EXPECT_EQ(read.refusal()->text(), row.message) << text;
}

INSTANTIATE_TEST_SUITE_P(StateFile, StateFileRefusal, testing::ValuesIn(kBadFiles), test::caseName);

TEST(StateFileRefusal, TheGoodFileOfTheTableIsRead)
{
    const SimulatorState s = normalOperation();
    EXPECT_EQ(*roundTrip(s, 120), (SavedState{s, 120}));
}

// --- Input echoed in a refusal ----------------------------------------------

// Each row changes the good file of the table above in one place; its input
// comes back escaped and cut, so the message stays one short line.
struct HostileFile {
    const char* name;
    std::string replace;
    std::string with;
    std::string message;
};

class StateFileHostileInput : public testing::TestWithParam<HostileFile> {};

TEST_P(StateFileHostileInput, IsQuotedInOneShortLine)
{
    const HostileFile& row = GetParam();
    std::string text = stateFileText(normalOperation(), 120);
    const std::size_t at = text.find(row.replace);
    ASSERT_NE(at, std::string::npos) << row.replace;
    text.replace(at, row.replace.size(), row.with);
    const StateFileResult read = readStateFileText(text);
    ASSERT_FALSE(read);
    const std::string message = read.refusal()->text();
    EXPECT_EQ(message, row.message);
    EXPECT_LE(message.size(), 200u);
    EXPECT_TRUE(std::none_of(message.begin(), message.end(), [](char c) { return c >= 0 && c < 0x20; }));
}

const std::string kDigits(60000, '9');
const std::string kLongName(10000, 'x');
const std::string kCutName = "\"" + std::string(60, 'x') + "\"... (cut; 10000 bytes in all)";

INSTANTIATE_TEST_SUITE_P(
    StateFile, StateFileHostileInput,
    testing::Values(
        HostileFile{"HugeTick", "\"tick\": 120", "\"tick\": " + kDigits,
                    "field \"tick\": " + std::string(60, '9')
                        + "... (cut; 60000 bytes in all) is not within 0..1000000000000, more than any run plays"},
        HostileFile{"HugeFraction", "\"Page\": 0", "\"Page\": 0." + kDigits,
                    "field \"Page\": 0." + std::string(58, '9')
                        + "... (cut; 60002 bytes in all) is not a whole number"},
        HostileFile{"HugeVersion", "\"version\": 1", "\"version\": " + kDigits,
                    "field \"version\": " + std::string(60, '9')
                        + "... (cut; 60000 bytes in all) is not 1, the version this program reads"},
        HostileFile{"LongUnknownField", "\"AutoMode\": true,", "\"AutoMode\": true, \"" + kLongName + "\": 1,",
                    "field " + kCutName + " is not a field of the state"},
        HostileFile{"LongRepeatedField", "\"state\": {",
                    "\"" + kLongName + "\": 1, \"" + kLongName + "\": 2, \"state\": {",
                    "line 5, column 10010: field " + kCutName + " appears twice"},
        HostileFile{"EscapesInAFieldName", "\"AutoMode\": true,",
                    "\"AutoMode\": true, \"\\u001b[31mAuto\\nMode\": true,",
                    "field \"\\x1b[31mAuto\\x0aMode\" is not a field of the state"},
        HostileFile{"LongTextWithEscapes", "\"StatusText\": \"\"", "\"StatusText\": \"\\u001b[31m" + kLongName + "\"",
                    "field \"StatusText\": \"\\x1b[31m" + std::string(55, 'x')
                        + "\"... (cut; 10005 bytes in all) is neither \"\" nor \"Blokada\""}),
    test::caseName);

// Before the first tick the texts are empty and the thresholds may lag their
// delays: a state a run holds after its first keys, and the loader takes it.
TEST(StateFileRefusal, StaleThresholdsAndEmptyTextsAreTakenWhereARunHoldsThem)
{
    SimulatorState s;
    nextPage(s);
    increaseSetting(s);  // LossDelayMs 100, its threshold still 0 until the tick
    ASSERT_FALSE(s.DisplayValid);
    EXPECT_TRUE(roundTrip(s, 0));
    s.DisplayValid = true;  // as if a tick had run, which would have set the threshold
    EXPECT_EQ(test::refused(roundTrip(s, 0)),
              "field \"LossDelayTicks\": 0 is not LossDelayMs / 100 (1), as the tick derives it");
}

struct UnreadCase {
    const char* name;
    std::function<std::string(const test::ScratchFolder&)> path;
    std::string refusal;
};

class StateFileUnread : public testing::TestWithParam<UnreadCase> {
protected:
    test::ScratchFolder folder;
};

// Only a regular file is read, and never waited on: a FIFO or a device named
// by mistake would otherwise hold the program up, or fill its memory.
TEST_P(StateFileUnread, IsRefusedWithTheReason)
{
    EXPECT_EQ(test::refused(readStateFile(GetParam().path(folder))), GetParam().refusal);
}

const std::string kNotRegular = "cannot read the file: not a regular file";

INSTANTIATE_TEST_SUITE_P(
    StateFile, StateFileUnread,
    testing::Values(
        UnreadCase{"Missing", [](const test::ScratchFolder& f) { return f / "state.json"; },
                   "cannot read the file: No such file or directory"},
        UnreadCase{"AFolder", [](const test::ScratchFolder& f) { return f.folder("state.json"); }, kNotRegular},
        UnreadCase{"AFifo", [](const test::ScratchFolder& f) { return f.fifo("state.json"); }, kNotRegular},
        UnreadCase{"DevZero", [](const test::ScratchFolder&) { return std::string("/dev/zero"); }, kNotRegular},
        UnreadCase{"DevNull", [](const test::ScratchFolder&) { return std::string("/dev/null"); }, kNotRegular},
        UnreadCase{"OverTheLargest",
                   [](const test::ScratchFolder& f) { return f.sparseFile("state.json", kLargestStateFile + 1); },
                   "the file is larger than 64 KiB, too large for a state file"}),
    test::caseName);

}  // namespace
}  // namespace sekvar
