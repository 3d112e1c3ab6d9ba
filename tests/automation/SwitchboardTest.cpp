// Which sets of closed breakers connect two supplies.

#include "automation/Switchboard.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace sekvar {
namespace {

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct JoinCase {
    const char* name;
    const char* closed;  // the numbers of the closed breakers: "124" is W1, W2, W4
    bool joins;
};

// Must stay in the namespace of JoinCase, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const JoinCase& c, std::ostream* out) { *out << c.name; }

class JoinsSupplies : public testing::TestWithParam<JoinCase> {};

TEST_P(JoinsSupplies, WhenOneGroupOfSectionsHoldsTwoIncomers)
{
    const JoinCase& c = GetParam();
    Numbered<bool, kBreakers> closed;
    // Each digit is itself the breaker's number, counted from 1, so it must lie in 1 to kBreakers;
    // an empty string skips the loop.
    for (const char* b = c.closed; *b; ++b)
        closed[*b - '0'] = true;
    EXPECT_EQ(joinsSupplies(closed), c.joins) << "closed W" << c.closed;
}

// W4 links the sections of W1 and W2, W5 those of W2 and W3. So "1345" joins although W2 is open,
// while "134" and "135" each lack one coupler.
INSTANTIATE_TEST_SUITE_P(
    Switchboard, JoinsSupplies,
    testing::Values(JoinCase{"NothingClosed", "", false}, JoinCase{"IncomersWithoutCouplers", "123", false},
                    JoinCase{"OneIncomerAndBothCouplers", "245", false}, JoinCase{"W1AndW2ThroughW4", "124", true},
                    JoinCase{"W2AndW3ThroughW5", "235", true}, JoinCase{"W1AndW3ThroughBothCouplers", "1345", true},
                    JoinCase{"W1AndW3WithOnlyW4", "134", false}, JoinCase{"W1AndW3WithOnlyW5", "135", false},
                    JoinCase{"W1AndW2WithOnlyW5", "125", false}, JoinCase{"W2AndW3WithOnlyW4", "234", false},
                    JoinCase{"EverythingClosed", "12345", true}),
    [](const testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sekvar
