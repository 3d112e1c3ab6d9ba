// The diagram recorder's compact changes read back exactly as they were
// pushed: in order, from any tick, before any tick, with the last taken back
// and pushed again as the recorder does with the sample now; across the
// whole changes kept every kKeyEvery, values beyond a byte, negative ones
// and ticks far apart.

#include "events/TimelineChanges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace sekvar {
namespace {

// A walk of changes: mostly a counter's step a tick later, now and then two
// counters' steps, a switching, a threshold, a jump of many ticks; every
// sample differs from the one before.
std::vector<TimelineChange> walk(std::size_t count)
{
    std::mt19937 random(7);
    std::vector<TimelineChange> changes;
    TimelineChange c{3, {}};
    for (std::size_t i = 0; i < count; ++i) {
        TimelineSample& s = c.sample;
        const TimelineSample before = s;
        switch (random() % 8) {
        case 0:
            s.BreakerClosed[1 + random() % kBreakers] ^= true;
            s.SupplyOn[1 + random() % kSupplies] ^= true;
            break;
        case 1:
            s.LossDelayTicks = static_cast<SimulatorState::Number>(random() % 100000) - 50;  // beyond any byte, below 0
            break;
        case 2:
            c.tick += 1 + static_cast<long long>(random() % 5'000'000'000ULL);
            s.AutoMode ^= true;
            break;
        case 3:
            s.LossTicks[1 + random() % kSupplies] += 1;
            s.OpenTicks = (s.OpenTicks + 1) % kCounterCap;
            break;
        default:
            s.ReturnTicks[1 + random() % kSupplies] += 1;
        }
        if (s == before)
            s.AutomatActive ^= true;
        if (i > 0)
            c.tick += 1;
        changes.push_back(c);
    }
    return changes;
}

// Pushed as the recorder does: each change first pushed as provisional
// (the previous one), taken back and replaced.
TimelineChanges stored(const std::vector<TimelineChange>& changes)
{
    TimelineChanges stored;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (i > 0) {
            stored.push(changes[i].tick, changes[i - 1].sample.AutoMode ? changes[i].sample : changes[i - 1].sample);
            stored.popBack();
        }
        stored.push(changes[i].tick, changes[i].sample);
        EXPECT_EQ(stored.back(), changes[i]) << "change " << i;
    }
    return stored;
}

class TimelineChangesTest : public testing::Test {
protected:
    const std::vector<TimelineChange> changes = walk(3 * TimelineChanges::kKeyEvery + 17);
    const TimelineChanges kept = stored(changes);

    // The ticks to look from: before the first, at and between changes, past the last.
    std::vector<long long> ticks() const
    {
        std::vector<long long> ticks{0, changes.back().tick + 1000};
        for (const TimelineChange& c : changes)
            ticks.insert(ticks.end(), {c.tick - 1, c.tick, c.tick + 1});
        return ticks;
    }
};

TEST_F(TimelineChangesTest, ReadsBackWhatWasPushed)
{
    EXPECT_EQ(kept.size(), changes.size());
    EXPECT_EQ(kept.front(), changes.front());
    EXPECT_EQ(kept.all(), changes);
}

TEST_F(TimelineChangesTest, ReadsFromAnyTick)
{
    const auto byTick = [](const TimelineChange& c, long long tick) { return c.tick < tick; };
    for (long long tick : ticks()) {
        const auto first = std::lower_bound(changes.begin(), changes.end(), tick, byTick);
        const auto inEffect = first != changes.end() && first->tick == tick ? first
                              : first == changes.begin()                    ? first
                                                                            : first - 1;
        const TimelineChanges::Cursor at = kept.at(tick), from = kept.from(tick);
        EXPECT_EQ(at.index(), static_cast<std::size_t>(inEffect - changes.begin())) << "at " << tick;
        EXPECT_EQ(*at, *inEffect) << "at " << tick;
        ASSERT_EQ(from.index(), static_cast<std::size_t>(first - changes.begin())) << "from " << tick;
        if (from != kept.end()) {
            EXPECT_EQ(*from, *first) << "from " << tick;
        }
        EXPECT_EQ(kept.before(tick).all(), std::vector<TimelineChange>(changes.begin(), first)) << "before " << tick;
    }
}

// What is kept before a tick goes on as the whole did: its last taken back,
// the next pushed.
TEST_F(TimelineChangesTest, GoesOnFromWhatIsKeptBeforeATick)
{
    for (std::size_t n = 1; n < changes.size(); ++n) {
        TimelineChanges earlier = kept.before(changes[n].tick);
        earlier.popBack();
        earlier.push(changes[n - 1].tick, changes[n - 1].sample);
        earlier.push(changes[n].tick, changes[n].sample);
        ASSERT_EQ(earlier.all(), std::vector<TimelineChange>(changes.begin(), changes.begin() + n + 1)) << n;
    }
}

TEST_F(TimelineChangesTest, TakesBackTheLastDownToNone)
{
    TimelineChanges shrinking = kept;
    for (std::size_t n = changes.size(); n-- > 0;) {
        shrinking.popBack();
        ASSERT_EQ(shrinking.size(), n);
        if (n > 0) {
            EXPECT_EQ(shrinking.back(), changes[n - 1]) << n;
        }
        EXPECT_EQ(shrinking.all(), std::vector<TimelineChange>(changes.begin(), changes.begin() + n)) << n;
        shrinking = stored(std::vector<TimelineChange>(changes.begin(), changes.begin() + n));
    }
    EXPECT_TRUE(shrinking.empty());
}

}  // namespace
}  // namespace sekvar
