// The foreseen next switching against what the core then really does: the
// state is run forward through the core's tick, far beyond any delay the
// settings allow, and the first rule that acts there must be the one foreseen.

#include "insight/NextSwitching.h"

#include "automation/Tick.h"
#include "automation/TransferRules.h"
#include "tests/automation/PreparedState.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace sekvar {

// A switching in a failure message, as the station words it.
void PrintTo(const NextSwitching& next, std::ostream* out) { *out << nextSwitchingText(next); }

namespace {

using test::PrintTo;  // a case prints as its name

// Longer than any switching can take: the longest delays are 10000 ms, 100 ticks each.
constexpr int kTicksWatched = 1000;

// Hears the first rule that acts.
class FirstAction : public NullTickView {
public:
    void ruleActed(const SimulatorState&, int rule) override
    {
        if (m_rule == 0)
            m_rule = rule;
    }
    int rule() const { return m_rule; }

private:
    int m_rule = 0;
};

// What the core really does next, left alone: the first rule that acts and
// the tick it acts at.
std::optional<NextSwitching> whatTheCoreDoes(SimulatorState s)
{
    FirstAction view;
    for (int tick = 1; tick <= kTicksWatched; ++tick) {
        Tick(s, view);
        if (view.rule() != 0) {
            const TransferRule& rule = TransferRules()[static_cast<std::size_t>(view.rule() - 1)];
            return NextSwitching{view.rule(), rule.target, rule.closes, tick};
        }
    }
    return std::nullopt;
}

void setSupplies(SimulatorState& s, const char* supplies)
{
    for (int k = 1; k <= kSupplies; ++k)
        s.SupplyOn[k] = supplies[k - 1] == '1';
}

// ---- The typical sequences ----
//
// As the automat's typical sequences are played: opening delay 300 ms,
// closing delay 200 ms, loss and return delays 0 ms, the start configuration
// settled by a tick, then the supplies switched (and automatic operation
// selected) just before tick n.

struct SequenceCase {
    const char* name;
    const char* suppliesBefore;
    const char* closedBefore;
    bool automaticBefore;
    const char* suppliesFromN;
    bool returnCyclesBlocked;
    bool ups;
    const char* first;  // the first switching foreseen just before tick n
    bool automaticFromN = true;
};

const SequenceCase kSequences[] = {
    {"AutomatPutIntoOperation", "111", "", false, "111", false, false, "W1: zamknięcie, reguła 1, za 200 ms"},
    {"LossOfU1", "111", "123", true, "011", false, false, "W1: otwarcie, reguła 19, za 300 ms"},
    {"ReturnOfU1", "011", "234", true, "111", false, false, "W4: otwarcie, reguła 33, za 300 ms"},
    {"ReturnOfU1WithReturnCyclesBlocked", "011", "234", true, "111", true, false, "brak"},
    {"LossOfU2", "111", "123", true, "101", false, false, "W2: otwarcie, reguła 24, za 200 ms"},
    {"ReturnOfU2", "101", "134", true, "111", false, false, "W4: otwarcie, reguła 33, za 300 ms"},
    {"LossOfU3", "111", "123", true, "110", false, false, "W3: otwarcie, reguła 29, za 300 ms"},
    {"ReturnOfU3", "110", "125", true, "111", false, false, "W5: otwarcie, reguła 36, za 300 ms"},
    {"LossOfU1AndU2", "111", "123", true, "001", false, false, "W1: otwarcie, reguła 20, za 300 ms"},
    {"ReturnOfU1AndU2", "001", "35", true, "111", false, false, "W5: otwarcie, reguła 36, za 300 ms"},
    {"LossOfU2AndU3", "111", "123", true, "100", false, false, "W2: otwarcie, reguła 26, za 300 ms"},
    {"ReturnOfU2AndU3", "100", "14", true, "111", false, false, "W4: otwarcie, reguła 33, za 300 ms"},
    {"LossOfU1AndU3", "111", "123", true, "010", false, false, "W1: otwarcie, reguła 21, za 300 ms"},
    {"ReturnOfU1AndU3", "010", "24", true, "111", false, false, "W4: otwarcie, reguła 33, za 300 ms"},
    {"TotalLossWithUps", "111", "123", true, "000", false, true, "W1: otwarcie, reguła 23, za 300 ms"},
    {"ReturnOfAllAfterTotalLossWithUps", "000", "", true, "111", false, true, "W1: zamknięcie, reguła 1, za 200 ms"},
    {"TotalLossWithoutUps", "111", "123", true, "000", false, false, "brak"},
    {"LossOfU1WhileU3Lost", "110", "125", true, "010", false, false, "W1: otwarcie, reguła 21, za 300 ms"},
    {"LossOfU3WhileU1Lost", "011", "234", true, "010", false, false, "W3: otwarcie, reguła 30, za 300 ms"},
    {"LossOfU2WhileU1Lost", "011", "234", true, "001", false, false, "W4: otwarcie, reguła 34, za 300 ms"},
    {"SteadyNormalOperation", "111", "123", true, "111", false, false, "brak"},
    // Rules 1, 6 and 12 would close the incomers, but the automat is blocked.
    {"ManualOperation", "111", "", false, "111", false, false, "brak", false},
};

SimulatorState beforeTickN(const SequenceCase& c)
{
    SimulatorState s;
    setSupplies(s, c.suppliesBefore);
    for (int k = 1; k <= kSupplies; ++k)
        s.VoltageSeen[k] = s.SupplyOn[k];
    for (const char* b = c.closedBefore; *b; ++b)
        s.BreakerClosed[*b - '0'] = true;
    s.AutoMode = s.AutomatActive = c.automaticBefore;
    s.ReturnCyclesBlocked = c.returnCyclesBlocked;
    s.UpsSupply = c.ups;
    s.OpenDelayMs = 300;
    s.CloseDelayMs = 200;
    s.DisplayValid = true;
    Tick(s);
    setSupplies(s, c.suppliesFromN);
    s.AutoMode = c.automaticFromN;
    return s;
}

class TypicalSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(TypicalSequence, ForeseesTheFirstSwitching)
{
    const SequenceCase& c = GetParam();
    const SimulatorState s = beforeTickN(c);
    const std::optional<NextSwitching> next = nextSwitching(s);
    EXPECT_EQ(nextSwitchingText(next), c.first);
    EXPECT_EQ(next, whatTheCoreDoes(s));
}

// At every tick of the sequence, until long after it has settled, the
// switching foreseen is the one the core then makes.
TEST_P(TypicalSequence, ForeseesEverySwitchingOnTheWay)
{
    SimulatorState s = beforeTickN(GetParam());
    for (int tick = 0; tick < 20; ++tick) {
        ASSERT_EQ(nextSwitching(s), whatTheCoreDoes(s)) << "before tick n+" << tick;
        Tick(s);
    }
    EXPECT_EQ(nextSwitching(s), std::nullopt) << "settled";
}

INSTANTIATE_TEST_SUITE_P(Insight, TypicalSequence, testing::ValuesIn(kSequences), test::caseName);

// ---- Delays, blocking and partial counts ----

// The longest delays: the loss is recognised at the 100th tick and rule 19
// counts from there to its 100th tick.
TEST(NextSwitching, ReachesAsFarAsTheLongestDelays)
{
    SimulatorState s = test::prepared("111", "123");
    s.LossDelayMs = s.ReturnDelayMs = s.OpenDelayMs = s.CloseDelayMs = 10000;
    Tick(s);
    s.SupplyOn[1] = false;
    EXPECT_EQ(nextSwitchingText(nextSwitching(s)), "W1: otwarcie, reguła 19, za 19900 ms");
    EXPECT_EQ(nextSwitching(s), whatTheCoreDoes(s));
}

// The automat blocked at the next tick switches nothing, whatever would hold;
// one blocked now but selected automatic switches at its first active tick.
TEST(NextSwitching, FollowsTheModeTheNextTickSees)
{
    SimulatorState waiting = test::prepared("111", "");  // rules 1, 6, 12 to close the incomers

    SimulatorState internallyBlocked = waiting;
    internallyBlocked.InternalBlock = true;
    EXPECT_EQ(nextSwitchingText(nextSwitching(internallyBlocked)), "brak");

    SimulatorState manualJustSelected = waiting;  // still active until the next tick
    manualJustSelected.AutoMode = false;
    EXPECT_EQ(nextSwitchingText(nextSwitching(manualJustSelected)), "brak");

    SimulatorState automaticJustSelected = test::prepared("111", "", false);
    automaticJustSelected.AutoMode = true;
    EXPECT_EQ(nextSwitchingText(nextSwitching(automaticJustSelected)), "W1: zamknięcie, reguła 1, za 100 ms");
}

// Over every breaker configuration and supply state, with the automat's view
// settled or lagging, partial counts, the options and settings from none to
// the longest: what is foreseen is what the core does.
TEST(NextSwitching, AgreesWithTheCoreEverywhere)
{
    struct Settings {
        SimulatorState::Number lossMs, returnMs, openMs, closeMs;
    };
    const Settings settings[] = {
        {0, 0, 0, 0}, {500, 300, 300, 200}, {10000, 10000, 10000, 10000}, {0, 10000, 100, 5000}};
    int disagreements = 0;
    for (const Settings& setting : settings) {
        for (unsigned supplies = 0; supplies < 8; ++supplies) {
            for (unsigned breakers = 0; breakers < 32; ++breakers) {
                for (int variant = 0; variant < 16; ++variant) {
                    SimulatorState s = test::prepared("000", "");
                    s.LossDelayMs = setting.lossMs;
                    s.ReturnDelayMs = setting.returnMs;
                    s.OpenDelayMs = setting.openMs;
                    s.CloseDelayMs = setting.closeMs;
                    s.ReturnCyclesBlocked = (variant & 1) != 0;
                    s.UpsSupply = (variant & 2) != 0;
                    const bool lagging = (variant & 4) != 0;  // every voltage seen opposite to its switch
                    if ((variant & 8) != 0) {
                        s.OpenTicks = 2;
                        s.CloseTicks = 1;
                    }
                    for (int k = 1; k <= kSupplies; ++k) {
                        s.SupplyOn[k] = (supplies >> (k - 1) & 1u) != 0;
                        s.LossTicks[k] = s.SupplyOn[k] ? 0 : 1;
                        s.ReturnTicks[k] = s.SupplyOn[k] ? 1 : 0;
                        s.VoltageSeen[k] = s.SupplyOn[k] != lagging;
                    }
                    for (int j = 1; j <= kBreakers; ++j)
                        s.BreakerClosed[j] = (breakers >> (j - 1) & 1u) != 0;
                    Tick(s);  // a state the core has made
                    const std::optional<NextSwitching> foreseen = nextSwitching(s);
                    const std::optional<NextSwitching> done = whatTheCoreDoes(s);
                    if (foreseen != done && ++disagreements <= 5) {
                        ADD_FAILURE() << "supplies " << supplies << ", breakers " << breakers << ", variant " << variant
                                      << ": foreseen " << nextSwitchingText(foreseen) << ", done "
                                      << nextSwitchingText(done);
                    }
                }
            }
        }
    }
    EXPECT_EQ(disagreements, 0);
}

}  // namespace
}  // namespace sekvar
