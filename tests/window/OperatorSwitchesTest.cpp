// The operator buttons found by their object names, as a recording of clicks
// names them: only Button1..Button16 switch anything.

#include "controls/OperatorSwitches.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace sekvar {
namespace {

// Looks up a button name with operatorSwitchNamed and compares the result with the expected entry,
// or with none. Each row supplies an id for the test's name, the string to look up and the
// outcome, so one test body serves both hits and misses.
struct NameCase {
    const char* id;
    const char* name;
    // Empty means the lookup must return null.
    std::optional<OperatorSwitch> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NameCase.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.id; }

class OperatorSwitchNamed : public testing::TestWithParam<NameCase> {};

TEST_P(OperatorSwitchNamed, FindsWhatTheButtonSwitches)
{
    const NameCase& c = GetParam();
    const OperatorSwitch* found = operatorSwitchNamed(c.name);
    // Fails on a missing entry as well as an unexpected one, and stops here, so the dereferences
    // below have both sides present.
    ASSERT_EQ(found != nullptr, c.expected.has_value()) << '"' << c.name << '"';
    if (!found)
        return;
    EXPECT_EQ(found->button, c.expected->button);
    EXPECT_EQ(found->what, c.expected->what);
    EXPECT_EQ(found->index, c.expected->index);
    EXPECT_EQ(found->on, c.expected->on);
}

// Ids become test name suffixes, so they must be unique and alphanumeric. In the expected entries
// even numbers switch off: Button8 gives breaker 4, Button16 supply 3.
INSTANTIATE_TEST_SUITE_P(
    OperatorSwitches, OperatorSwitchNamed,
    testing::Values(NameCase{"Button1ClosesW1", "Button1", OperatorSwitch{1, Switched::Breaker, 1, true}},
                    NameCase{"Button8OpensW4", "Button8", OperatorSwitch{8, Switched::Breaker, 4, false}},
                    NameCase{"Button10OpensW5", "Button10", OperatorSwitch{10, Switched::Breaker, 5, false}},
                    NameCase{"Button11SwitchesU1On", "Button11", OperatorSwitch{11, Switched::Supply, 1, true}},
                    NameCase{"Button16SwitchesU3Off", "Button16", OperatorSwitch{16, Switched::Supply, 3, false}},
                    NameCase{"ModeButton", "Button17", std::nullopt}, NameCase{"NoButton0", "Button0", std::nullopt},
                    NameCase{"LeadingZero", "Button01", std::nullopt}, NameCase{"NoNumber", "Button", std::nullopt},
                    NameCase{"LowerCase", "button1", std::nullopt}, NameCase{"FrontPanelKey", "BitBtn1", std::nullopt},
                    NameCase{"TrailingBlank", "Button1 ", std::nullopt}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.id); });

}  // namespace
}  // namespace sekvar
