// The four keys of the front panel: paging, the delays with their wrap-around
// and texts, the options that are set and cleared, and the redraw every key asks for.

#include "panel/Keypad.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace sekvar {
namespace {

using test::PrintTo;  // a case prints as its name

using Number = SimulatorState::Number;

enum class Key { Right, Left, Up, Down };

void press(SimulatorState& s, Key key)
{
    switch (key) {
    case Key::Right:
        nextPage(s);
        break;
    case Key::Left:
        previousPage(s);
        break;
    case Key::Up:
        increaseSetting(s);
        break;
    case Key::Down:
        decreaseSetting(s);
        break;
    }
}

const char* nameOf(Key key)
{
    switch (key) {
    case Key::Right:
        return "right";
    case Key::Left:
        return "left";
    case Key::Up:
        return "up";
    // Down is handled by the default, so that every path returns a name.
    default:
        return "down";
    }
}

// Everything the keys may touch, for messages.
std::string settingsOf(const SimulatorState& s)
{
    // Supplies, breakers, the mode and the status text are left out. If a comparison of whole
    // states fails and this text looks right, the difference lies in one of those.
    std::ostringstream out;
    out << "page " << s.Page << "; delays " << s.LossDelayMs << " '" << s.LossDelayText << "', " << s.ReturnDelayMs
        << " '" << s.ReturnDelayText << "', " << s.OpenDelayMs << " '" << s.OpenDelayText << "', " << s.CloseDelayMs
        << " '" << s.CloseDelayText << "'; options " << s.InternalBlock << " '" << s.InternalBlockText << "', "
        << s.ReturnCyclesBlocked << " '" << s.ReturnBlockText << "', " << s.UpsSupply << " '" << s.UpsText
        << "'; display valid " << s.DisplayValid;
    return out.str();
}

// A state after some use: every setting with a value and text of its own, so
// that a key that touches the wrong setting shows.
SimulatorState inUse(int page)
{
    SimulatorState s;
    s.Page = page;
    s.LossDelayMs = 1100;
    s.LossDelayText = "1100";
    s.ReturnDelayMs = 2200;
    s.ReturnDelayText = "2200";
    s.OpenDelayMs = 3300;
    s.OpenDelayText = "3300";
    s.CloseDelayMs = 4400;
    s.CloseDelayText = "4400";
    s.InternalBlock = false;
    s.InternalBlockText = "<Odblokowany>";
    s.ReturnCyclesBlocked = true;
    s.ReturnBlockText = "<Zablokowane>";
    s.UpsSupply = false;
    s.UpsText = "<Wył.>";
    // No key may touch these fields. They are given values here so that a key which resets or
    // overwrites them makes the comparison fail.
    s.SupplyOn[2] = true;
    s.BreakerClosed[4] = true;
    s.AutoMode = s.AutomatActive = true;
    s.StatusText = "";
    // Starts out true, so that a false value after a press can only come from the key.
    s.DisplayValid = true;
    return s;
}

// ---------------------------------------------------------------------------
// Paging.

struct PageCase {
    const char* name;
    int page;
    Key key;
    int expected;
};

class Paging : public testing::TestWithParam<PageCase> {};

// The expected state is a copy in which just the page and DisplayValid differ, and the whole
// states are compared, so a change to any other field fails too. A key that leaves the page where
// it is must still ask for a redraw.
TEST_P(Paging, MovesThePageAndNothingElse)
{
    const PageCase& c = GetParam();
    SimulatorState s = inUse(c.page);
    SimulatorState expected = s;
    expected.Page = c.expected;
    expected.DisplayValid = false;
    press(s, c.key);
    EXPECT_TRUE(s == expected) << settingsOf(s);
}

// The cases gather around the two ends because the keys differ there: right goes from 7 to 0,
// while left stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Keypad, Paging,
    testing::Values(PageCase{"RightFrom0", 0, Key::Right, 1}, PageCase{"RightFrom1", 1, Key::Right, 2},
                    PageCase{"RightFrom4", 4, Key::Right, 5}, PageCase{"RightFrom6", 6, Key::Right, 7},
                    PageCase{"RightFrom7WrapsTo0", 7, Key::Right, 0}, PageCase{"LeftFrom7", 7, Key::Left, 6},
                    PageCase{"LeftFrom5", 5, Key::Left, 4}, PageCase{"LeftFrom1", 1, Key::Left, 0},
                    PageCase{"LeftFrom0StaysAt0", 0, Key::Left, 0}),
    test::caseName);

