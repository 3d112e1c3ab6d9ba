// The status word and the state the redraw leaves: "Blokada" on page 0 while
// the automat is not active and left alone on the settings pages, and the
// window-free tick leaving every text as the redraw with a view does.

#include "automation/Tick.h"

#include "PreparedState.h"
#include "RecordingView.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace sekvar {
namespace {

using namespace test;
using test::PrintTo;  // a case prints as its name

TEST(StatusText, LeftAloneOnSettingsPages)
{
    for (int page = 1; page <= 7; ++page) {
        for (const bool autoMode : {false, true}) {
            for (const bool redraw : {false, true}) {
                for (const char* status : {"", "Blokada"}) {
                    SimulatorState s = prepared("111", "123", !autoMode);
                    s.AutoMode = autoMode;
                    s.Page = page;
                    s.DisplayValid = !redraw;
                    s.StatusText = status;
                    Tick(s);
                    EXPECT_EQ(s.StatusText, status)
                        << "page " << page << ", automatic " << autoMode << ", redraw " << redraw;
                }
            }
        }
    }
}

TEST(StatusText, OnPage0FollowsAutomatActive)
{
    for (const bool redraw : {false, true}) {
        for (const bool autoMode : {false, true}) {
            for (const bool internalBlock : {false, true}) {
                SimulatorState s = prepared("111", "123", !autoMode);
                s.StatusText = autoMode && !internalBlock ? "Blokada" : "";
                s.AutoMode = autoMode;
                s.InternalBlock = internalBlock;
                s.DisplayValid = !redraw;
                Tick(s);
                EXPECT_EQ(s.StatusText, autoMode && !internalBlock ? "" : "Blokada")
                    << "automatic " << autoMode << ", internal block " << internalBlock << ", redraw " << redraw;
            }
        }
    }
}

// The window-free tick leaves the state that the redraw leaves: every empty
// text gets its default, whatever the page, and texts set by keys stay.
struct RedrawStateCase {
    const char* name;
    int page;
    bool textsSet;         // the seven texts set by keys beforehand
    const char* lossText;  // expected afterwards, as a sample of the four delays
    const char* closeText;
    const char* blockText;  // expected InternalBlockText
    const char* upsText;
};

class WindowFreeTick : public testing::TestWithParam<RedrawStateCase> {};

TEST_P(WindowFreeTick, LeavesTheStateOfTheRedraw)
{
    const RedrawStateCase& c = GetParam();
    SimulatorState s;
    s.Page = c.page;
    if (c.textsSet) {
        s.LossDelayMs = 300;
        s.LossDelayText = "300";
        s.CloseDelayMs = 10000;
        s.CloseDelayText = "10000";
        s.InternalBlock = true;
        s.InternalBlockText = "<Zablokowany>";
        s.UpsSupply = true;
        s.UpsText = "<Zał.>";
    }
    SimulatorState withView = s;
    RecordingView view;
    Tick(withView, view);
    Tick(s);

    EXPECT_EQ(s.LossDelayText, c.lossText);
    EXPECT_EQ(s.CloseDelayText, c.closeText);
    EXPECT_EQ(s.InternalBlockText, c.blockText);
    EXPECT_EQ(s.UpsText, c.upsText);
    EXPECT_EQ(s.ReturnDelayText, "0");
    EXPECT_EQ(s.OpenDelayText, "0");
    EXPECT_EQ(s.ReturnBlockText, "<Odblokowane>");
    EXPECT_TRUE(s == withView) << "the window-free tick and the tick with a view differ";
}

INSTANTIATE_TEST_SUITE_P(
    Tick, WindowFreeTick,
    testing::Values(RedrawStateCase{"RedrawOnPage0", 0, false, "0", "0", "<Odblokowany>", "<Wył.>"},
                    RedrawStateCase{"RedrawOnPage2FillsEveryText", 2, false, "0", "0", "<Odblokowany>", "<Wył.>"},
                    RedrawStateCase{"RedrawOnPage7FillsEveryText", 7, false, "0", "0", "<Odblokowany>", "<Wył.>"},
                    RedrawStateCase{"RedrawKeepsTextsSetByKeys", 5, true, "300", "10000", "<Zablokowany>", "<Zał.>"}),
    test::caseName);

}  // namespace
}  // namespace sekvar
