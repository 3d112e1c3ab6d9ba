// The look that the window has before the first tick, and the look that a tick
// sets from the state: the mimic, the signalling strip, the LEDs and the LCD.

#include "FormFixture.h"
#include "tests/support/CaseName.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace sekvar::test {
namespace {

using test::PrintTo;  // a case prints as its name

using enum NamedColour;

const LcdText kNextArrow{256, 1, "->"};
const LcdText kBusbar{4, 46, "   ---- ----- ----"};

bool hasTextOnLine4(const std::vector<LcdText>& texts)
{
    return std::any_of(texts.begin(), texts.end(), [](const LcdText& t) { return t.y == 69; });
}

using FormTickLook = FormTest;

// Until the first tick the controls show the layout, not the all-zero state.
TEST_F(FormTickLook, InitialLookIsTheLayoutsUntilTheFirstTick)
{
    // Several colours here tell the layout from the state: Shape12 to Shape14 are white now and
    // clLime after the first tick, and Shape23 goes from clLime to clBtnFace.
    expectLooks({
        {"Shape1", true, clRed},
        {"Shape2", true, clRed},
        {"Shape3", true, clRed},
        {"Shape4", true, clRed},
        {"Shape5", true, clRed},
        {"Shape24", false, clLime},
        {"Shape25", true, clLime},
        {"Shape26", true, clLime},
        {"Shape27", true, clLime},
        {"Shape28", true, clLime},
        {"Shape12", true, white},
        {"Shape13", true, white},
        {"Shape14", true, white},
        {"Shape22", true, clRed},
        {"Shape23", true, clLime},
        {"Shape30", true, clRed},
        {"Shape21", true, clRed},
        {"Shape29", true, clLime},
    });
    EXPECT_FALSE(lcd().isDrawn()) << "the text layer is first drawn by the first tick";

    const std::vector<std::string> hiddenAtStart = {"Shape24", "RichEdit1", "RichEdit2", "RichEdit3"};
    const Looks all = looks();
    // The loop below checks only controls that looks() returns, so a missing shape would pass
    // unnoticed without this check of the names.
    for (int n = 1; n <= 49; ++n)
        EXPECT_TRUE(all.count("Shape" + std::to_string(n))) << "Shape" << n << " missing";
    for (const auto& [name, look] : all) {
        const bool hidden = std::find(hiddenAtStart.begin(), hiddenAtStart.end(), name) != hiddenAtStart.end();
        // rfind with position 0 is a prefix test: it gives 0 when the look begins with the word,
        // and npos otherwise.
        EXPECT_EQ(look.rfind(hidden ? "hidden" : "shown", 0), 0u) << name << " is " << look;
    }
}

TEST_F(FormTickLook, FirstTickShowsTheAllZeroState)
{
    tick();

    expectLooks({
        // All breakers open on the mimic.
        {"Shape1", false},
        {"Shape2", false},
        {"Shape3", false},
        {"Shape4", false},
        {"Shape5", false},
        {"Shape24", true, clLime},
        {"Shape25", true, clLime},
        {"Shape26", true, clLime},
        {"Shape27", true, clLime},
        {"Shape28", true, clLime},
        // Voltages off, manual operation, automat blocked.
        {"Shape12", true, clLime},
        {"Shape13", true, clLime},
        {"Shape14", true, clLime},
        {"Shape22", true, clRed},
        {"Shape23", true, clBtnFace},
        {"Shape30", true, clRed},
        {"Shape21", true, clRed},
        {"Shape29", true, clLime},
        // The LCD mimic: green circles, lines, open symbols, labels W1 to W3.
        {"Shape44", true, clGreen},
        {"Shape45", true, clGreen},
        {"Shape46", true, clGreen},
        {"Shape47", true},
        {"Shape48", true},
        {"Shape49", true},
        {"Shape35", true},
        {"Shape38", true},
        {"Shape41", true},
        {"Shape37", true, clGreen},
        {"Shape40", true, clGreen},
        {"Shape43", true, clGreen},
        {"Shape31", true, clGreen},
        {"Shape32", true, clGreen},
        {"Shape36", false},
        {"Shape39", false},
        {"Shape42", false},
        {"Shape33", false},
        {"Shape34", false},
        {"StaticText1", true},
        {"StaticText2", true},
        {"StaticText3", true},
        {"StaticText4", false},
        {"StaticText5", false},
        {"Image2", true},
    });
    EXPECT_TRUE(lcd().isDrawn());
    // Whole vectors are compared, so an extra text or another drawing order fails as well.
    EXPECT_EQ(lcdTexts(), (std::vector<LcdText>{kNextArrow, kBusbar, kBlocked}));
}

// --- The block status by mode and internal blocking ----------------------------

struct BlockCase {
    const char* name;
    bool automatic;
    bool internalBlock;
    NamedColour blockLamp;    // Shape30: lit while the automat is not active
    NamedColour blockingLed;  // Shape21: follows the mode alone
    bool labelsW4W5;          // else "Blokada" on line 4
};

class FormBlockStatus : public FormTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(FormBlockStatus, LampLedAndLcdFollowTheModeAndInternalBlock)
{
    const BlockCase& c = GetParam();
    tick();
    if (c.internalBlock) {
        // Page 5, up key, back to page 0.
        run({"BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn1", "BitBtn4", "BitBtn4", "BitBtn4",
             "BitBtn4", "BitBtn4", "tick"});
    }
    if (c.automatic)
        click("Button18");
    tick();