TEST(Keypad, RightKeyRunsThroughAllPagesAndBackTo0)
{
    SimulatorState s;
    for (int press = 1; press <= 16; ++press) {
        nextPage(s);
        EXPECT_EQ(s.Page, press % 8) << "press " << press;
    }
}

TEST(Keypad, LeftKeyFrom7Reaches0AfterSevenPressesAndStays)
{
    SimulatorState s;
    s.Page = 7;
    for (int press = 1; press <= 7; ++press)
        previousPage(s);
    EXPECT_EQ(s.Page, 0);
    s.DisplayValid = true;
    previousPage(s);
    EXPECT_EQ(s.Page, 0);
    EXPECT_FALSE(s.DisplayValid);
}

// ---------------------------------------------------------------------------
// Delays: one step of 100 ms a press, wrapping at both ends, with their text.

struct DelayCase {
    // The expected text is written out beside the expected number and not computed from it, so the
    // two are checked independently.
    const char* name;
    int page;
    Number startMs;
    Key key;
    int presses;
    Number expectedMs;
    const char* expectedText;
};

// Returns a reference, so the same mapping serves to prepare the start state and the expected one.
// Page 4 falls under the default, as would any page outside 1 to 3; the cases stay within 1 to 4.
Number& delayOnPage(SimulatorState& s, int page)
{
    switch (page) {
    case 1:
        return s.LossDelayMs;
    case 2:
        return s.ReturnDelayMs;
    case 3:
        return s.OpenDelayMs;
    default:
        return s.CloseDelayMs;
    }
}

// Must pair the pages with the same delays as delayOnPage(), or a test would set the number of one
// delay and the text of another.
std::string& delayTextOnPage(SimulatorState& s, int page)
{
    switch (page) {
    case 1:
        return s.LossDelayText;
    case 2:
        return s.ReturnDelayText;
    case 3:
        return s.OpenDelayText;
    default:
        return s.CloseDelayText;
    }
}

class DelayKeys : public testing::TestWithParam<DelayCase> {};

TEST_P(DelayKeys, ChangeOnlyThePagesDelayAndItsText)
{
    const DelayCase& c = GetParam();
    SimulatorState s = inUse(c.page);
    delayOnPage(s, c.page) = c.startMs;
    // The start text is made to agree with the start value, so the state before the press is one
    // the keys could have left.
    delayTextOnPage(s, c.page) = std::to_string(c.startMs);
    SimulatorState expected = s;
    // Set from the case and not stepped along with the presses, so the loop below is judged by its
    // end result alone.
    delayOnPage(expected, c.page) = c.expectedMs;
    delayTextOnPage(expected, c.page) = c.expectedText;
    expected.DisplayValid = false;

    for (int i = 0; i < c.presses; ++i)
        press(s, c.key);
    EXPECT_TRUE(s == expected) << settingsOf(s);
}

