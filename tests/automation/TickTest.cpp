// The tick: the order of its steps as the view sees them, the state it starts
// from and leaves after the first tick, voltage detection with its delays, the
// voltages the rules may count on, AutomatActive, and the status word.

#include "automation/Tick.h"

#include "StateText.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace sekvar {
namespace {

using namespace test;

using Number = SimulatorState::Number;
constexpr Number kMaxCount = std::numeric_limits<Number>::max();

std::string repeat(int count, char c) { return std::string(static_cast<std::size_t>(count), c); }

// Logs every call the tick makes on its view, with the state as the call saw it.
class RecordingView : public TickView {
public:
    struct Call {
        std::string name;
        SimulatorState state;
    };

    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const Call& call : m_calls)
            result.push_back(call.name);
        return result;
    }

    const std::vector<Call>& calls() const { return m_calls; }

    // The state that the occurrence-th call named `name` saw (counted from 0).
    SimulatorState seenBy(const std::string& name, int occurrence = 0) const
    {
        for (const Call& call : m_calls) {
            if (call.name == name && occurrence-- == 0)
                return call.state;
        }
        ADD_FAILURE() << "no call " << name;
        return {};
    }

    void ShowLcdPage(const SimulatorState& s) override { log("ShowLcdPage", s); }
    void DrawLcdText(const SimulatorState& s) override { log("DrawLcdText", s); }
    void ShowVoltageLamp(const SimulatorState& s, int k) override { log("ShowVoltageLamp " + std::to_string(k), s); }
    void ShowLcdSupply(const SimulatorState& s, int k) override { log("ShowLcdSupply " + std::to_string(k), s); }
    void ShowModeLamps(const SimulatorState& s) override { log("ShowModeLamps", s); }
    void ShowBlockingLed(const SimulatorState& s) override { log("ShowBlockingLed", s); }
    void ShowLcdBlockStatus(const SimulatorState& s) override { log("ShowLcdBlockStatus", s); }
    void ShowBlockLamp(const SimulatorState& s) override { log("ShowBlockLamp", s); }
    void ShowBreakerSymbols(const SimulatorState& s, int j) override { log("ShowBreakerSymbols " + std::to_string(j), s); }
    void ShowLcdBreaker(const SimulatorState& s, int j) override { log("ShowLcdBreaker " + std::to_string(j), s); }
    void RuleActed(const SimulatorState&, int) override {}  // heard in TransferRulesTest

private:
    void log(std::string name, const SimulatorState& s) { m_calls.push_back({std::move(name), s}); }

    std::vector<Call> m_calls;
};

// A state as a few ticks would leave it: the supplies on or off as given and
// recognised as such, the breakers closed as given ("124" closes W1, W2, W4),
// all delays 0, page 0 drawn.
SimulatorState prepared(const char* supplies, const char* closed, bool autoMode)
{
    SimulatorState s;
    for (int k = 1; k <= kSupplies; ++k) {
        const bool on = supplies[k - 1] == '1';
        s.SupplyOn[k] = s.VoltageSeen[k] = s.VoltageValid[k] = on;
        (on ? s.ReturnTicks[k] : s.LossTicks[k]) = 1;
    }
    for (const char* c = closed; *c; ++c)
        s.BreakerClosed[*c - '0'] = true;
    s.AutoMode = s.AutomatActive = autoMode;
    s.StatusText = autoMode ? "" : "Blokada";
    s.LossDelayText = s.ReturnDelayText = s.OpenDelayText = s.CloseDelayText = "0";
    s.InternalBlockText = "<Odblokowany>";
    s.ReturnBlockText = "<Odblokowane>";
    s.UpsText = "<Wył.>";
    s.DisplayValid = true;
    return s;
}

// ---------------------------------------------------------------------------
// The order of the steps, as a recording view sees it.

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> result;
    for (const auto& part : parts)
        result.insert(result.end(), part.begin(), part.end());
    return result;
}

