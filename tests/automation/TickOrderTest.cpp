// The order of the tick's steps, as a recording view sees them: which calls a
// tick makes on its view with and without a redraw of the LCD, what each step
// sees of the steps before it, and the status word the redraw of page 0 draws.

#include "automation/Tick.h"

#include "PreparedState.h"
#include "RecordingView.h"
#include "StateText.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace sekvar {
namespace {

using namespace test;
using test::PrintTo;  // a case prints as its name

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> result;
    for (const auto& part : parts)
        result.insert(result.end(), part.begin(), part.end());
    return result;
}

const std::vector<std::string> kSupplySteps = {"showVoltageLamp 1", "ShowLcdSupply 1",   "showVoltageLamp 2",
                                               "ShowLcdSupply 2",   "showVoltageLamp 3", "ShowLcdSupply 3"};
const std::vector<std::string> kModeSteps = {"showModeLamps", "ShowBlockingLed", "ShowLcdBlockStatus", "showBlockLamp"};
const std::vector<std::string> kBreakerSteps = {"showBreakerSymbols 1", "ShowLcdBreaker 1",     "showBreakerSymbols 2",
                                                "ShowLcdBreaker 2",     "showBreakerSymbols 3", "ShowLcdBreaker 3",
                                                "showBreakerSymbols 4", "ShowLcdBreaker 4",     "showBreakerSymbols 5",
                                                "ShowLcdBreaker 5"};

struct OrderCase {
    const char* name;
    int page;
    bool displayValid;
    std::vector<std::string> calls;
};

class TickOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(TickOrder, CallsTheViewInTheFixedOrder)
{
    const OrderCase& c = GetParam();
    for (const bool autoMode : {false, true}) {
        SimulatorState s = prepared("101", "13", autoMode);
        s.Page = c.page;
        s.DisplayValid = c.displayValid;
        RecordingView view;
        Tick(s, view);
        EXPECT_EQ(view.names(), c.calls) << "automatic operation " << autoMode;
        EXPECT_TRUE(s.DisplayValid);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tick, TickOrder,
    testing::Values(
        // The redraw of page 0 runs the mode step once before it draws the text.
        OrderCase{"RedrawOnPage0", 0, false,
                  concat({{"showLcdPage"}, kModeSteps, {"drawLcdText"}, kSupplySteps, kModeSteps, kBreakerSteps})},
        OrderCase{"RedrawOnPage1", 1, false,
                  concat({{"showLcdPage", "drawLcdText"}, kSupplySteps, kModeSteps, kBreakerSteps})},
        OrderCase{"RedrawOnPage7", 7, false,
                  concat({{"showLcdPage", "drawLcdText"}, kSupplySteps, kModeSteps, kBreakerSteps})},
        OrderCase{"NoRedrawOnPage0", 0, true, concat({kSupplySteps, kModeSteps, kBreakerSteps})},
        OrderCase{"NoRedrawOnPage4", 4, true, concat({kSupplySteps, kModeSteps, kBreakerSteps})}),
    test::caseName);

// Every step sees what the steps before it did and nothing of the steps after it.
TEST(TickOrder, EachStepSeesOnlyTheStepsBeforeIt)
{
    SimulatorState s;  // as at start: page 0 to be redrawn, manual operation
    for (int k = 1; k <= kSupplies; ++k)
        s.SupplyOn[k] = true;
    s.AutoMode = true;  // clicked since the last tick
    s.LossDelayMs = 500;
    s.CloseDelayMs = 0;

    RecordingView view;
    Tick(s, view);

    for (const auto& call : view.calls())
        EXPECT_FALSE(call.state.DisplayValid) << call.name;
    EXPECT_TRUE(s.DisplayValid);

    // a: the thresholds are not yet converted; the status drawn is that of the current mode.
    EXPECT_EQ(view.seenBy("showLcdPage").LossDelayTicks, 0);
    EXPECT_FALSE(view.seenBy("showLcdPage").AutomatActive);
    const SimulatorState drawn = view.seenBy("drawLcdText");
    EXPECT_TRUE(drawn.AutomatActive);
    EXPECT_EQ(drawn.StatusText, "");
    EXPECT_EQ(drawn.LossDelayText, "0");
    EXPECT_EQ(drawn.UpsText, "<Wył.>");

    // c: after b, before detection.
    for (int k = 1; k <= kSupplies; ++k) {
        for (const char* name : {"showVoltageLamp ", "ShowLcdSupply "}) {
            const SimulatorState seen = view.seenBy(name + std::to_string(k));
            EXPECT_EQ(seen.LossDelayTicks, 5) << name << k;
            EXPECT_EQ(seen.ReturnTicks[k], 0) << name << k;
            EXPECT_FALSE(seen.VoltageSeen[k]) << name << k;
        }
    }

    // d: before detection (the redraw of page 0 ran the same calls once before).
    for (const char* name : {"showModeLamps", "ShowBlockingLed", "ShowLcdBlockStatus", "showBlockLamp"}) {
        const SimulatorState seen = view.seenBy(name, 1);
        EXPECT_EQ(seen.ReturnTicks[1], 0) << name;
        EXPECT_EQ(seenSet(seen), "000") << name;
    }

    // g: after detection and VoltageValid, before the rules.
    for (int j = 1; j <= kBreakers; ++j) {
        for (const char* name : {"showBreakerSymbols ", "ShowLcdBreaker "}) {
            const SimulatorState seen = view.seenBy(name + std::to_string(j));
            EXPECT_EQ(seenSet(seen), "111") << name << j;
            EXPECT_EQ(validSet(seen), "111") << name << j;
            EXPECT_EQ(closedSet(seen), "") << name << j;
        }
    }

    // h: a closing delay of 0 closes W1, W2, W3 in this very tick.
    EXPECT_EQ(closedSet(s), "123");
}

// Without a redraw, the mode lamps and the LED come before AutomatActive, the
// block status and the block lamp after it.
TEST(TickOrder, ModeLampsComeBeforeAutomatActiveBlockStatusAfter)
{
    SimulatorState s = prepared("111", "", false);
    s.Page = 3;
    s.AutoMode = true;  // clicked since the last tick

    RecordingView view;
    Tick(s, view);

    EXPECT_FALSE(view.seenBy("showModeLamps").AutomatActive);
    EXPECT_FALSE(view.seenBy("ShowBlockingLed").AutomatActive);
    EXPECT_TRUE(view.seenBy("ShowLcdBlockStatus").AutomatActive);
    EXPECT_TRUE(view.seenBy("showBlockLamp").AutomatActive);
}

// The redraw of page 0 draws the status word of the mode selected now, not of the last tick.
struct StatusDrawnCase {
    const char* name;
    bool autoMode;
    bool internalBlock;
    const char* statusDrawn;
};

class StatusDrawn : public testing::TestWithParam<StatusDrawnCase> {};

TEST_P(StatusDrawn, RedrawOfPage0DrawsTheStatusOfTheCurrentMode)
{
    const StatusDrawnCase& c = GetParam();
    const bool activeNow = c.autoMode && !c.internalBlock;
    SimulatorState s = prepared("111", "123", !activeNow);  // the last tick saw the opposite
    s.AutoMode = c.autoMode;
    s.InternalBlock = c.internalBlock;
    s.DisplayValid = false;

    RecordingView view;
    Tick(s, view);

    const SimulatorState drawn = view.seenBy("drawLcdText");
    EXPECT_EQ(drawn.StatusText, c.statusDrawn);
    EXPECT_EQ(s.StatusText, c.statusDrawn);
}

INSTANTIATE_TEST_SUITE_P(Tick, StatusDrawn,
                         testing::Values(StatusDrawnCase{"AutomaticOperation", true, false, ""},
                                         StatusDrawnCase{"ManualOperation", false, false, "Blokada"},
                                         StatusDrawnCase{"AutomaticWithInternalBlock", true, true, "Blokada"}),
                         test::caseName);

}  // namespace
}  // namespace sekvar