// Two presses across an end show that stepping goes on after the wrap: 10000, 0, 100 upwards and
// 0, 10000, 9900 downwards. The full circle takes 101 presses because both 0 and 10000 count as
// values: from 500 it is 95 presses to 10000, one to 0 and five back to 500.
INSTANTIATE_TEST_SUITE_P(Keypad, DelayKeys,
                         testing::Values(DelayCase{"UpOnPage1From10000WrapsTo0", 1, 10000, Key::Up, 1, 0, "0"},
                                         DelayCase{"DownOnPage1From0WrapsTo10000", 1, 0, Key::Down, 1, 10000, "10000"},
                                         DelayCase{"ThreeUpsOnPage2From0", 2, 0, Key::Up, 3, 300, "300"},
                                         DelayCase{"UpOnPage3To2500", 3, 2400, Key::Up, 1, 2500, "2500"},
                                         DelayCase{"UpOnPage4From9900To10000", 4, 9900, Key::Up, 1, 10000, "10000"},
                                         DelayCase{"DownOnPage4From100To0", 4, 100, Key::Down, 1, 0, "0"},
                                         DelayCase{"DownOnPage2From10000To9900", 2, 10000, Key::Down, 1, 9900, "9900"},
                                         DelayCase{"UpOnPage3TwiceFrom10000", 3, 10000, Key::Up, 2, 100, "100"},
                                         DelayCase{"DownOnPage1TwiceFrom0", 1, 0, Key::Down, 2, 9900, "9900"},
                                         DelayCase{"UpOnPage4FullCircle", 4, 500, Key::Up, 101, 500, "500"}),
                         test::caseName);

// From the start: to 10000 and back to 0, either way round, shows "0", not an empty text.
TEST(Keypad, DelayBackTo0ShowsTheText0)
{
    for (const Key there : {Key::Up, Key::Down}) {
        SimulatorState s;
        s.Page = 1;
        const Key back = there == Key::Up ? Key::Down : Key::Up;
        // Going up takes 100 steps of 100 ms to reach 10000; going down takes one press through
        // the wrap. The same number of opposite presses leads back to 0, so one round returns by
        // steps and the other by the wrap.
        const int pressesThere = there == Key::Up ? 100 : 1;
        for (int i = 0; i < pressesThere; ++i)
            press(s, there);
        // Asserted and not merely expected, because the way back says nothing if the far end was
        // not reached.
        ASSERT_EQ(s.LossDelayMs, 10000) << nameOf(there);
        ASSERT_EQ(s.LossDelayText, "10000") << nameOf(there);
        for (int i = 0; i < pressesThere; ++i)
            press(s, back);
        EXPECT_EQ(s.LossDelayMs, 0) << nameOf(there);
        EXPECT_EQ(s.LossDelayText, "0") << nameOf(there);
    }
}

// ---------------------------------------------------------------------------
// Options: the up key sets, the down key clears; neither toggles.

struct OptionCase {
    // The number of presses matters here: a key that toggled would pass a single press but not
    // two, nor a press on an option already in the wanted state.
    const char* name;
    int page;
    bool start;
    Key key;
    int presses;
    bool expected;
    const char* expectedText;
};

// Page 7 falls under the default, so the cases must keep to pages 5 to 7. optionTextOnPage() has
// to follow the same pairing.
bool& optionOnPage(SimulatorState& s, int page)
{
    switch (page) {
    case 5:
        return s.InternalBlock;
    case 6:
        return s.ReturnCyclesBlocked;
    default:
        return s.UpsSupply;
    }
}

std::string& optionTextOnPage(SimulatorState& s, int page)
{
    switch (page) {
    case 5:
        return s.InternalBlockText;
    case 6:
        return s.ReturnBlockText;
    default:
        return s.UpsText;
    }
}

class OptionKeys : public testing::TestWithParam<OptionCase> {};

TEST_P(OptionKeys, SetOrClearOnlyThePagesOption)
{
    const OptionCase& c = GetParam();
    // Each case runs with the text present and again with it empty. The text from inUse() may
    // already be the expected one, as for clearing InternalBlock, where it starts as
    // "<Odblokowany>"; then only the empty round proves that the key writes it.
    for (const bool textsEmpty : {false, true}) {
        SimulatorState s = inUse(c.page);
        optionOnPage(s, c.page) = c.start;
        if (textsEmpty)  // before the first redraw
            optionTextOnPage(s, c.page).clear();
        // Copied after the start value and text are in place, so that the comparison allows for
        // changes to this option, its text and DisplayValid alone.
        SimulatorState expected = s;
        optionOnPage(expected, c.page) = c.expected;
        optionTextOnPage(expected, c.page) = c.expectedText;
        expected.DisplayValid = false;

        for (int i = 0; i < c.presses; ++i)
            press(s, c.key);
        EXPECT_TRUE(s == expected) << settingsOf(s) << (textsEmpty ? ", text empty before" : "");
    }
}

