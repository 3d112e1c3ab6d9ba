// What feeds each busbar section and when closed breakers join two supplies,
// for a table of switch and breaker states.

#include "insight/SectionFeed.h"

#include "automation/Switchboard.h"
#include "tests/automation/PreparedState.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace sekvar {
namespace {

using test::PrintTo;  // a case prints as its name

struct FeedCase {
    const char* name;
    const char* suppliesOn;  // U1 U2 U3 switched on: "101"
    const char* closed;      // the closed breakers: "134" is W1, W3, W4
    std::array<const char*, kSupplies> sections;
    const char* warning;
};

const FeedCase kFeedCases[] = {
    {"NormalOperation",
     "111",
     "123",
     {"Sekcja 1: zasilana z U1 przez W1", "Sekcja 2: zasilana z U2 przez W2", "Sekcja 3: zasilana z U3 przez W3"},
     ""},
    {"U2LostWithW4Closed",
     "101",
     "134",
     {"Sekcja 1: zasilana z U1 przez W1", "Sekcja 2: zasilana z U1 przez W1 i W4", "Sekcja 3: zasilana z U3 przez W3"},
     ""},
    {"FedFromU3ThroughW5AndW4",
     "001",
     "345",
     {"Sekcja 1: zasilana z U3 przez W3, W5 i W4", "Sekcja 2: zasilana z U3 przez W3 i W5",
      "Sekcja 3: zasilana z U3 przez W3"},
     ""},
    // The closed incomer carries no voltage: the switch decides, not the breaker.
    {"SupplyOffWithItsIncomerClosed",
     "011",
     "123",
     {"Sekcja 1: bez zasilania", "Sekcja 2: zasilana z U2 przez W2", "Sekcja 3: zasilana z U3 przez W3"},
     ""},
    {"U1AndU2JoinedByHand",
     "111",
     "1234",
     {"Sekcja 1: zasilana jednocześnie z U1 przez W1 oraz z U2 przez W2 i W4",
      "Sekcja 2: zasilana jednocześnie z U1 przez W1 i W4 oraz z U2 przez W2", "Sekcja 3: zasilana z U3 przez W3"},
     "Uwaga: zamknięte wyłączniki łączą U1 i U2"},
    {"U1AndU3JoinedThroughBothCouplers",
     "111",
     "1345",
     {"Sekcja 1: zasilana jednocześnie z U1 przez W1 oraz z U3 przez W3, W5 i W4",
      "Sekcja 2: zasilana jednocześnie z U1 przez W1 i W4 oraz z U3 przez W3 i W5",
      "Sekcja 3: zasilana jednocześnie z U1 przez W1, W4 i W5 oraz z U3 przez W3"},
     "Uwaga: zamknięte wyłączniki łączą U1 i U3"},
    {"EverythingClosed",
     "111",
     "12345",
     {"Sekcja 1: zasilana jednocześnie z U1 przez W1, z U2 przez W2 i W4 oraz z U3 przez W3, W5 i W4",
      "Sekcja 2: zasilana jednocześnie z U1 przez W1 i W4, z U2 przez W2 oraz z U3 przez W3 i W5",
      "Sekcja 3: zasilana jednocześnie z U1 przez W1, W4 i W5, z U2 przez W2 i W5 oraz z U3 przez W3"},
     "Uwaga: zamknięte wyłączniki łączą U1, U2 i U3"},
    // The breakers join the two supplies' circuits even while one is off:
    // switching it on would put them in parallel.
    {"JoinedWhileOneSupplyIsOff",
     "011",
     "124",
     {"Sekcja 1: zasilana z U2 przez W2 i W4", "Sekcja 2: zasilana z U2 przez W2", "Sekcja 3: bez zasilania"},
     "Uwaga: zamknięte wyłączniki łączą U1 i U2"},
    // The automat's view lags: U1 is still seen, but it is off.
    {"SwitchedOffButStillSeen",
     "011",
     "234",
     {"Sekcja 1: zasilana z U2 przez W2 i W4", "Sekcja 2: zasilana z U2 przez W2", "Sekcja 3: zasilana z U3 przez W3"},
     ""},
    {"EverythingOpen",
     "111",
     "",
     {"Sekcja 1: bez zasilania", "Sekcja 2: bez zasilania", "Sekcja 3: bez zasilania"},
     ""},
};

SimulatorState switchboard(const char* suppliesOn, const char* closed)
{
    SimulatorState s = test::prepared(suppliesOn, closed);
    // What the automat sees plays no part: it sees the opposite of every switch.
    for (int k = 1; k <= kSupplies; ++k)
        s.VoltageSeen[k] = s.VoltageValid[k] = !s.SupplyOn[k];
    return s;
}

class SectionFeedTable : public testing::TestWithParam<FeedCase> {};

TEST_P(SectionFeedTable, NamesTheSuppliesAndBreakersOfEachSection)
{
    const FeedCase& c = GetParam();
    const SimulatorState s = switchboard(c.suppliesOn, c.closed);
    for (int section = 1; section <= kSupplies; ++section)
        EXPECT_EQ(sectionFeedText(s, section), c.sections[static_cast<std::size_t>(section - 1)]);
}

TEST_P(SectionFeedTable, WarnsOfJoinedSupplies)
{
    const FeedCase& c = GetParam();
    EXPECT_EQ(joinedSuppliesWarning(switchboard(c.suppliesOn, c.closed)), c.warning);
}

INSTANTIATE_TEST_SUITE_P(Insight, SectionFeedTable, testing::ValuesIn(kFeedCases), test::caseName);

TEST(SectionFeed, ListsTheSuppliesInOrderAndEachClosedBreakerOnce)
{
    const SimulatorState u1ToSection2 = switchboard("111", "134");
    const SectionFeed fed = sectionFeed(u1ToSection2, 2);
    EXPECT_EQ(fed.section, 2);
    EXPECT_EQ(fed.supplies, std::vector<int>{1});
    EXPECT_EQ(fed.breakers, (std::vector<int>{1, 4}));

    // U2 and U3 both reach section 1, through W4 both.
    const SectionFeed twice = sectionFeed(switchboard("011", "2345"), 1);
    EXPECT_EQ(twice.supplies, (std::vector<int>{2, 3}));
    EXPECT_EQ(twice.breakers, (std::vector<int>{2, 4, 3, 5}));

    const SectionFeed none = sectionFeed(switchboard("000", "12345"), 3);
    EXPECT_TRUE(none.supplies.empty());
    EXPECT_TRUE(none.breakers.empty());
}

// Over all 32 breaker configurations: the warning is given exactly where the
// core's joinsSupplies sees a connection, and a section is fed from two
// supplies only where the warning is given.
TEST(SectionFeed, WarningAgreesWithTheCoreForEveryConfiguration)
{
    for (unsigned bits = 0; bits < 1u << kBreakers; ++bits) {
        SimulatorState s = switchboard("111", "");
        for (int j = 1; j <= kBreakers; ++j)
            s.BreakerClosed[j] = (bits >> (j - 1) & 1u) != 0;
        const std::string warning = joinedSuppliesWarning(s);
        EXPECT_EQ(!warning.empty(), joinsSupplies(s.BreakerClosed)) << "breakers " << bits;
        for (int section = 1; section <= kSupplies; ++section) {
            if (sectionFeed(s, section).supplies.size() > 1) {
                EXPECT_FALSE(warning.empty()) << "breakers " << bits << ", section " << section;
            }
        }
    }
}

}  // namespace
}  // namespace sekvar
