// The LCD's text layer through the real window: the keys of the front panel
// are clicked, the tick redraws, and Image2 holds the texts at their points.

#include "FormFixture.h"
#include "tests/support/CaseName.h"

#include <string>
#include <vector>

namespace sekvar::test {
namespace {

using test::PrintTo;  // a case prints as its name

const char* const kHeader = "<-     Nastawy    ->";

// --- Each page as the right key reaches it from the start --------------------

struct PageCase {
    const char* name;
    int presses;  // of the right key, BitBtn2
    std::vector<LcdText> texts;
};

class FormLcdPage : public FormTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(FormLcdPage, ShowsItsTextsAtTheirPoints)
{
    const PageCase& c = GetParam();
    tick();
    for (int i = 0; i < c.presses; ++i)
        click("BitBtn2");
    tick();

    EXPECT_EQ(lcdTexts(), c.texts);
}

const PageCase kPageCases[] = {
    {"Mimic", 0, {{256, 1, "->"}, {4, 46, "   ---- ----- ----"}, {90, 69, "Blokada"}}},
    {"LossDelay", 1, {{4, 1, kHeader}, {4, 23, "    Top. zaniku U   "}, {90, 46, "<0> [ms]"}}},
    {"ReturnDelay", 2, {{4, 1, kHeader}, {4, 23, "    Top. powrotu U  "}, {90, 46, "<0> [ms]"}}},
    {"OpeningDelay", 3, {{4, 1, kHeader}, {4, 23, " Top. rozruchu wył. "}, {90, 46, "<0> [ms]"}}},
    {"ClosingDelay", 4, {{4, 1, kHeader}, {4, 23, " Top. rozruchu zał. "}, {90, 46, "<0> [ms]"}}},
    {"InternalBlock", 5, {{4, 1, kHeader}, {4, 23, "Blokowanie automatu "}, {60, 46, "<Odblokowany>"}}},
    {"ReturnCyclesBlock", 6, {{4, 1, kHeader}, {4, 23, "Bl. cykli powrotnych"}, {60, 46, "<Odblokowane>"}}},
    {"UpsSupply", 7, {{4, 1, kHeader}, {4, 23, "  Zasilanie z UPS   "}, {90, 46, "<Wył.>"}}},
    {"WrappedToMimic", 8, {{256, 1, "->"}, {4, 46, "   ---- ----- ----"}, {90, 69, "Blokada"}}},
};

INSTANTIATE_TEST_SUITE_P(FormPages, FormLcdPage, ::testing::ValuesIn(kPageCases), test::caseName);

// --- Values changed by the up and down keys ---------------------------------

struct ValueCase {
    const char* name;
    std::vector<const char*> keys;  // from page 0 after the first tick
    LcdText value;                  // the value line after the next tick
};

class FormLcdValue : public FormTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(FormLcdValue, ShowsTheValueTheKeysSet)
{
    const ValueCase& c = GetParam();
    tick();
    run(c.keys);
    tick();

    ASSERT_EQ(lcdTexts().size(), 3u);
    EXPECT_EQ(lcdTexts()[2], c.value);
}

const ValueCase kValueCases[] = {
    {"DelayUpThreeTimes", {"BitBtn2", "BitBtn2", "BitBtn1", "BitBtn1", "BitBtn1"}, {90, 46, "<300> [ms]"}},
    {"DelayDownFromZeroWraps", {"BitBtn2", "BitBtn3"}, {90, 46, "<10000> [ms]"}},
    {"InternalBlockSet", {"BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn1"}, {60, 46, "<Zablokowany>"}},
    {"ReturnCyclesBlockSetAndCleared",
     {"BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn1", "BitBtn3"},
     {60, 46, "<Odblokowane>"}},
    {"UpsSupplySet",
     {"BitBtn4", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn1"},
     {90, 46, "<Zał.>"}},
    // The left key from page 7 goes back one page.
    {"LeftKeyFromUpsPage",
     {"BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn4"},
     {60, 46, "<Odblokowane>"}},
};

INSTANTIATE_TEST_SUITE_P(FormKeys, FormLcdValue, ::testing::ValuesIn(kValueCases), test::caseName);

// --- Single behaviours ------------------------------------------------------------

using FormLcd = FormTest;

// Back on page 0, the mimic shows what the rules did while a settings page was up.
TEST_F(FormLcd, BreakersClosedUnderASettingsPageShowOnReturnToTheMimic)
{
    run({"Button11", "Button13", "Button15", "Button18", "BitBtn2", "BitBtn2", "BitBtn2", "tick", "tick"});
    ASSERT_TRUE(state().BreakerClosed[1]);
    expectLooks({{"Shape36", false}, {"Shape37", false}, {"Shape44", false}});

    run({"BitBtn4", "BitBtn4", "BitBtn4", "tick"});
    expectLooks({{"Shape36", true},
                 {"Shape37", false},
                 {"Shape39", true},
                 {"Shape40", false},
                 {"Shape42", true},
                 {"Shape43", false},
                 {"Shape33", false},
                 {"Shape31", true},
                 {"Shape44", true, NamedColour::clBlack},
                 {"Shape47", true},
                 {"StaticText1", true},
                 {"StaticText4", true}});
}

TEST_F(FormLcd, LeftKeyOnTheMimicRedrawsTheSame)
{
    tick();
    const std::vector<LcdText> before = lcdTexts();
    const Looks looksBefore = looks();

    click("BitBtn4");
    EXPECT_FALSE(state().DisplayValid);
    tick();

    EXPECT_EQ(state().Page, 0);
    EXPECT_EQ(lcdTexts(), before);
    EXPECT_EQ(changedLooks(looksBefore, looks()), Looks{});
}

}  // namespace
}  // namespace sekvar::test