// Each option is both set and cleared, and each page also has a case where a press must leave the
// option as it is, through a second press or a matching start.
INSTANTIATE_TEST_SUITE_P(
    Keypad, OptionKeys,
    testing::Values(OptionCase{"UpSetsInternalBlock", 5, false, Key::Up, 1, true, "<Zablokowany>"},
                    OptionCase{"UpTwiceLeavesInternalBlockSet", 5, false, Key::Up, 2, true, "<Zablokowany>"},
                    OptionCase{"DownClearsInternalBlock", 5, true, Key::Down, 1, false, "<Odblokowany>"},
                    OptionCase{"UpSetsReturnCyclesBlocked", 6, false, Key::Up, 1, true, "<Zablokowane>"},
                    OptionCase{"UpOnSetReturnCyclesBlockedKeepsIt", 6, true, Key::Up, 1, true, "<Zablokowane>"},
                    OptionCase{"DownClearsReturnCyclesBlocked", 6, true, Key::Down, 1, false, "<Odblokowane>"},
                    OptionCase{"DownTwiceLeavesReturnCyclesCleared", 6, true, Key::Down, 2, false, "<Odblokowane>"},
                    OptionCase{"UpSetsUpsSupply", 7, false, Key::Up, 1, true, "<Zał.>"},
                    OptionCase{"DownClearsUpsSupply", 7, true, Key::Down, 1, false, "<Wył.>"},
                    OptionCase{"DownOnClearedUpsSupplyKeepsIt", 7, false, Key::Down, 1, false, "<Wył.>"}),
    test::caseName);

TEST(Keypad, UpTwiceThenDownOnPage5)
{
    SimulatorState s;
    s.Page = 5;
    increaseSetting(s);
    increaseSetting(s);
    EXPECT_TRUE(s.InternalBlock);
    EXPECT_EQ(s.InternalBlockText, "<Zablokowany>");
    decreaseSetting(s);
    EXPECT_FALSE(s.InternalBlock);
    EXPECT_EQ(s.InternalBlockText, "<Odblokowany>");
}

// ---------------------------------------------------------------------------
// Every key on every page asks for a redraw; on page 0 that is all the up and
// down keys do.

TEST(Keypad, EveryKeyOnEveryPageClearsDisplayValid)
{
    // Covers all 32 pairs of page and key, including those where the key changes nothing else,
    // such as left on page 0.
    for (int page = 0; page <= 7; ++page) {
        for (const Key key : {Key::Right, Key::Left, Key::Up, Key::Down}) {
            SimulatorState s = inUse(page);
            press(s, key);
            EXPECT_FALSE(s.DisplayValid) << nameOf(key) << " key on page " << page;
        }
    }
}

TEST(Keypad, UpAndDownOnPage0ChangeNothingButDisplayValid)
{
    for (const Key key : {Key::Up, Key::Down}) {
        // Tried on a default state as well as a used one, so that a key which fills in or resets
        // settings on page 0 shows in at least one of them.
        for (const bool fresh : {false, true}) {
            SimulatorState s = fresh ? SimulatorState{} : inUse(0);
            // Set for both kinds of state and before the copy is made, so the cleared flag is the
            // one difference the comparison allows.
            s.DisplayValid = true;
            SimulatorState expected = s;
            expected.DisplayValid = false;
            press(s, key);
            EXPECT_TRUE(s == expected) << nameOf(key) << " key: " << settingsOf(s);
        }
    }
}

}  // namespace
}  // namespace sekvar
