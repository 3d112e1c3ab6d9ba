// The timeline of sekvar-trace, heard from the real window's events: the
// rules named at the right ticks, their conditions in words, manual
// switchings refused while the automat is active, and a window left exactly
// as it is without listeners.

#include "RecordedRun.h"

#include "automation/TransferRules.h"
#include "events/RuleWords.h"
#include "playback/TraceJson.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace sekvar {
namespace {

using namespace trace_test;

struct Switching {
    int tick;  // after tick n, the first tick at which the new voltages hold
    int rule;
};

struct Sequence {
    const char* name;
    bool ups;
    const char* before;  // supplies on while the automat settles
    const char* after;   // supplies on from tick n
    std::vector<Switching> expected;
};

using test::PrintTo;  // a case prints as its name

class TimelineOfSequence : public testing::TestWithParam<Sequence> {};

TEST_P(TimelineOfSequence, NamesTheRuleAtItsTick)
{
    const Sequence& c = GetParam();
    RecordedRun run;
    run.play(settings(c.ups));
    run.play(supplies(c.before));
    run.play("click Button18\ntick 30\n");
    const std::size_t settled = run.recorder.switchings().size();
    const long long clickedAt = run.recorder.ticks();
    run.play(supplies(c.after));
    run.play("tick 30\n");

    const long long n = clickedAt + 1;  // loss and return delays of 0 ms
    const std::vector<RuleSwitching> all = run.recorder.switchings();
    const std::vector<RuleSwitching> seen(all.begin() + static_cast<std::ptrdiff_t>(settled), all.end());
    ASSERT_EQ(seen.size(), c.expected.size());
    const std::vector<std::string> lines = run.lines();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Switching& e = c.expected[i];
        EXPECT_EQ(seen[i].rule, e.rule) << "switching " << i;
        EXPECT_EQ(seen[i].tick, n + e.tick) << "rule " << e.rule;
        const std::string line = timelineLine(n + e.tick, ruleInWords(e.rule));
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    // What the timeline printed is what it kept.
    std::string printed;
    for (const std::string& line : lines)
        printed += line + "\n";
    EXPECT_EQ(run.out.str(), printed);
}

INSTANTIATE_TEST_SUITE_P(
    TypicalSequences, TimelineOfSequence,
    testing::Values(
        // Put into operation: n is the first tick after the click on "Praca automatyczna".
        Sequence{"LossOfU1", false, "111", "011", {{2, 19}, {4, 15}}},
        Sequence{"ReturnOfU1", false, "011", "111", {{2, 33}, {4, 1}}},
        Sequence{"LossOfU2RulesTwentyFourAndTwentySixCounting", false, "111", "101", {{1, 24}, {3, 16}}},
        Sequence{"ReturnOfU2", false, "101", "111", {{2, 33}, {4, 6}}},
        Sequence{"LossOfU3", false, "111", "110", {{2, 29}, {4, 18}}},
        Sequence{"LossOfU1AndU2", false, "111", "001", {{2, 20}, {4, 25}, {6, 17}}},
        Sequence{"LossOfU2AndU3", false, "111", "100", {{2, 26}, {4, 16}, {4, 31}}},
        Sequence{"LossOfU1AndU3", false, "111", "010", {{2, 21}, {4, 15}, {4, 30}}},
        Sequence{"TotalLossWithUps", true, "111", "000", {{2, 23}, {4, 28}, {6, 32}}},
        Sequence{"ReturnOfAllAfterTotalLossWithUps", true, "000", "111", {{1, 1}, {2, 6}, {3, 12}}},
        Sequence{"TotalLossWithoutUps", false, "111", "000", {}},
        Sequence{"LossOfU2WhileU1Lost", false, "011", "001", {{2, 34}, {5, 25}, {7, 17}}}),
    test::caseName);

TEST(TimelineOfPuttingIntoOperation, ClosesTheIncomersOneAfterAnother)
{
    RecordedRun run;
    run.play(settings(false));
    run.play(supplies("111"));
    run.play("tick 2\nclick Button18\ntick 10\n");
    const long long n = 3;  // the first tick with AutomatActive true
    const std::vector<RuleSwitching>& seen = run.recorder.switchings();
    ASSERT_EQ(seen.size(), 3u);
    const int rules[] = {1, 6, 12};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[static_cast<std::size_t>(i)].rule, rules[i]);
        EXPECT_EQ(seen[static_cast<std::size_t>(i)].tick, n + 1 + i);
        EXPECT_EQ(seen[static_cast<std::size_t>(i)].breaker, i + 1);
        EXPECT_TRUE(seen[static_cast<std::size_t>(i)].closes);
    }
    const std::vector<std::string> lines = run.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), timelineLine(n, "automat aktywny")), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), timelineLine(2, "klik \"Praca automatyczna\" (Button18)")),
              lines.end());
}

