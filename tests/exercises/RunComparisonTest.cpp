// The trainee's run beside the model's (exercises/RunComparison.h): the
// first tick the two switchboards part, what differs then and what made it
// differ, for pairs of sessions played on one exercise without a window.

#include "exercises/RunComparison.h"

#include "exercises/ExerciseReader.h"
#include "grading/ExerciseGrading.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace sekvar {
namespace {

using test::PrintTo;

}  // namespace

void PrintTo(const RunParting& p, std::ostream* os)
{
    *os << "tick " << p.tick;
    for (const std::string& d : p.differences)
        *os << "\n  differs: " << d;
    for (const std::string& c : p.causes)
        *os << "\n  cause: " << c;
}

namespace {

// U2 is lost at 1 s; left alone the automat opens W2 and closes W4. No
// goal: every session plays to the time limit.
ExerciseToGrade lossOfU2()
{
    auto read = readExercise("sekvar-exercise 1\ntitle Próba\ninstruction Zanik U2.\nstart ready praca-normalna\n"
                             "time 5 s\nfault loss U2 at 1 s\n");
    Exercise exercise = *std::move(read);
    auto start = readExerciseStart(exercise.start, "");
    return {std::move(exercise), *std::move(start)};
}

ComparedRun runOf(const ExerciseToGrade& exercise, const std::string& session)
{
    auto graded = gradedSession(exercise, session);
    if (const auto* refusal = graded.refusal()) {
        ADD_FAILURE() << refusal->text();
        return {};
    }
    const SessionGrading& grading = **graded;
    return comparedRunOf(grading.monitor(), grading.recorder());
}

constexpr const char* kLoss = "tick 10\nclick Button14\n";
constexpr const char* kManual = "Blokada SZR. Praca ręczna";

struct PartingCase {
    const char* name;
    std::string trainee;
    std::string model;
    std::optional<RunParting> parting;
};

class FirstParting : public testing::TestWithParam<PartingCase> {};

TEST_P(FirstParting, IsTheFirstTickTheSwitchboardsDifferWithWhatMadeThemDiffer)
{
    const ExerciseToGrade exercise = lossOfU2();
    const auto parting = firstParting(runOf(exercise, GetParam().trainee), runOf(exercise, GetParam().model));
    EXPECT_EQ(parting, GetParam().parting);
}

const std::string kManualAt12 = std::string(kLoss) + "tick 2\nclick Button17\n";
const std::vector<std::string> kManualDiffers = {"tryb: u ucznia automatyczny, we wzorcu ręczny"};
const std::string kModelManual = "wzorzec: klik \"" + std::string(kManual) + "\", uczeń nie";

INSTANTIATE_TEST_SUITE_P(
    Runs, FirstParting,
    testing::Values(PartingCase{"SameRun", kManualAt12, kManualAt12, std::nullopt},
                    // The model switches to manual operation before the automat acts; the trainee never does.
                    PartingCase{"ClickMissing", kLoss, kManualAt12, RunParting{12, kManualDiffers, {kModelManual}}},
                    PartingCase{"ClickLate", std::string(kLoss) + "tick 4\nclick Button17\n", kManualAt12,
                                RunParting{12, kManualDiffers, {kModelManual}}},
                    PartingCase{"DifferentButton", std::string(kLoss) + "tick 2\nclick Button12\n", kManualAt12,
                                RunParting{12,
                                           {"U1: u ucznia wyłączone, we wzorcu załączone",
                                            "sekcja 1: u ucznia bez zasilania, we wzorcu zasilana",
                                            "tryb: u ucznia automatyczny, we wzorcu ręczny"},
                                           {"uczeń: klik \"Wył. U1\", we wzorcu nie", kModelManual}}},
                    // A longer loss delay set on page 1 (500 ms to 800 ms) changes
                    // nothing of the switchboard until the loss: then the automat opens
                    // W2 in the model's run first (600 ms after the loss: rules 24 and 26
                    // share the opening counter), and the click that made it differ
                    // came long before.
                    PartingCase{
                        "RuleAfterASetting",
                        "tick 2\nclick BitBtn2\nclick BitBtn1\nclick BitBtn1\nclick BitBtn1\ntick 8\nclick Button14\n",
                        kLoss,
                        RunParting{16,
                                   {"W2: u ucznia zamknięty, we wzorcu otwarty"},
                                   {"reguła 24 (otwarcie W2) zadziałała we wzorcu, u ucznia nie",
                                    "wcześniej, 0,2 s  takt 2: uczeń klik \"Następna strona\", wzorzec brak"}}}),
    test::caseName);

// A run cut at a tick keeps nothing after it, so that a recorder that heard
// on past the exercise's end, or a model played to the time limit, is
// compared only as far as the trainee's run went.
TEST(RunComparison, CutsARunAtATick)
{
    const ComparedRun run = cutAt(runOf(lossOfU2(), kManualAt12), 11);
    EXPECT_EQ(run.run.lastTick, 11);
    EXPECT_TRUE(run.actions.empty());  // the fault's click is not the trainee's
    EXPECT_TRUE(run.run.switchings.empty());
    ASSERT_FALSE(run.run.changes.empty());
    EXPECT_LE(run.run.changes.back().tick, 11);
    EXPECT_FALSE(run.run.changes.back().sample.SupplyOn[2]);
}

// A section is fed through its own incomer or through a coupler from another supply switched on.
TEST(RunComparison, TellsASectionFedThroughACoupler)
{
    TimelineSample sample{};
    sample.SupplyOn[1] = true;
    sample.BreakerClosed[1] = sample.BreakerClosed[4] = true;
    const Switchboard board = switchboardOf(sample);
    EXPECT_TRUE(board.fed[1]);
    EXPECT_TRUE(board.fed[2]);
    EXPECT_FALSE(board.fed[3]);
}

}  // namespace
}  // namespace sekvar
