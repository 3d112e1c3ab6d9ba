// AutomatActive follows AutoMode and InternalBlock at the next tick, on any
// page and with or without a redraw, while detection goes on regardless.

#include "automation/Tick.h"

#include "PreparedState.h"
#include "StateText.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace sekvar {
namespace {

using namespace test;
using test::PrintTo;  // a case prints as its name

// `autoMode` and `internalBlock` are the inputs before the click. `activeAfterTick` also fixes the
// value before it, which must be the opposite.
struct ModeChangeCase {
    const char* name;
    bool autoMode;
    bool internalBlock;
    void (*click)(SimulatorState&);
    bool activeAfterTick;
};

class AutomatActive : public testing::TestWithParam<ModeChangeCase> {};

TEST_P(AutomatActive, ChangesAtTheNextTick)
{
    const ModeChangeCase& c = GetParam();
    for (const int page : {0, 3}) {
        for (const bool redraw : {false, true}) {
            SCOPED_TRACE("page " + std::to_string(page) + (redraw ? ", redrawn" : ""));
            SimulatorState s = prepared("101", "1", false);
            s.AutoMode = c.autoMode;
            s.InternalBlock = c.internalBlock;
            s.Page = page;
            // `prepared` left AutomatActive false for every case, so this tick first brings it in
            // line with the case's own inputs.
            Tick(s);
            const bool before = s.AutomatActive;
            // A case that did not flip the value would prove nothing later. InternalBlockSet
            // starts with true and false, so it is active here and must be inactive after the
            // click and a tick.
            ASSERT_EQ(before, !c.activeAfterTick);

            c.click(s);
            // Clearing DisplayValid makes the next tick redraw the page; the result must be the
            // same either way.
            s.DisplayValid = !redraw;
            // The click writes only the inputs; AutomatActive is derived from them inside Tick, so
            // it still has its old value.
            EXPECT_EQ(s.AutomatActive, before) << "between the click and the tick";
            Tick(s);
            EXPECT_EQ(s.AutomatActive, c.activeAfterTick);
            // Detection goes on regardless.
            EXPECT_EQ(validSet(s), "101");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tick, AutomatActive,
    testing::Values(
        ModeChangeCase{"AutomaticOperationSelected", false, false, [](SimulatorState& s) { s.AutoMode = true; }, true},
        ModeChangeCase{"ManualOperationSelected", true, false, [](SimulatorState& s) { s.AutoMode = false; }, false},
        ModeChangeCase{"InternalBlockSet", true, false, [](SimulatorState& s) { s.InternalBlock = true; }, false},
        ModeChangeCase{"InternalBlockCleared", true, true, [](SimulatorState& s) { s.InternalBlock = false; }, true},
        ModeChangeCase{"AutomaticOperationSelectedWhileBlocked", false, true,
                       [](SimulatorState& s) {
                           // Both inputs change between the same two ticks. Automatic operation
                           // alone would not be enough: with the block still set the automat stays
                           // inactive, as in InternalBlockSet.
                           s.AutoMode = true;
                           s.InternalBlock = false;
                       },
                       true}),
    test::caseName);

}  // namespace
}  // namespace sekvar