    EXPECT_EQ(state().AutomatActive, c.automatic && !c.internalBlock);
    EXPECT_EQ(fill(30), c.blockLamp);
    EXPECT_EQ(fill(21), c.blockingLed);
    expectLooks({{"StaticText4", c.labelsW4W5}, {"StaticText5", c.labelsW4W5}});
    if (c.labelsW4W5) {
        EXPECT_FALSE(hasTextOnLine4(lcdTexts())) << "nothing on line 4 while the automat is active";
    } else {
        // The iterators come from separate calls, which is valid only while lcdTexts() returns a
        // reference to the same vector.
        EXPECT_NE(std::find(lcdTexts().begin(), lcdTexts().end(), kBlocked), lcdTexts().end());
    }
}

// All four combinations of mode and internal block. Only Automatic without a block activates the
// automat and shows the two labels.
const BlockCase kBlockCases[] = {
    {"Manual", false, false, clRed, clRed, false},
    {"ManualInternallyBlocked", false, true, clRed, clRed, false},
    {"Automatic", true, false, clBtnFace, clBtnFace, true},
    {"AutomaticInternallyBlocked", true, true, clRed, clBtnFace, false},
};

INSTANTIATE_TEST_SUITE_P(FormModes, FormBlockStatus, ::testing::ValuesIn(kBlockCases), test::caseName);

// --- Settings pages hide the whole symbol layer --------------------------------

struct SettingsPageCase {
    int page;
    bool automatic;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// SettingsPageCase.
void PrintTo(const SettingsPageCase& c, std::ostream* out)
{
    *out << "page " << c.page << (c.automatic ? " automatic" : " manual");
}

class FormSettingsPageSymbols : public FormTest, public ::testing::WithParamInterface<SettingsPageCase> {};

TEST_P(FormSettingsPageSymbols, ShowNoCircleSymbolLineOrLabel)
{
    const SettingsPageCase& c = GetParam();
    // A state with something of every kind to show: supplies on, breakers closed and open.
    run({"tick", "Button11", "Button13", "Button1", "Button7", "Button10", "tick"});
    if (c.automatic)
        click("Button18");
    // The run above leaves the window on page 0 and each click goes one page on, so page 3 takes
    // three clicks.
    for (int i = 0; i < c.page; ++i)
        click("BitBtn2");
    // Symbols are set before the rules run. A breaker that the rules switch in the first tick
    // would reach its symbol only in the second, so one tick could miss a symbol that comes back.
    tick(2);

    // Shapes below 31 are left out, because the mimic and the LEDs do not belong to the LCD's
    // symbol layer.
    for (int n = 31; n <= 49; ++n)
        EXPECT_FALSE(shown(QStringLiteral("Shape%1").arg(n))) << "Shape" << n;
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(shown(QStringLiteral("StaticText%1").arg(n))) << "StaticText" << n;
    EXPECT_TRUE(shown("Image2"));
    EXPECT_EQ(fill(21), c.automatic ? clBtnFace : clRed) << "the LED still follows the mode";
}

// Seven pages in two modes give 14 cases, in the order page 1 manual, page 1 automatic, page 2
// manual and so on.
std::vector<SettingsPageCase> settingsPageCases()
{
    std::vector<SettingsPageCase> cases;
    for (int page = 1; page <= 7; ++page)
        for (bool automatic : {false, true})
            cases.push_back({page, automatic});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(FormPages, FormSettingsPageSymbols, ::testing::ValuesIn(settingsPageCases()),
                         [](const auto& info) {
                             // GoogleTest allows no spaces in a test name, so the text of PrintTo
                             // cannot serve here. Page 3 in automatic operation becomes
                             // "Page3Automatic".
                             return "Page" + std::to_string(info.param.page)
                                    + (info.param.automatic ? "Automatic" : "Manual");
                         });

// --- Nothing shown on the LCD overlaps --------------------------------------------

struct OverlapCase {
    const char* name;
    std::vector<const char*> steps;
};

class FormLcdOverlap : public FormTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(FormLcdOverlap, NoTwoShownSymbolsOrLabelsOverlap)
{
    run(GetParam().steps);
    std::vector<const QWidget*> shownOnLcd;
    // Direct children share one parent, so their geometries are in the same coordinates and can be
    // compared. isHidden() asks about the widget's own flag, which does not depend on whether the
    // window itself is on the screen. Image2 is no symbol and stays shown even when the layer is
    // hidden.
    for (const QWidget* child : control("Panel4")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->objectName() != QLatin1String("Image2") && !child->isHidden())
            shownOnLcd.push_back(child);
    // With no widgets collected the loops below would pass without comparing anything. Ten widgets
    // already make 45 pairs.
    ASSERT_GE(shownOnLcd.size(), 10u);

    // Starting b at a + 1 takes each pair once and never compares a widget with itself. Widgets
    // that only touch pass: x 0 with width 10 and x 10 with width 10 share no pixel.
    for (std::size_t a = 0; a < shownOnLcd.size(); ++a)
        for (std::size_t b = a + 1; b < shownOnLcd.size(); ++b)
            EXPECT_FALSE(shownOnLcd[a]->geometry().intersects(shownOnLcd[b]->geometry()))
                << shownOnLcd[a]->objectName().toStdString() << " overlaps "
                << shownOnLcd[b]->objectName().toStdString();
}

// The states differ in which symbols are shown: open or closed breakers, and StaticText4 and
// StaticText5 only while the automat is active.
const OverlapCase kOverlapCases[] = {
    {"AllOpenInManual", {"tick"}},
    // No supply on, so the rules leave the breakers as closed by hand.
    {"AllClosedInAutomatic",
     {"tick", "Button1", "Button3", "Button5", "Button7", "Button9", "Button18", "tick", "tick"}},
    {"AllOpenInAutomatic", {"Button18", "tick"}},
};

INSTANTIATE_TEST_SUITE_P(FormLcdStates, FormLcdOverlap, ::testing::ValuesIn(kOverlapCases), test::caseName);

}  // namespace
}  // namespace sekvar::test