const std::vector<std::string> kSupplySteps = {"ShowVoltageLamp 1", "ShowLcdSupply 1", "ShowVoltageLamp 2",
                                               "ShowLcdSupply 2",   "ShowVoltageLamp 3", "ShowLcdSupply 3"};
const std::vector<std::string> kModeSteps = {"ShowModeLamps", "ShowBlockingLed", "ShowLcdBlockStatus", "ShowBlockLamp"};
const std::vector<std::string> kBreakerSteps = {"ShowBreakerSymbols 1", "ShowLcdBreaker 1", "ShowBreakerSymbols 2",
                                                "ShowLcdBreaker 2",     "ShowBreakerSymbols 3", "ShowLcdBreaker 3",
                                                "ShowBreakerSymbols 4", "ShowLcdBreaker 4",     "ShowBreakerSymbols 5",
                                                "ShowLcdBreaker 5"};

struct OrderCase {
    const char* name;
    int page;
    bool displayValid;
    std::vector<std::string> calls;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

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
                  concat({{"ShowLcdPage"}, kModeSteps, {"DrawLcdText"}, kSupplySteps, kModeSteps, kBreakerSteps})},
        OrderCase{"RedrawOnPage1", 1, false,
                  concat({{"ShowLcdPage", "DrawLcdText"}, kSupplySteps, kModeSteps, kBreakerSteps})},
        OrderCase{"RedrawOnPage7", 7, false,
                  concat({{"ShowLcdPage", "DrawLcdText"}, kSupplySteps, kModeSteps, kBreakerSteps})},
        OrderCase{"NoRedrawOnPage0", 0, true, concat({kSupplySteps, kModeSteps, kBreakerSteps})},
        OrderCase{"NoRedrawOnPage4", 4, true, concat({kSupplySteps, kModeSteps, kBreakerSteps})}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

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
    EXPECT_EQ(view.seenBy("ShowLcdPage").LossDelayTicks, 0);
    EXPECT_FALSE(view.seenBy("ShowLcdPage").AutomatActive);
    const SimulatorState drawn = view.seenBy("DrawLcdText");
    EXPECT_TRUE(drawn.AutomatActive);
    EXPECT_EQ(drawn.StatusText, "");
    EXPECT_EQ(drawn.LossDelayText, "0");
    EXPECT_EQ(drawn.UpsText, "<Wył.>");

    // c: after b, before detection.
    for (int k = 1; k <= kSupplies; ++k) {
        for (const char* name : {"ShowVoltageLamp ", "ShowLcdSupply "}) {
            const SimulatorState seen = view.seenBy(name + std::to_string(k));
            EXPECT_EQ(seen.LossDelayTicks, 5) << name << k;
            EXPECT_EQ(seen.ReturnTicks[k], 0) << name << k;
            EXPECT_FALSE(seen.VoltageSeen[k]) << name << k;
        }
    }

    // d: before detection (the redraw of page 0 ran the same calls once before).
    for (const char* name : {"ShowModeLamps", "ShowBlockingLed", "ShowLcdBlockStatus", "ShowBlockLamp"}) {
        const SimulatorState seen = view.seenBy(name, 1);
        EXPECT_EQ(seen.ReturnTicks[1], 0) << name;
        EXPECT_EQ(seenSet(seen), "000") << name;
    }

    // g: after detection and VoltageValid, before the rules.
    for (int j = 1; j <= kBreakers; ++j) {
        for (const char* name : {"ShowBreakerSymbols ", "ShowLcdBreaker "}) {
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

    EXPECT_FALSE(view.seenBy("ShowModeLamps").AutomatActive);
    EXPECT_FALSE(view.seenBy("ShowBlockingLed").AutomatActive);
    EXPECT_TRUE(view.seenBy("ShowLcdBlockStatus").AutomatActive);
    EXPECT_TRUE(view.seenBy("ShowBlockLamp").AutomatActive);
}

// The redraw of page 0 draws the status word of the mode selected now, not of the last tick.
struct StatusDrawnCase {
    const char* name;
    bool autoMode;
    bool internalBlock;
    const char* statusDrawn;
};

void PrintTo(const StatusDrawnCase& c, std::ostream* os) { *os << c.name; }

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

    const SimulatorState drawn = view.seenBy("DrawLcdText");
    EXPECT_EQ(drawn.StatusText, c.statusDrawn);
    EXPECT_EQ(s.StatusText, c.statusDrawn);
}

