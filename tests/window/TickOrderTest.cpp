// Where the order of the steps inside one tick shows on the window: breaker
// symbols are set before the rules run, the LCD text only on a tick that a
// click asked for, and the block status from the mode of the same tick.

#include "FormFixture.h"

#include <algorithm>
#include <vector>

namespace sekvar::test {
namespace {

using enum NamedColour;

bool showsBlocked(const std::vector<LcdText>& texts)
{
    return std::find(texts.begin(), texts.end(), kBlocked) != texts.end();
}

using FormTickOrder = FormTest;

// All supplies on with every delay at 0 ms: the first tick in automatic
// operation closes W1, W2 and W3 by the rules, after the symbols were set.
TEST_F(FormTickOrder, BreakerSwitchedByTheRulesShowsFromTheNextTick)
{
    run({"Button11", "Button13", "Button15", "Button18", "tick"});
    ASSERT_TRUE(state().BreakerClosed[1]);
    ASSERT_TRUE(state().BreakerClosed[2]);
    ASSERT_TRUE(state().BreakerClosed[3]);
    expectLooks({{"Shape1", false},
                 {"Shape24", true},
                 {"Shape36", false},
                 {"Shape37", true},
                 {"Shape2", false},
                 {"Shape25", true},
                 {"Shape39", false},
                 {"Shape40", true},
                 {"Shape3", false},
                 {"Shape26", true},
                 {"Shape42", false},
                 {"Shape43", true}});

    tick();
    expectLooks({{"Shape1", true},
                 {"Shape24", false},
                 {"Shape36", true},
                 {"Shape37", false},
                 {"Shape2", true},
                 {"Shape25", false},
                 {"Shape39", true},
                 {"Shape40", false},
                 {"Shape3", true},
                 {"Shape26", false},
                 {"Shape42", true},
                 {"Shape43", false}});
}

TEST_F(FormTickOrder, KeyChangesTheLcdTextOnlyAtTheNextTick)
{
    tick();
    const std::vector<LcdText> mimicPage = lcdTexts();
    const Looks beforeKey = looks();

    click("BitBtn2");
    EXPECT_EQ(state().Page, 1);
    EXPECT_EQ(lcdTexts(), mimicPage);
    EXPECT_EQ(changedLooks(beforeKey, looks()), Looks{}) << "a key touches no control";

    tick();
    ASSERT_FALSE(lcdTexts().empty());
    EXPECT_EQ(lcdTexts().front(), (LcdText{4, 1, "<-     Nastawy    ->"}));
    EXPECT_FALSE(shown("Shape44"));
}

// The text layer is rebuilt only on a tick that a click asked for: ticks in
// which the rules close breakers one after another, and show them, leave the
// very same layer in place.
TEST_F(FormTickOrder, TickWithoutAClickDoesNotRedrawTheLcdText)
{
    // Closing delay 200 ms on page 4, back to page 0; then automatic operation
    // with all supplies on: the rules close W1, W2, W3 on the ticks that follow.
    run({"tick", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn1", "BitBtn1", "BitBtn4", "BitBtn4", "BitBtn4",
         "BitBtn4", "Button11", "Button13", "Button15", "Button18", "tick"});
    ASSERT_FALSE(state().BreakerClosed[1]);
    const LcdText* layer = lcdTexts().data();
    const std::vector<LcdText> texts = lcdTexts();

    tick(4);
    ASSERT_TRUE(state().BreakerClosed[3]);
    expectLooks({{"Shape1", true},
                 {"Shape2", true},
                 {"Shape3", true},
                 {"Shape36", true},
                 {"Shape39", true},
                 {"Shape42", true}});

    EXPECT_EQ(lcdTexts().data(), layer) << "the text layer was rebuilt without a click";
    EXPECT_EQ(lcdTexts(), texts);
}

// A status word drawn from a stale mode would be caught here: the redraw
// evaluates the mode before it draws line 4.
TEST_F(FormTickOrder, StatusWordDrawnIsThatOfTheModeOfTheSameTick)
{
    tick();
    ASSERT_TRUE(showsBlocked(lcdTexts()));

    click("Button18");
    tick();
    EXPECT_FALSE(showsBlocked(lcdTexts()));
    expectLooks({{"StaticText4", true}, {"StaticText5", true}, {"Shape30", true, clBtnFace}});

    click("Button17");
    tick();
    EXPECT_TRUE(showsBlocked(lcdTexts()));
    expectLooks({{"StaticText4", false}, {"StaticText5", false}, {"Shape30", true, clRed}});
}

// The LCD circle follows the operator's switch, not the automat's detection.
TEST_F(FormTickOrder, SupplyCircleTurnsBlackBeforeTheVoltageIsRecognised)
{
    // Return delay 300 ms on page 2, then back to page 0.
    run({"tick", "BitBtn2", "BitBtn2", "BitBtn1", "BitBtn1", "BitBtn1", "BitBtn4", "BitBtn4", "tick"});

    click("Button11");
    tick();
    EXPECT_FALSE(state().VoltageSeen[1]);
    EXPECT_EQ(fill(44), clBlack);
    EXPECT_EQ(fill(12), clRed);
}

}  // namespace
}  // namespace sekvar::test
