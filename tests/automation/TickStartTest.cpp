// The tick from the start: the all-zero state before the first tick, what the
// first tick gives the texts and the counters, and no redraw of the LCD text
// on a later tick that no click asked for.

#include "automation/Tick.h"

#include "RecordingView.h"
#include "StateText.h"

#include <gtest/gtest.h>

#include <string>

namespace sekvar {
namespace {

using namespace test;

using Number = SimulatorState::Number;

TEST(TickStart, InitialStateIsAllZero)
{
    const SimulatorState s;
    for (int k = 1; k <= kSupplies; ++k) {
        EXPECT_FALSE(s.SupplyOn[k] || s.VoltageSeen[k] || s.VoltageValid[k]) << "U" << k;
        EXPECT_EQ(s.LossTicks[k], 0) << "U" << k;
        EXPECT_EQ(s.ReturnTicks[k], 0) << "U" << k;
    }
    for (int j = 1; j <= kBreakers; ++j)
        EXPECT_FALSE(s.BreakerClosed[j]) << "W" << j;
    EXPECT_FALSE(s.AutoMode || s.InternalBlock || s.ReturnCyclesBlocked || s.UpsSupply || s.AutomatActive);
    for (const Number n : {s.LossDelayMs, s.ReturnDelayMs, s.OpenDelayMs, s.CloseDelayMs, s.LossDelayTicks,
                           s.ReturnDelayTicks, s.OpenDelayTicks, s.CloseDelayTicks, s.Page, s.OpenTicks, s.CloseTicks})
        EXPECT_EQ(n, 0);
    for (const std::string& text : {s.LossDelayText, s.ReturnDelayText, s.OpenDelayText, s.CloseDelayText,
                                    s.InternalBlockText, s.ReturnBlockText, s.UpsText, s.StatusText})
        EXPECT_EQ(text, "");
    EXPECT_FALSE(s.DisplayValid);
}

TEST(TickStart, FirstTickGivesTheTextsTheirDefaultsAndCountsTheLoss)
{
    SimulatorState s;
    RecordingView view;
    Tick(s, view);

    EXPECT_EQ(view.names().front(), "showLcdPage");  // redrawn although nothing was clicked
    EXPECT_EQ(s.LossDelayText, "0");
    EXPECT_EQ(s.ReturnDelayText, "0");
    EXPECT_EQ(s.OpenDelayText, "0");
    EXPECT_EQ(s.CloseDelayText, "0");
    EXPECT_EQ(s.InternalBlockText, "<Odblokowany>");
    EXPECT_EQ(s.ReturnBlockText, "<Odblokowane>");
    EXPECT_EQ(s.UpsText, "<Wył.>");
    EXPECT_EQ(s.StatusText, "Blokada");
    for (int k = 1; k <= kSupplies; ++k) {
        EXPECT_EQ(s.LossTicks[k], 1) << "U" << k;
        EXPECT_EQ(s.ReturnTicks[k], 0) << "U" << k;
    }
    EXPECT_EQ(seenSet(s), "000");
    EXPECT_EQ(validSet(s), "000");
    EXPECT_EQ(closedSet(s), "");
    EXPECT_FALSE(s.AutomatActive);
    EXPECT_TRUE(s.DisplayValid);
    EXPECT_EQ(s.OpenTicks, 0);
    EXPECT_EQ(s.CloseTicks, 0);
}

// A tick that follows no click leaves the LCD text alone, whatever changed.
TEST(TickStart, NoRedrawWithoutAClick)
{
    SimulatorState s;
    Tick(s);
    s.SupplyOn[2] = true;  // as the supply button does, but without clearing DisplayValid
    s.BreakerClosed[4] = true;

    RecordingView view;
    Tick(s, view);

    for (const std::string& name : view.names())
        EXPECT_NE(name, "drawLcdText");
    EXPECT_TRUE(s.VoltageSeen[2]);
}

}  // namespace
}  // namespace sekvar
