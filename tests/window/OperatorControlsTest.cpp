// The eighteen operator buttons through the real window: what a click changes
// in the state and in the look at once, and what the next tick shows of it.

#include "FormFixture.h"
#include "tests/support/CaseName.h"

#include <string>
#include <vector>

namespace sekvar::test {
namespace {

using test::PrintTo;  // a case prints as its name

// The four symbols of a breaker, on the mimic and on the LCD, as the tick
// shows them for a closed or an open breaker.
Looks breakerSymbols(int mimicClosed, int mimicOpen, int lcdClosed, int lcdOpen, bool closed)
{
    const auto shape = [](int n) { return "Shape" + std::to_string(n); };
    const std::string on = "shown ", off = "hidden ";
    return {
        {shape(mimicClosed), (closed ? on : off) + "clRed"},
        {shape(mimicOpen), (closed ? off : on) + "clLime"},
        {shape(lcdClosed), (closed ? on : off) + "clBlack"},
        {shape(lcdOpen), (closed ? off : on) + "clGreen"},
    };
}

Looks breakerButtons(bool shown)
{
    Looks looks;
    for (int n = 1; n <= 10; ++n)
        looks["Button" + std::to_string(n)] = shown ? "shown" : "hidden";
    return looks;
}

Looks joined(Looks a, const Looks& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// --- Clicks that act ------------------------------------------------------------

struct ClickCase {
    const char* name;
    std::vector<const char*> scene;  // steps that set the scene; each ends with a tick
    const char* button;
    void (*change)(SimulatorState&);  // what the click does to the state, DisplayValid aside
    Looks atOnce;                     // what the click itself changes of the look
    Looks nextTick;                   // what the following tick changes of the look
};

class FormOperatorClick : public FormTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(FormOperatorClick, ChangesItsInputAtOnceAndTheRestAtTheNextTick)
{
    const ClickCase& c = GetParam();
    run(c.scene);
    ASSERT_TRUE(state().DisplayValid);
    SimulatorState expected = state();
    c.change(expected);
    expected.DisplayValid = false;
    const Looks beforeClick = looks();

    click(QString::fromUtf8(c.button));

    EXPECT_EQ(state(), expected);
    const Looks afterClick = looks();
    EXPECT_EQ(changedLooks(beforeClick, afterClick), c.atOnce) << "looks changed by the click itself";

    tick();
    EXPECT_EQ(changedLooks(afterClick, looks()), c.nextTick) << "looks changed by the next tick";
}

const ClickCase kClickCases[] = {
    {"CloseW1",
     {"tick"},
     "Button1",
     [](SimulatorState& s) { s.BreakerClosed[1] = true; },
     {},
     breakerSymbols(1, 24, 36, 37, true)},
    {"OpenW1",
     {"Button1", "tick"},
     "Button2",
     [](SimulatorState& s) { s.BreakerClosed[1] = false; },
     {},
     breakerSymbols(1, 24, 36, 37, false)},
    {"CloseW2",
     {"tick"},
     "Button3",
     [](SimulatorState& s) { s.BreakerClosed[2] = true; },
     {},
     breakerSymbols(2, 25, 39, 40, true)},
    {"OpenW2",
     {"Button3", "tick"},
     "Button4",
     [](SimulatorState& s) { s.BreakerClosed[2] = false; },
     {},
     breakerSymbols(2, 25, 39, 40, false)},
    {"CloseW3",
     {"tick"},
     "Button5",
     [](SimulatorState& s) { s.BreakerClosed[3] = true; },
     {},
     breakerSymbols(3, 26, 42, 43, true)},
    {"OpenW3",
     {"Button5", "tick"},
     "Button6",
     [](SimulatorState& s) { s.BreakerClosed[3] = false; },
     {},
     breakerSymbols(3, 26, 42, 43, false)},
    {"CloseW4",
     {"tick"},
     "Button7",
     [](SimulatorState& s) { s.BreakerClosed[4] = true; },
     {},
     breakerSymbols(4, 27, 33, 31, true)},
    {"OpenW4",
     {"Button7", "tick"},
     "Button8",
     [](SimulatorState& s) { s.BreakerClosed[4] = false; },
     {},
     breakerSymbols(4, 27, 33, 31, false)},
    {"CloseW5",
     {"tick"},
     "Button9",
     [](SimulatorState& s) { s.BreakerClosed[5] = true; },
     {},
     breakerSymbols(5, 28, 34, 32, true)},
    {"OpenW5",
     {"Button9", "tick"},
     "Button10",
     [](SimulatorState& s) { s.BreakerClosed[5] = false; },
     {},
     breakerSymbols(5, 28, 34, 32, false)},
    {"SwitchOnU1",
     {"tick"},
     "Button11",
     [](SimulatorState& s) { s.SupplyOn[1] = true; },
     {{"Shape12", "shown clRed"}},
     {{"Shape44", "shown clBlack"}}},
    {"SwitchOffU1",
     {"Button11", "tick"},
     "Button12",
     [](SimulatorState& s) { s.SupplyOn[1] = false; },
     {{"Shape12", "shown clLime"}},
     {{"Shape44", "shown clGreen"}}},
    {"SwitchOnU2",
     {"tick"},
     "Button13",
     [](SimulatorState& s) { s.SupplyOn[2] = true; },
     {{"Shape13", "shown clRed"}},
     {{"Shape45", "shown clBlack"}}},
    {"SwitchOffU2",
     {"Button13", "tick"},
     "Button14",
     [](SimulatorState& s) { s.SupplyOn[2] = false; },
     {{"Shape13", "shown clLime"}},
     {{"Shape45", "shown clGreen"}}},
    {"SwitchOnU3",
     {"tick"},
     "Button15",
     [](SimulatorState& s) { s.SupplyOn[3] = true; },
     {{"Shape14", "shown clRed"}},
     {{"Shape46", "shown clBlack"}}},
    {"SwitchOffU3",
     {"Button15", "tick"},
     "Button16",
     [](SimulatorState& s) { s.SupplyOn[3] = false; },
     {{"Shape14", "shown clLime"}},
     {{"Shape46", "shown clGreen"}}},
    // The mode buttons leave AutomatActive, the block lamp, the LED and the
    // LCD labels to the next tick.
    {"ManualOperation",
     {"Button18", "tick"},
     "Button17",
     [](SimulatorState& s) { s.AutoMode = false; },
     joined(breakerButtons(true), {{"Shape22", "shown clRed"}, {"Shape23", "shown clBtnFace"}}),
     {{"Shape30", "shown clRed"}, {"Shape21", "shown clRed"}, {"StaticText4", "hidden"}, {"StaticText5", "hidden"}}},
    {"AutomaticOperation",
     {"tick"},
     "Button18",
     [](SimulatorState& s) { s.AutoMode = true; },
     joined(breakerButtons(false), {{"Shape22", "shown clBtnFace"}, {"Shape23", "shown clLime"}}),
     {{"Shape30", "shown clBtnFace"},
      {"Shape21", "shown clBtnFace"},
      {"StaticText4", "shown"},
      {"StaticText5", "shown"}}},
};

INSTANTIATE_TEST_SUITE_P(FormClicks, FormOperatorClick, ::testing::ValuesIn(kClickCases), test::caseName);

// --- Clicks that change nothing but DisplayValid ---------------------------------

struct IgnoredClickCase {
    const char* name;
    std::vector<const char*> scene;
    const char* button;
};

class FormIgnoredClick : public FormTest, public ::testing::WithParamInterface<IgnoredClickCase> {};

// The click is as if it had not happened: the same scene without it gives the
// same state and the same look after the next tick.
TEST_P(FormIgnoredClick, ChangesNothingButTheRedrawRequest)
{
    const IgnoredClickCase& c = GetParam();
    run(c.scene);
    SimulatorState expected = state();
    expected.DisplayValid = false;
    const Looks beforeClick = looks();

    click(QString::fromUtf8(c.button));

    EXPECT_EQ(state(), expected);
    EXPECT_EQ(changedLooks(beforeClick, looks()), Looks{});

    TForm1 twin;
    runOn(twin, c.scene);
    twin.Timer1Timer();
    tick();
    EXPECT_EQ(state(), twin.state());
    EXPECT_EQ(looks(), looksUnder(&twin));
    EXPECT_EQ(lcdTexts(), twin.lcdImage()->texts());
}

const IgnoredClickCase kIgnoredClickCases[] = {
    // Until the next tick AutomatActive is still true from the last one.
    {"BreakerRightAfterManualButton", {"Button18", "tick", "Button17"}, "Button1"},
    // Button8 is hidden in automatic operation; back in manual it is on show
    // while AutomatActive holds until the next tick.
    {"BreakerWhileAutomatActive", {"Button7", "tick", "Button18", "tick", "Button17"}, "Button8"},
    {"CloseBreakerAlreadyClosed", {"Button1", "tick"}, "Button1"},
    {"OpenBreakerAlreadyOpen", {"tick"}, "Button10"},
    {"ManualWhileManual", {"tick"}, "Button17"},
    {"AutomaticWhileAutomatic", {"Button18", "tick"}, "Button18"},
    {"SwitchOnSupplyAlreadyOn", {"Button13", "tick"}, "Button13"},
    {"SwitchOffSupplyAlreadyOff", {"tick"}, "Button16"},
};

INSTANTIATE_TEST_SUITE_P(FormClicks, FormIgnoredClick, ::testing::ValuesIn(kIgnoredClickCases), test::caseName);

// --- Single behaviours ------------------------------------------------------------

using FormOperatorControls = FormTest;

TEST_F(FormOperatorControls, BreakerButtonActsBeforeTheFirstTick)
{
    click("Button1");
    EXPECT_TRUE(state().BreakerClosed[1]);
    tick();
    expectLooks({{"Shape1", true}, {"Shape24", false}, {"Shape36", true}, {"Shape37", false}});
}

TEST_F(FormOperatorControls, ManualOperationHasNoInterlock)
{
    tick();
    run({"Button1", "Button3", "Button7", "Button9", "Button5"});
    tick();

    for (int j = 1; j <= 5; ++j)
        EXPECT_TRUE(state().BreakerClosed[j]) << "W" << j;
    expectLooks({{"Shape1", true},
                 {"Shape2", true},
                 {"Shape3", true},
                 {"Shape4", true},
                 {"Shape5", true},
                 {"Shape24", false},
                 {"Shape25", false},
                 {"Shape26", false},
                 {"Shape27", false},
                 {"Shape28", false}});
}

TEST_F(FormOperatorControls, BreakerButtonsStayHiddenUnderInternalBlock)
{
    // Internal blocking set on page 5, then back to page 0.
    run({"tick", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn1", "BitBtn4", "BitBtn4", "BitBtn4",
         "BitBtn4", "BitBtn4", "Button18", "tick", "tick"});
    ASSERT_TRUE(state().InternalBlock);
    ASSERT_FALSE(state().AutomatActive);

    for (int n = 1; n <= 10; ++n)
        EXPECT_FALSE(shown(QStringLiteral("Button%1").arg(n))) << "Button" << n;
    expectLooks({{"Shape30", true, NamedColour::clRed}, {"Shape23", true, NamedColour::clLime}});
}

TEST_F(FormOperatorControls, SupplyLampDoesNotWaitForTheLossDelay)
{
    // Loss delay 300 ms on page 1, then U1 on and recognised.
    run({"tick", "BitBtn2", "BitBtn1", "BitBtn1", "BitBtn1", "BitBtn4", "Button11", "tick"});
    ASSERT_TRUE(state().VoltageSeen[1]);

    click("Button12");
    EXPECT_EQ(fill(12), NamedColour::clLime);
    tick(2);
    EXPECT_TRUE(state().VoltageSeen[1]) << "two ticks into a loss delay of three";
    EXPECT_EQ(fill(12), NamedColour::clLime);
    EXPECT_EQ(fill(44), NamedColour::clGreen);
    tick();
    EXPECT_FALSE(state().VoltageSeen[1]);
}

}  // namespace
}  // namespace sekvar::test