INSTANTIATE_TEST_SUITE_P(Tick, StatusDrawn,
                         testing::Values(StatusDrawnCase{"AutomaticOperation", true, false, ""},
                                         StatusDrawnCase{"ManualOperation", false, false, "Blokada"},
                                         StatusDrawnCase{"AutomaticWithInternalBlock", true, true, "Blokada"}),
                         [](const testing::TestParamInfo<StatusDrawnCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Start.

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

    EXPECT_EQ(view.names().front(), "ShowLcdPage");  // redrawn although nothing was clicked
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
        EXPECT_NE(name, "DrawLcdText");
    EXPECT_TRUE(s.VoltageSeen[2]);
}

// ---------------------------------------------------------------------------
// Voltage detection, one supply driven tick by tick.

struct DelayChange {
    int beforeTick;  // index into the script, counted from 0
    Number lossMs;
    Number returnMs;
};

struct DetectionCase {
    const char* name;
    Number lossMs;
    Number returnMs;
    std::string supplyOn;  // the supply's switch at each tick, '1' on
    std::string seen;      // VoltageSeen expected after each tick
    std::vector<DelayChange> changes = {};
};

void PrintTo(const DetectionCase& c, std::ostream* os) { *os << c.name; }

// The surroundings in which detection must work the same: manual operation
// with every breaker open, and automatic operation blocked by InternalBlock
// with every breaker closed and return cycles blocked.
void setSurroundings(SimulatorState& s, bool blocked)
{
    s.AutoMode = s.InternalBlock = s.ReturnCyclesBlocked = blocked;
    for (int j = 1; j <= kBreakers; ++j)
        s.BreakerClosed[j] = blocked;
}

// How many ticks, up to and including `tick`, the script has stayed as it is at `tick`.
Number runLength(const std::string& script, std::size_t tick)
{
    Number length = 0;
    for (std::size_t t = tick + 1; t-- > 0 && script[t] == script[tick];)
        ++length;
    return length;
}

class VoltageDetection : public testing::TestWithParam<DetectionCase> {};

TEST_P(VoltageDetection, FollowsTheSwitchAfterTheDelay)
{
    const DetectionCase& c = GetParam();
    ASSERT_EQ(c.supplyOn.size(), c.seen.size());
    for (int k = 1; k <= kSupplies; ++k) {
        for (const bool blocked : {false, true}) {
            SCOPED_TRACE("U" + std::to_string(k) + (blocked ? ", automat blocked, breakers closed" : ", manual"));
            SimulatorState s;
            setSurroundings(s, blocked);
            s.LossDelayMs = c.lossMs;
            s.ReturnDelayMs = c.returnMs;
            for (std::size_t t = 0; t < c.supplyOn.size(); ++t) {
                for (const DelayChange& change : c.changes) {
                    if (change.beforeTick == static_cast<int>(t)) {
                        s.LossDelayMs = change.lossMs;
                        s.ReturnDelayMs = change.returnMs;
                    }
                }
                const bool on = c.supplyOn[t] == '1';
                s.SupplyOn[k] = on;
                Tick(s);

                const bool seen = c.seen[t] == '1';
                ASSERT_EQ(s.VoltageSeen[k], seen) << "tick index " << t;
                ASSERT_EQ(s.VoltageValid[k], seen) << "tick index " << t;
                // The running counter counts the ticks in the present state; the other is 0.
                const Number count = runLength(c.supplyOn, t);
                ASSERT_EQ(s.ReturnTicks[k], on ? count : 0) << "tick index " << t;
                ASSERT_EQ(s.LossTicks[k], on ? 0 : count) << "tick index " << t;
                // The other supplies stay off and are counted on their own.
                for (int other = 1; other <= kSupplies; ++other) {
                    if (other == k)
                        continue;
                    ASSERT_FALSE(s.VoltageSeen[other]) << "U" << other << ", tick index " << t;
                    ASSERT_EQ(s.LossTicks[other], static_cast<Number>(t + 1)) << "U" << other << ", tick index " << t;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tick, VoltageDetection,
    testing::Values(
        DetectionCase{"LossDelay0ActsAtFirstTick", 0, 0, "1" "000", "1" "000"},
        DetectionCase{"LossDelay100ActsAtFirstTick", 100, 0, "1" "000", "1" "000"},
        DetectionCase{"LossDelay500ActsAtFifthTick", 500, 0, "1" "000000", "1" "111100"},
        DetectionCase{"LossDelay10000ActsAt100thTickNot99th", 10000, 0, "1" + repeat(101, '0'),
                      "1" + repeat(99, '1') + "00"},
        DetectionCase{"ReturnDelay0ActsAtFirstTick", 0, 0, "00" "111", "00" "111"},
        DetectionCase{"ReturnDelay100ActsAtFirstTick", 0, 100, "00" "111", "00" "111"},
        DetectionCase{"ReturnDelay300ActsAtThirdTick", 0, 300, "111" "0" "1111", "001" "0" "0011"},
        DetectionCase{"ReturnDelay10000ActsAt100thTickNot99th", 0, 10000, repeat(101, '1'), repeat(99, '0') + "11"},
        // Back on before the loss delay has run out: nothing happens, and the
        // next loss waits the full delay again.
        DetectionCase{"OffAndOnBeforeLossDelay", 500, 0, "1" "0000" "1" "000000", "1" "1111" "1" "111100"},
        DetectionCase{"OnAndOffBeforeReturnDelay", 0, 300, "11" "0" "1111", "00" "0" "0011"},
        // Thresholds are those of the same tick; a running count is not reset.
        DetectionCase{"LoweredLossDelayActsAtNextTick", 1000, 0, "1" "000000" "0", "1" "111111" "0", {{7, 200, 0}}},
        DetectionCase{"LossDelayLoweredToCountPlusOneActsAtNextTick", 1000, 0, "1" "000000" "0", "1" "111111" "0",
                      {{7, 700, 0}}},
        DetectionCase{"RaisedLossDelayLengthensTheWait", 300, 0, "1" "00" "0000", "1" "11" "1100", {{3, 500, 0}}},
        DetectionCase{"LoweredReturnDelayActsAtNextTick", 0, 1000, "111111" "1", "000000" "1", {{6, 0, 200}}},
        DetectionCase{"RaisedReturnDelayLengthensTheWait", 0, 300, "11" "1111", "00" "0011", {{2, 0, 500}}},
        // Beyond the threshold the counter goes on and the flag is kept.
        DetectionCase{"LossCounterKeepsCountingBeyondThreshold", 1000, 0, "1" + repeat(50, '0'),
                      "1" + repeat(9, '1') + repeat(41, '0')},
        DetectionCase{"ReturnCounterKeepsCountingBeyondThreshold", 0, 300, repeat(50, '1'), "00" + repeat(48, '1')}),
    [](const testing::TestParamInfo<DetectionCase>& info) { return std::string(info.param.name); });

// A supply switched off and on again between two ticks leaves no trace.
TEST(VoltageDetection, SwitchingBetweenTwoTicksLeavesNoTrace)
{
    SimulatorState flicked = prepared("111", "123", true);
    SimulatorState steady = flicked;
    flicked.SupplyOn[2] = false;
    flicked.SupplyOn[2] = true;
    Tick(flicked);
    Tick(steady);
    EXPECT_TRUE(flicked == steady);
}

// ---------------------------------------------------------------------------
// The counters of detection hold at their largest value instead of overflowing.

struct SaturationCase {
    const char* name;
    bool supplyOn;
    Number lossTicks;
    Number returnTicks;
};

void PrintTo(const SaturationCase& c, std::ostream* os) { *os << c.name; }

class CounterSaturation : public testing::TestWithParam<SaturationCase> {};

TEST_P(CounterSaturation, HoldsAtTheLargestValue)
{
    const SaturationCase& c = GetParam();
    SimulatorState s = prepared(c.supplyOn ? "111" : "000", "", false);
    s.LossDelayMs = s.ReturnDelayMs = 10000;
    for (int k = 1; k <= kSupplies; ++k) {
        s.LossTicks[k] = c.lossTicks;
        s.ReturnTicks[k] = c.returnTicks;
    }
    for (int tick = 1; tick <= 2; ++tick) {
        Tick(s);
        for (int k = 1; k <= kSupplies; ++k) {
            EXPECT_EQ(s.LossTicks[k], c.supplyOn ? 0 : kMaxCount) << "U" << k << ", tick " << tick;
            EXPECT_EQ(s.ReturnTicks[k], c.supplyOn ? kMaxCount : 0) << "U" << k << ", tick " << tick;
            EXPECT_EQ(s.VoltageSeen[k], c.supplyOn) << "U" << k << ", tick " << tick;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tick, CounterSaturation,
                         testing::Values(SaturationCase{"LossTicksReachesMaximum", false, kMaxCount - 1, 0},
                                         SaturationCase{"LossTicksStaysAtMaximum", false, kMaxCount, 0},
                                         SaturationCase{"ReturnTicksReachesMaximum", true, 0, kMaxCount - 1},
                                         SaturationCase{"ReturnTicksStaysAtMaximum", true, 0, kMaxCount}),
                         [](const testing::TestParamInfo<SaturationCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The voltages the rules may count on while return cycles are blocked.

struct BlockedVoltageCase {
    const char* name;
    const char* supplies;
    const char* closed;
    bool returnCyclesBlocked;
    const char* seen;
    const char* valid;
};

void PrintTo(const BlockedVoltageCase& c, std::ostream* os) { *os << c.name; }

class ReturnCyclesBlocked : public testing::TestWithParam<BlockedVoltageCase> {};

TEST_P(ReturnCyclesBlocked, CountsAVoltageOnlyThroughItsClosedIncomer)
{
    const BlockedVoltageCase& c = GetParam();
    SimulatorState s = prepared(c.supplies, c.closed, false);
    s.ReturnCyclesBlocked = c.returnCyclesBlocked;
    Tick(s);
    EXPECT_EQ(seenSet(s), c.seen);
    EXPECT_EQ(validSet(s), c.valid);
}

INSTANTIATE_TEST_SUITE_P(
    Tick, ReturnCyclesBlocked,
    testing::Values(BlockedVoltageCase{"W1OpenU1Present", "100", "", true, "100", "000"},
                    BlockedVoltageCase{"W1ClosedU1Present", "100", "1", true, "100", "100"},
                    BlockedVoltageCase{"W1ClosedU1Lost", "011", "1", true, "011", "000"},
                    BlockedVoltageCase{"OnlyTheOwnIncomerCounts", "111", "345", true, "111", "001"},
                    BlockedVoltageCase{"AllIncomersClosed", "101", "12345", true, "101", "101"},
                    BlockedVoltageCase{"NotBlockedAllOpen", "111", "", false, "111", "111"}),
    [](const testing::TestParamInfo<BlockedVoltageCase>& info) { return std::string(info.param.name); });

// A change between two ticks counts for VoltageValid from the next tick on.
struct BlockedChangeCase {
    const char* name;
    void (*click)(SimulatorState&);
};

void PrintTo(const BlockedChangeCase& c, std::ostream* os) { *os << c.name; }

class ReturnCyclesBlockedChange : public testing::TestWithParam<BlockedChangeCase> {};

TEST_P(ReturnCyclesBlockedChange, ActsAtTheNextTick)
{
    SimulatorState s = prepared("111", "", false);
    s.ReturnCyclesBlocked = true;
    Tick(s);
    ASSERT_EQ(validSet(s), "000");

    GetParam().click(s);
    EXPECT_EQ(validSet(s), "000") << "before the tick";
    Tick(s);
    EXPECT_EQ(validSet(s)[0], '1');
}

INSTANTIATE_TEST_SUITE_P(
    Tick, ReturnCyclesBlockedChange,
    testing::Values(BlockedChangeCase{"W1ClosedByHand", [](SimulatorState& s) { s.BreakerClosed[1] = true; }},
                    BlockedChangeCase{"BlockingSwitchedOff", [](SimulatorState& s) { s.ReturnCyclesBlocked = false; }}),
    [](const testing::TestParamInfo<BlockedChangeCase>& info) { return std::string(info.param.name); });

TEST(ReturnCyclesBlocked, AutomaticOperationWithAllIncomersOpenClosesNothing)
{
    SimulatorState s = prepared("111", "", false);
    s.ReturnCyclesBlocked = true;
    s.AutoMode = true;
    for (int tick = 1; tick <= 50; ++tick) {
        Tick(s);
        ASSERT_EQ(closedSet(s), "") << "tick " << tick;
    }
    EXPECT_TRUE(s.AutomatActive);
    EXPECT_EQ(seenSet(s), "111");
}

// ---------------------------------------------------------------------------
// AutomatActive follows AutoMode and InternalBlock at the next tick.

struct ModeChangeCase {
    const char* name;
    bool autoMode;
    bool internalBlock;
    void (*click)(SimulatorState&);
    bool activeAfterTick;
};

void PrintTo(const ModeChangeCase& c, std::ostream* os) { *os << c.name; }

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
            Tick(s);
            const bool before = s.AutomatActive;
            ASSERT_EQ(before, !c.activeAfterTick);

            c.click(s);
            s.DisplayValid = !redraw;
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
    testing::Values(ModeChangeCase{"AutomaticOperationSelected", false, false,
                                   [](SimulatorState& s) { s.AutoMode = true; }, true},
                    ModeChangeCase{"ManualOperationSelected", true, false,
                                   [](SimulatorState& s) { s.AutoMode = false; }, false},
                    ModeChangeCase{"InternalBlockSet", true, false,
                                   [](SimulatorState& s) { s.InternalBlock = true; }, false},
                    ModeChangeCase{"InternalBlockCleared", true, true,
                                   [](SimulatorState& s) { s.InternalBlock = false; }, true},
                    ModeChangeCase{"AutomaticOperationSelectedWhileBlocked", false, true,
                                   [](SimulatorState& s) {
                                       s.AutoMode = true;
                                       s.InternalBlock = false;
                                   },
                                   true}),
    [](const testing::TestParamInfo<ModeChangeCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The status word and the state the redraw leaves.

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
    bool textsSet;          // the seven texts set by keys beforehand
    const char* lossText;   // expected afterwards, as a sample of the four delays
    const char* closeText;
    const char* blockText;  // expected InternalBlockText
    const char* upsText;
};

void PrintTo(const RedrawStateCase& c, std::ostream* os) { *os << c.name; }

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
    testing::Values(
        RedrawStateCase{"RedrawOnPage0", 0, false, "0", "0", "<Odblokowany>", "<Wył.>"},
        RedrawStateCase{"RedrawOnPage2FillsEveryText", 2, false, "0", "0", "<Odblokowany>", "<Wył.>"},
        RedrawStateCase{"RedrawOnPage7FillsEveryText", 7, false, "0", "0", "<Odblokowany>", "<Wył.>"},
        RedrawStateCase{"RedrawKeepsTextsSetByKeys", 5, true, "300", "10000", "<Zablokowany>", "<Zał.>"}),
    [](const testing::TestParamInfo<RedrawStateCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sekvar
