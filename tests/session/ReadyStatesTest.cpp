// The ready states of resources/states: each NAME.json is what playing
// NAME.in on the window leaves, read by the loader, settled, and as its title
// says. To make them again after an intended change, run this test with
// SEKVAR_WRITE_STATES=1 and review the differences.

#include "session/ReadyStates.h"
#include "automation/Tick.h"
#include "cli/OutputFile.h"
#include "playback/ScenarioPlayer.h"
#include "session/StateFile.h"
#include "window/TForm1.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

namespace sekvar {
namespace {

using test::PrintTo;

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string statePath(std::string_view file, const char* extension)
{
    return std::string(SEKVAR_STATES_DIR) + "/" + std::string(file) + extension;
}

// What the title of a ready state promises.
struct ReadyCase {
    const char* name;
    std::string_view file;
    const char* supplies;  // SupplyOn of U1..U3, '1' on
    const char* breakers;  // BreakerClosed of W1..W5, '1' closed
    bool automatActive;
    bool ups;
    bool returnCyclesBlocked;
};

constexpr ReadyCase kReadyCases[] = {
    {"NormalOperation", "praca-normalna", "111", "11100", true, false, false},
    {"Section2FromU1ThroughW4", "sekcja-2-z-u1-przez-w4", "101", "10110", true, false, false},
    {"Section2FromU3ThroughW5", "sekcja-2-z-u3-przez-w5", "001", "00101", true, false, false},
    {"OnlyU3", "tylko-u3", "001", "00101", true, false, false},
    {"UpsAfterTotalLoss", "zasilanie-z-ups", "000", "00000", true, true, false},
    {"ReturnCyclesBlockedVoltageBack", "zablokowane-cykle-powrotne", "111", "10110", true, false, true},
    {"InternalBlocking", "blokada-wewnetrzna", "111", "11100", false, false, false},
};

std::string bits(const auto& items)
{
    std::string out;
    for (const bool on : items)
        out += on ? '1' : '0';
    return out;
}

// The state of a ready state's scenario, played on the window as sekvar-trace plays it.
SavedState played(std::string_view file)
{
    TForm1 form;
    std::ostringstream out;
    ScenarioPlayer player(form.simulation(), out, false);
    std::istringstream scenario(fileText(statePath(file, ".in")));
    std::string line;
    for (int number = 1; std::getline(scenario, line); ++number) {
        const auto error = player.play(line);
        EXPECT_FALSE(error) << file << ".in line " << number << ": " << *error;
    }
    return {form.state(), form.events().ticks()};
}

class ReadyStateFile : public testing::TestWithParam<ReadyCase> {};

TEST_P(ReadyStateFile, IsWhatItsScenarioLeavesAndWhatItsTitleSays)
{
    const ReadyCase& row = GetParam();
    const SavedState made = played(row.file);
    const std::string text = stateFileText(made.state, made.tick);
    const std::string path = statePath(row.file, ".json");
    if (std::getenv("SEKVAR_WRITE_STATES")) {
        const auto error = cli::writeOutputFile(path, text);
        ASSERT_FALSE(error) << *error;
    }
    EXPECT_EQ(fileText(path), text) << "make it again with SEKVAR_WRITE_STATES=1 and review the difference";

    const StateFileResult read = readStateFile(path);
    ASSERT_TRUE(read) << read.refusal()->text();
    const SimulatorState& s = read->state;
    EXPECT_EQ(bits(s.SupplyOn), row.supplies);
    EXPECT_EQ(bits(s.BreakerClosed), row.breakers);
    EXPECT_EQ(s.AutomatActive, row.automatActive);
    EXPECT_EQ(s.UpsSupply, row.ups);
    EXPECT_EQ(s.ReturnCyclesBlocked, row.returnCyclesBlocked);
    EXPECT_EQ(s.Page, 0);
}

// Settled: one more tick switches nothing and changes nothing but the
// counters of supplies that stay as they are, which count on.
TEST_P(ReadyStateFile, IsSettled)
{
    const StateFileResult read = readStateFile(statePath(GetParam().file, ".json"));
    ASSERT_TRUE(read) << read.refusal()->text();
    const SimulatorState before = read->state;
    SimulatorState after = before;
    Tick(after);
    for (int k = 1; k <= kSupplies; ++k) {
        EXPECT_GE(after.LossTicks[k], before.LossTicks[k]);
        EXPECT_GE(after.ReturnTicks[k], before.ReturnTicks[k]);
        after.LossTicks[k] = before.LossTicks[k];
        after.ReturnTicks[k] = before.ReturnTicks[k];
    }
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(ReadyStates, ReadyStateFile, testing::ValuesIn(kReadyCases), test::caseName);

// Every state of the menu has its row above, in the menu's order.
TEST(ReadyStates, TheMenuListsTheStatesOfTheTable)
{
    ASSERT_EQ(readyStates().size(), std::size(kReadyCases));
    for (std::size_t i = 0; i < readyStates().size(); ++i)
        EXPECT_EQ(readyStates()[i].file, kReadyCases[i].file);
}

// The texts built into the program are the files as they are, found by their names.
TEST(ReadyStates, AreBuiltInAsTheirFiles)
{
    for (const ReadyState& ready : readyStates()) {
        EXPECT_EQ(ready.text, fileText(statePath(ready.file, ".json"))) << ready.file;
        EXPECT_EQ(readyState(ready.file), &ready);
    }
    EXPECT_EQ(readyState("praca"), nullptr);
}

}  // namespace
}  // namespace sekvar
