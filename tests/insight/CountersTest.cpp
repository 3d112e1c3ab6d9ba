// The delay counters' gauges, each checked against what the core then does:
// a counter that runs reaches its threshold (the voltage is recognised, or a
// rule of its kind acts) exactly msLeft later, and one that does not run
// keeps its count.

#include "insight/Counters.h"

#include "automation/Tick.h"
#include "automation/TransferRules.h"
#include "tests/automation/PreparedState.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace sekvar {

// A gauge in a failure message.
void PrintTo(const CounterGauge& g, std::ostream* out)
{
    *out << "{count " << g.count << ", threshold " << g.threshold << ", " << g.msLeft << " ms left, "
         << (g.counting ? "counting" : "standing") << "}";
}

namespace {

using test::PrintTo;  // a case prints as its name

// The operator sets the supplies and the mode, then `ticks` ticks pass.
struct Step {
    const char* supplies;
    int ticks;
    bool autoMode = true;
};

struct Setup {
    const char* supplies;  // switched on and recognised at the start: "111"
    const char* closed;    // closed at the start: "123"
    SimulatorState::Number lossMs, returnMs, openMs, closeMs;
    std::vector<Step> steps;
};

// The start state settled by one tick (so the delays are converted), then the steps.
SimulatorState play(const Setup& setup)
{
    SimulatorState s = test::prepared(setup.supplies, setup.closed);
    s.LossDelayMs = setup.lossMs;
    s.ReturnDelayMs = setup.returnMs;
    s.OpenDelayMs = setup.openMs;
    s.CloseDelayMs = setup.closeMs;
    Tick(s);
    for (const Step& step : setup.steps) {
        for (int k = 1; k <= kSupplies; ++k)
            s.SupplyOn[k] = step.supplies[k - 1] == '1';
        s.AutoMode = step.autoMode;
        for (int i = 0; i < step.ticks; ++i)
            Tick(s);
    }
    return s;
}

// The ticks a gauge's msLeft stands for.
int ticksOf(const CounterGauge& g) { return static_cast<int>(g.msLeft / 100); }

// ---- The loss and return counters of U1 ----

struct SupplyCase {
    const char* name;
    Setup setup;
    bool loss;
    CounterGauge gauge;
};

const SupplyCase kSupplyCases[] = {
    {"LossJustClicked", {"111", "123", 500, 0, 300, 200, {{"011", 0}}}, true, {0, 5, 500, true}},
    {"LossCounting", {"111", "123", 500, 0, 300, 200, {{"011", 2}}}, true, {2, 5, 300, true}},
    // A delay of 0 ms still waits for the next tick.
    {"LossWithDelayZeroJustClicked", {"111", "123", 0, 0, 300, 200, {{"011", 0}}}, true, {0, 0, 100, true}},
    // Recognised long ago: the counter goes on past its threshold with nothing left to wait for.
    {"LossHeldPastItsThreshold", {"111", "123", 1000, 0, 300, 200, {{"011", 50}}}, true, {50, 10, 0, false}},
    {"ReturnCounting", {"011", "234", 0, 300, 300, 200, {{"111", 1}}}, false, {1, 3, 200, true}},
    {"ReturnWithDelayZeroJustClicked", {"011", "234", 0, 0, 300, 200, {{"111", 0}}}, false, {0, 0, 100, true}},
    {"Present", {"111", "123", 0, 300, 300, 200, {{"111", 5}}}, false, {7, 3, 0, false}},
    // Switched on again before the loss was recognised: the automat never saw it go.
    {"BackOnBeforeTheLossWasSeen",
     {"111", "123", 500, 300, 300, 200, {{"011", 2}, {"111", 0}}},
     false,
     {0, 3, 0, false}},
};

class SupplyCounterTable : public testing::TestWithParam<SupplyCase> {};

TEST_P(SupplyCounterTable, GaugesTheDelayTheCoreThenWaits)
{
    const SupplyCase& c = GetParam();
    SimulatorState s = play(c.setup);
    const SupplyCounter counter = supplyCounter(s, 1);
    EXPECT_EQ(counter.loss, c.loss);
    EXPECT_EQ(counter.gauge, c.gauge);

    // A running counter changes VoltageSeen after exactly msLeft; a standing
    // one has nothing to change.
    const bool seenAtStart = s.VoltageSeen[1];
    for (int tick = 1; tick <= ticksOf(counter.gauge) + 3; ++tick) {
        Tick(s);
        const bool changed = counter.gauge.counting && tick >= ticksOf(counter.gauge);
        EXPECT_EQ(s.VoltageSeen[1] != seenAtStart, changed) << "at tick " << tick;
    }
}

INSTANTIATE_TEST_SUITE_P(Insight, SupplyCounterTable, testing::ValuesIn(kSupplyCases), test::caseName);

// ---- The shared opening and closing counters ----

struct SharedCase {
    const char* name;
    Setup setup;
    bool closing;
    CounterGauge gauge;
};

const SharedCase kSharedCases[] = {
    // Rule 19 has counted once.
    {"OpeningForTheLossOfU1", {"111", "123", 0, 0, 300, 200, {{"011", 1}}}, false, {1, 3, 200, true}},
    // Rules 24 and 26 both count: two a tick.
    {"OpeningForTheLossOfU2ByTwoRules", {"111", "123", 0, 0, 500, 200, {{"101", 1}}}, false, {2, 5, 200, true}},
    // W1 has just opened; rule 15 starts closing W4.
    {"ClosingW4AfterW1Opened", {"111", "123", 0, 0, 300, 200, {{"011", 3}}}, true, {0, 2, 200, true}},
    // Rules 14 and 16 both count; W3 closes at the next tick.
    {"ClosingByTwoRules", {"101", "1", 0, 0, 300, 300, {}}, true, {2, 3, 100, true}},
    // W4 has just opened for the return of U1; rule 1 holds with a delay of 0 ms.
    {"ClosingWithDelayZero", {"011", "234", 0, 0, 300, 0, {{"111", 3}}}, true, {0, 0, 100, true}},
    // U1 came back after three ticks of its loss: the count stays for the next rule of its kind.
    {"KeptCountWhileNoRuleHolds", {"111", "123", 0, 0, 500, 200, {{"011", 3}, {"111", 1}}}, false, {3, 5, 200, false}},
    // Manual operation during the count: nothing counts, the count stays.
    {"KeptCountWhileTheAutomatIsBlocked",
     {"111", "123", 0, 0, 500, 200, {{"011", 2}, {"011", 1, false}}},
     false,
     {2, 5, 300, false}},
    {"NothingToCloseInNormalOperation", {"111", "123", 0, 0, 300, 200, {{"111", 4}}}, true, {0, 2, 200, false}},
};

// The first rule of the kind that acts, with the tick it acts at.
class FirstOfKind : public NullTickView {
public:
    explicit FirstOfKind(bool closing)
        : m_closing(closing)
    {}
    void ruleActed(const SimulatorState&, int rule) override
    {
        if (m_rule == 0 && TransferRules()[static_cast<std::size_t>(rule - 1)].closes == m_closing)
            m_rule = rule;
    }
    bool acted() const { return m_rule != 0; }

private:
    bool m_closing;
    int m_rule = 0;
};

class SharedCounterTable : public testing::TestWithParam<SharedCase> {};

TEST_P(SharedCounterTable, GaugesTheDelayTheRulesThenWait)
{
    const SharedCase& c = GetParam();
    SimulatorState s = play(c.setup);
    const CounterGauge gauge = c.closing ? closingCounter(s) : openingCounter(s);
    EXPECT_EQ(gauge, c.gauge);

    // A running counter brings a rule of its kind to act after exactly
    // msLeft; a standing one keeps its count and switches nothing.
    FirstOfKind view(c.closing);
    for (int tick = 1; tick <= ticksOf(gauge) + 3; ++tick) {
        Tick(s, view);
        EXPECT_EQ(view.acted(), gauge.counting && tick >= ticksOf(gauge)) << "at tick " << tick;
        if (!gauge.counting) {
            EXPECT_EQ(c.closing ? s.CloseTicks : s.OpenTicks, gauge.count) << "at tick " << tick;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Insight, SharedCounterTable, testing::ValuesIn(kSharedCases), test::caseName);

// A kept count tells the next rule of its kind how long it still waits: the
// loss of U3 after a kept count of 3 (of 5) opens W3 at its second tick.
TEST(SharedCounter, KeptCountShortensTheNextRulesWait)
{
    SimulatorState s = play({"111", "123", 0, 0, 500, 200, {{"011", 3}, {"111", 1}}});
    const long long waited = openingCounter(s).msLeft;
    s.SupplyOn[3] = false;
    int tick = 0;
    while (s.BreakerClosed[3] && tick < 100) {
        Tick(s);
        ++tick;
    }
    EXPECT_EQ(waited, 200);
    EXPECT_EQ(tick * 100, waited);
}

}  // namespace
}  // namespace sekvar