TEST(RuleInWords, SaysTheConditionInPolish)
{
    const struct {
        int rule;
        const char* words;
    } cases[] = {
        {19, "reguła 19: otwarcie W1 - brak U1, U2 i U3 obecne, W4 i W5 otwarte"},
        {2, "reguła 2: zamknięcie W1 - brak U2 i U3, U1 obecne, W2, W3 i W5 otwarte"},
        {6, "reguła 6: zamknięcie W2 - U1 i U2 obecne, W1 zamknięty, W4 i W5 otwarte"},
        {23, "reguła 23: otwarcie W1 - brak U1, U2 i U3, zasilanie z UPS"},
        {33, "reguła 33: otwarcie W4 - U1 i U2 obecne"},
        {41, "reguła 41: otwarcie W5 - brak U2, U1 obecne, W4 zamknięty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ruleInWords(c.rule), c.words);
}

TEST(RuleInWords, NamesEveryTestedVoltageOnceAndTheTargetNever)
{
    for (int rule = 1; rule <= kTransferRuleCount; ++rule) {
        const std::string words = ruleInWords(rule);
        const TransferRule& r = TransferRules()[static_cast<std::size_t>(rule - 1)];
        const std::string condition = words.substr(words.find(" - "));
        for (int k = 1; k <= kSupplies; ++k) {
            const bool tested = (r.tested >> k & 1u) != 0;
            EXPECT_EQ(condition.find(supplyName(k)) != std::string::npos, tested) << words;
        }
        EXPECT_EQ(condition.find(breakerName(r.target)), std::string::npos) << words;
    }
}

TEST(TimelineOfManualClicks, RefusedWhileTheAutomatIsActiveAndDoneAfterwards)
{
    RecordedRun run;
    run.play(settings(false));
    run.play(supplies("111"));
    run.play("click Button18\ntick 10\n");
    ASSERT_TRUE(run.form.state().BreakerClosed[1]);
    // Back to manual operation: the automat stays active until the next tick.
    run.play("click Button17\nclick Button2\n");
    const long long t = run.recorder.ticks();
    EXPECT_EQ(run.lines().back(), timelineLine(t, "bez skutku: automat aktywny, W1 przełącza tylko automat"));
    EXPECT_TRUE(run.form.state().BreakerClosed[1]);
    run.play("tick\nclick Button2\n");
    const std::vector<std::string> lines = run.lines();
    EXPECT_EQ(lines.back(), timelineLine(t + 1, "W1 otwarty ręcznie"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), timelineLine(t + 1, "automat nieaktywny")), lines.end());
}

// Listening changes nothing: the window must end exactly as it does with
// nobody listening, state, controls and LCD.
TEST(TimelineListeners, LeaveTheWindowAsItIsWithoutThem)
{
    const std::string script = settings(true) + supplies("111") + "click Button18\ntick 8\n" + supplies("010")
                               + "tick 9\nclick BitBtn2\nclick BitBtn1\ntick 2\n" + supplies("000") + "tick 12\n"
                               + supplies("111") + "click Button17\ntick 3\nclick Button9\ntick\n";
    RecordedRun recorded;
    recorded.play(script);

    TForm1 plain;
    std::ostringstream out;
    ScenarioPlayer player(plain.simulation(), out);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        ASSERT_FALSE(player.play(line)) << line;

    EXPECT_EQ(traceJson(recorded.form.simulation(), recorded.recorder.ticks()),
              traceJson(plain.simulation(), player.ticks()));
    EXPECT_TRUE(out.str().empty());
}

}  // namespace
}  // namespace sekvar
