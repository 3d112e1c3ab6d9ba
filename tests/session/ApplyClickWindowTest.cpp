// The core alone plays a session as the window does: random clicks and ticks
// played on the window by sekvar-trace's player and on a bare state by
// applyClick() and Tick() give the same state after every step, for many
// seeds. A click on a hidden control does nothing in the window and is never
// heard, so the core is not given it either. A session and its backtrack
// listening to the window then rewind to the state the window had at every
// tick.

#include "simulation/Simulation.h"

#include "RandomSession.h"
#include "automation/Tick.h"
#include "playback/ScenarioPlayer.h"
#include "session/Backtrack.h"
#include "window/TForm1.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace sekvar {
namespace {

// Hears which clicks the window played.
struct ClickCounter : EventListener {
    void clicked(const ClickEvent&) override { ++clicks; }
    void ruleActed(const RuleActedEvent&) override {}
    void ticked(const TickEvent&) override {}
    std::size_t clicks = 0;
};

class CoreAndWindow : public testing::TestWithParam<unsigned> {};

TEST_P(CoreAndWindow, PlayTheSameSessionToTheSameStateAtEveryStep)
{
    TForm1 form;
    std::ostringstream out;
    ScenarioPlayer player(form.simulation(), out, false);
    SimulatorState core = form.state();
    SessionRecording recording(form.events().ticks());
    Backtrack backtrack(recording, core, 50);
    ClickCounter counter;
    const std::array heard{form.events().subscribe(recording), form.events().subscribe(backtrack),
                           form.events().subscribe(counter)};
    std::vector<SimulatorState> seen{core};  // the window's state at each tick
    std::size_t played = 0;

    test::RandomSession session(GetParam());
    for (int step = 0; step < 400; ++step) {
        if (session.clickNext()) {
            const std::string& control = session.nextClick();
            if (!player.play("click " + control)) {
                EXPECT_TRUE(applyClick(core, control)) << control;
                ++played;
            }
            ASSERT_TRUE(form.state() == core) << "step " << step << ", click " << control;
            seen.back() = core;
        } else {
            for (int n = session.nextTicks(); n > 0; --n) {
                ASSERT_FALSE(player.play("tick"));
                Tick(core);
                ASSERT_TRUE(form.state() == core) << "step " << step << ", tick " << seen.size();
                seen.push_back(core);
            }
        }
    }

    // The recording holds exactly the clicks that were played.
    EXPECT_EQ(counter.clicks, played);
    EXPECT_EQ(recording.clicks().size(), played);
    ASSERT_EQ(backtrack.ticks(), static_cast<long long>(seen.size()) - 1);
    for (std::size_t t = 0; t < seen.size(); ++t)
        ASSERT_TRUE(backtrack.stateAt(static_cast<long long>(t)) == seen[t]) << "tick " << t;
}

INSTANTIATE_TEST_SUITE_P(Session, CoreAndWindow, testing::Range(1u, 31u));

}  // namespace
}  // namespace sekvar
