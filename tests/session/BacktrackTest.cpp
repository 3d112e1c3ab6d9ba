// Backtrack on the bare core: a random session played live, each tick's state
// kept, and every tick asked of the backtrack again, with the checkpoints
// close and far apart; cutting the session and going on; the ends clamped.
// That the core plays a click as the window does is ApplyClickWindowTest's.
// The session's clicks are the backtrack's: it keeps only its saved states.

#include "session/Backtrack.h"

#include "RandomSession.h"
#include "automation/Tick.h"
#include "simulation/Simulation.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace sekvar {
namespace {

using test::PrintTo;

// A session played live on the core, with the state the run had at each tick
// (after that tick's clicks), and the session and a backtrack fed as it goes.
struct LiveRun {
    LiveRun(long long interval, const SimulatorState& start = {})
        : state(start)
        , backtrack(session, start, interval)
        , seen{start}
    {}

    void click(const std::string& control)
    {
        const SimulatorState before = state;
        applyClick(state, control);
        session.clicked(ClickEvent{control, "", ticks(), before, state});
        seen.back() = state;
        clickTicks.push_back(ticks());
    }

    void tick()
    {
        const SimulatorState before = state;
        Tick(state);
        seen.push_back(state);
        session.ticked(TickEvent{ticks(), before, state});
        backtrack.onTick(state, ticks());
    }

    // A random session of about `length` more ticks: clicks at its first tick,
    // at every checkpoint's and at its last, and at random between.
    void playRandom(unsigned seed, long long length)
    {
        test::RandomSession session(seed);
        const long long end = ticks() + length;
        while (true) {
            const bool atCheckpoint = ticks() % backtrack.interval() == 0;
            if (atCheckpoint || ticks() == end || session.clickNext())
                click(session.nextClick());
            if (ticks() == end)
                return;
            for (int n = session.nextTicks(); n > 0 && ticks() < end; --n)
                tick();
        }
    }

    long long ticks() const { return static_cast<long long>(seen.size()) - 1; }

    // Every tick of the session rewound to gives the state the run had there.
    void expectEveryTickRewinds() const
    {
        ASSERT_EQ(backtrack.ticks(), ticks());
        for (long long t = 0; t <= ticks(); ++t)
            ASSERT_TRUE(backtrack.stateAt(t) == seen[static_cast<std::size_t>(t)]) << "tick " << t;
    }

    SimulatorState state;
    SessionRecording session;
    Backtrack backtrack;
    std::vector<SimulatorState> seen;  // seen[t] the state at tick t
    std::vector<long long> clickTicks;
};

struct RunCase {
    const char* name;
    long long interval;
    unsigned seed;
};

constexpr RunCase kRuns[] = {
    {"CheckpointEveryTick", 1, 1},     {"CheckpointEvery7Ticks", 7, 2},
    {"CheckpointEvery64Ticks", 64, 3}, {"CheckpointEvery500Ticks", 500, 4},
    {"OnlyTheStartSaved", 1 << 20, 5}, {"TheDefaultInterval", Backtrack::kCheckpointInterval, 6},
};

class BacktrackRun : public testing::TestWithParam<RunCase> {};

TEST_P(BacktrackRun, EveryTickRewindsToTheStateTheRunHadThere)
{
    LiveRun run(GetParam().interval);
    run.playRandom(GetParam().seed, 5000);
    run.expectEveryTickRewinds();
    EXPECT_EQ(run.session.clicks().size(), run.clickTicks.size());
    EXPECT_EQ(run.backtrack.checkpointCount(), static_cast<std::size_t>(5000 / GetParam().interval + 1));
}

// A tick beyond either end is the end's state: before the start is tick 0,
// after the last tick played is the last (the run has not played it yet).
TEST_P(BacktrackRun, ClampsTicksBeyondTheSession)
{
    LiveRun run(GetParam().interval);
    run.playRandom(GetParam().seed, 1000);
    EXPECT_TRUE(run.backtrack.stateAt(-1) == run.seen.front());
    EXPECT_TRUE(run.backtrack.stateAt(1001) == run.seen.back());
    EXPECT_TRUE(run.backtrack.stateAt(1LL << 40) == run.seen.back());
}

INSTANTIATE_TEST_SUITE_P(Backtrack, BacktrackRun, testing::ValuesIn(kRuns), test::caseName);

struct CutCase {
    const char* name;
    long long cut;
};

// Cuts in a 3000-tick session saved every 100 ticks.
constexpr CutCase kCuts[] = {
    {"AtTheStart", 0},  {"AtACheckpoint", 1200}, {"JustAfterACheckpoint", 1201}, {"JustBeforeACheckpoint", 1199},
    {"AtTheEnd", 3000}, {"BeyondTheEnd", 5000},  {"BeforeTheStart", -3},
};

class BacktrackCut : public testing::TestWithParam<CutCase> {};

// "Go on from here": the session cut at a tick keeps its clicks up to that
// tick, that tick's own included, and goes on from the state there as a
// session that had never had the rest.
TEST_P(BacktrackCut, GoesOnFromTheCutAsIfTheRestHadNeverBeen)
{
    LiveRun run(100);
    run.playRandom(11, 3000);
    const long long cut = std::clamp(GetParam().cut, 0LL, 3000LL);
    const SimulatorState there = run.backtrack.stateAt(cut);

    run.session.truncate(cut);
    run.backtrack.truncate(GetParam().cut);
    EXPECT_EQ(run.backtrack.ticks(), cut);
    EXPECT_EQ(run.backtrack.checkpointCount(), static_cast<std::size_t>(cut / 100 + 1));
    EXPECT_EQ(run.session.clicks().size(),
              static_cast<std::size_t>(std::count_if(run.clickTicks.begin(), run.clickTicks.end(),
                                                     [cut](long long t) { return t <= cut; })));
    EXPECT_TRUE(run.backtrack.stateAt(cut) == there);

    // The live run goes on from the cut, and the backtrack with it.
    run.seen.resize(static_cast<std::size_t>(cut + 1));
    run.state = there;
    run.clickTicks.clear();
    run.playRandom(12, 2000);
    run.expectEveryTickRewinds();
}

INSTANTIATE_TEST_SUITE_P(Backtrack, BacktrackCut, testing::ValuesIn(kCuts), test::caseName);

// A session started from a state of its own (a loaded one) rewinds to it.
TEST(Backtrack, StartsFromTheStateItWasGiven)
{
    LiveRun before(64);
    before.playRandom(21, 700);
    LiveRun run(64, before.state);
    EXPECT_TRUE(run.backtrack.stateAt(0) == before.state);
    run.playRandom(22, 700);
    run.expectEveryTickRewinds();
}

TEST(ApplyClick, RefusesANameThatIsNoButton)
{
    SimulatorState state;
    state.Page = 3;
    const SimulatorState before = state;
    for (const char* name : {"Shape12", "Button19", "Button0", "BitBtn5", "", "button1"}) {
        EXPECT_FALSE(applyClick(state, name)) << name;
        EXPECT_TRUE(state == before) << name;
    }
}

}  // namespace
}  // namespace sekvar
