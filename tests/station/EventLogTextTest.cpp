// The log's texts without a window: the CSV of entries of every kind, and a
// rule's condition read input by input against the inputs it acted on.

#include "events/RuleCondition.h"
#include "events/TimelineExport.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sekvar {
namespace {

using test::PrintTo;  // a case prints as its name

// One entry and the record it must give. The entry's braces hold the tick, kind, rule, breaker,
// inputs and text, in that order.
struct CsvCase {
    const char* name;
    TimelineEntry entry;
    const char* record;  // without its CRLF
};

// Time is the tick times 100, so tick 12 gives 1200. A rule or breaker of 0 leaves its field
// empty, and the inputs (0x1e in the rule's case) don't reach the record. Text is quoted only when
// it holds a comma, a quote or a line break, with inner quotes doubled. Other tests take cases 0
// and 2 by index, so add new ones at the end.
const CsvCase kCsvCases[] = {
    {"ClickQuotesItsCaption",
     {12, TimelineKind::Click, 0, 0, 0, "klik \"Zał. U1\" (Button11)"},
     "12,1200,klik,,,\"klik \"\"Zał. U1\"\" (Button11)\""},
    {"ChangeWithoutCommaStaysBare",
     {0, TimelineKind::Change, 0, 0, 0, "nastawa: zwłoka otwarcia 300 ms"},
     "0,0,zmiana,,,nastawa: zwłoka otwarcia 300 ms"},
    {"RuleGivesItsNumberAndBreaker",
     {1234567, TimelineKind::RuleActed, 19, 1, 0x1e, "reguła 19: otwarcie W1 - brak U1, U2 i U3 obecne"},
     "1234567,123456700,reguła,19,W1,\"reguła 19: otwarcie W1 - brak U1, U2 i U3 obecne\""},
    {"ManualGivesItsBreaker",
     {7, TimelineKind::Manual, 0, 4, 0, "W4 zamknięty ręcznie"},
     "7,700,ręcznie,,W4,W4 zamknięty ręcznie"},
    {"RefusedGivesItsBreaker",
     {8, TimelineKind::Refused, 0, 2, 0, "bez skutku: automat aktywny, W2 przełącza tylko automat"},
     "8,800,bez skutku,,W2,\"bez skutku: automat aktywny, W2 przełącza tylko automat\""},
    {"LineBreakIsQuoted", {3, TimelineKind::Change, 0, 0, 0, "dwa\nwiersze"}, "3,300,zmiana,,,\"dwa\nwiersze\""},
};

class TimelineCsvRecord : public testing::TestWithParam<CsvCase> {};

TEST_P(TimelineCsvRecord, FollowsTheHeader)
{
    const CsvCase& c = GetParam();
    const std::vector<TimelineEntry> entries{c.entry};
    // Header and record both end in CRLF, while a line break inside a quoted text stays a bare \n.
    EXPECT_EQ(timelineCsv(entries), std::string("takt,czas_ms,rodzaj,reguła,wyłącznik,tekst\r\n") + c.record + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(EventLog, TimelineCsvRecord, testing::ValuesIn(kCsvCases), test::caseName);

TEST(TimelineCsv, KeepsTheOrderAndOneRecordPerEntry)
{
    std::vector<TimelineEntry> entries;
    for (const CsvCase& c : kCsvCases)
        entries.push_back(c.entry);
    std::string expected = "takt,czas_ms,rodzaj,reguła,wyłącznik,tekst\r\n";
    for (const CsvCase& c : kCsvCases)
        expected += std::string(c.record) + "\r\n";
    EXPECT_EQ(timelineCsv(entries), expected);
    // An empty log still gives the header, alone.
    EXPECT_EQ(timelineCsv({}), "takt,czas_ms,rodzaj,reguła,wyłącznik,tekst\r\n");
}

TEST(TimelineText, IsTheTimelineLineByLine)
{
    const std::vector<TimelineEntry> entries{kCsvCases[0].entry, kCsvCases[2].entry};
    // Ends each line with \n, the last one too, unlike the CSV's CRLF.
    EXPECT_EQ(timelineText(entries),
              timelineLine(12, kCsvCases[0].entry.text) + "\n" + timelineLine(1234567, kCsvCases[2].entry.text) + "\n");
    // Spelled out in full because the check above builds its expectation with timelineLine and
    // would not notice a change in its layout.
    EXPECT_EQ(entries[1].line(), "takt 1234567 123456700 ms  " + entries[1].text);
}

// Inputs and requirements written as in the rule table, UPS, U1..U3, W1..W5.
std::uint16_t bitsOf(const std::string& inputs)
{
    std::uint16_t bits = 0;
    // The first character is bit 0, so "101110000" sets bits 0, 2, 3 and 4, which is 29. Anything
    // but '1' counts as 0, and 16 characters are the most that fit.
    for (std::size_t i = 0; i < inputs.size(); ++i)
        bits |= static_cast<std::uint16_t>((inputs[i] == '1' ? 1u : 0u) << i);
    return bits;
}

// The three strings have one character per input, all in the order bitsOf reads, so a column lines
// up across them.
struct ConditionCase {
    const char* name;
    int rule;
    const char* inputs;      // '0' or '1' each
    const char* required;    // '-' where the rule does not look
    const char* mismatches;  // 'x' where an input fails the rule
};

// In the second case W4, at position 7, is 1 where rule 19 requires 0, hence the single x there.
// In the third, UPS and W1 are 0 where 1 is required, while W2 at 1 does no harm because the rule
// doesn't look at it.
const ConditionCase kConditionCases[] = {
    {"LossOfU1Holds", 19, "101110000", "-0111--00", "........."},
    {"LossOfU1WithW4ClosedFails", 19, "001110010", "-0111--00", ".......x."},
    {"TotalLossNeedsTheUpsSupply", 23, "000001000", "10001----", "x...x...."},
    {"UntestedInputsNeverFail", 33, "011011111", "-11----1-", "........."},
    {"CouplerOpensOnReturn", 36, "111111101", "--11---01", "........."},
};

class RuleConditionOfInputs : public testing::TestWithParam<ConditionCase> {};

TEST_P(RuleConditionOfInputs, ChecksEachInput)
{
    const ConditionCase& c = GetParam();
    const auto checks = ruleCondition(c.rule, bitsOf(c.inputs));
    std::string required, actual, mismatches;
    for (const RuleInputCheck& check : checks) {
        // An untested input prints '-' whatever its required value, so that value is left
        // unchecked.
        required += check.tested ? (check.required ? '1' : '0') : '-';
        actual += check.actual ? '1' : '0';
        mismatches += check.matches() ? '.' : 'x';
    }
    EXPECT_EQ(required, c.required);
    EXPECT_EQ(actual, c.inputs);
    EXPECT_EQ(mismatches, c.mismatches);
    const bool holds = mismatches.find('x') == std::string::npos;
    const TransferRule& rule = transferRule(c.rule);
    // The input-by-input reading must agree with the rule's own masks. Rule 19 tests bits 1 to 4,
    // 7 and 8 (414) and requires 2, 3 and 4 (28): inputs 29 & 414 give 28, so it holds; with W4
    // closed, 156 & 414 give 156, so it doesn't.
    EXPECT_EQ(holds, (bitsOf(c.inputs) & rule.tested) == rule.required);
}

INSTANTIATE_TEST_SUITE_P(EventLog, RuleConditionOfInputs, testing::ValuesIn(kConditionCases), test::caseName);

TEST(RuleCondition, NamesTheInputsAsTheRuleTableOrdersThem)
{
    std::vector<std::string> names;
    for (int bit = 0; bit < kRuleInputs; ++bit)
        names.push_back(ruleInputName(bit));
    // The position of a name is its bit number, which the strings of the condition cases rely on.
    // Comparing whole lists also pins the number of inputs at nine.
    EXPECT_EQ(names, (std::vector<std::string>{"UPS", "U1", "U2", "U3", "W1", "W2", "W3", "W4", "W5"}));
}

}  // namespace
}  // namespace sekvar
