// The LCD read aloud: the words of each page in reading order, and that they
// say everything with letters that the display draws.

#include "panel/LcdReading.h"
#include "automation/Tick.h"
#include "panel/Keypad.h"
#include "panel/LcdText.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace sekvar {

namespace {

using test::PrintTo;  // a case prints as its name

// A state in which every setting has a text of its own, so that a page that
// reads another page's text shows.
SimulatorState withTexts(int page, const char* status)
{
    SimulatorState s;
    s.Page = page;
    s.LossDelayText = "100";
    s.ReturnDelayText = "2200";
    s.OpenDelayText = "300";
    s.CloseDelayText = "10000";
    s.InternalBlockText = "<Zablokowany>";
    s.ReturnBlockText = "<Odblokowane>";
    s.UpsText = "<Zał.>";
    s.StatusText = status;
    return s;
}

SimulatorState withoutTexts(int page)
{
    SimulatorState s;
    s.Page = page;
    return s;
}

struct ReadingCase {
    const char* name;
    SimulatorState state;
    const char* words;
};

SimulatorState mimicWith(const char* status, std::vector<int> suppliesOn, std::vector<int> breakersClosed)
{
    SimulatorState s = withTexts(0, status);
    for (int k : suppliesOn)
        s.SupplyOn[k] = true;
    for (int j : breakersClosed)
        s.BreakerClosed[j] = true;
    return s;
}

class LcdReadingPerPage : public testing::TestWithParam<ReadingCase> {};

TEST_P(LcdReadingPerPage, ReadsThePageInReadingOrder)
{
    const ReadingCase& c = GetParam();
    EXPECT_EQ(lcdSpokenText(c.state), c.words);
}

const ReadingCase kReadingCases[] = {
    {"Page0AllOffBlocked", mimicWith("Blokada", {}, {}),
     "U1 brak napięcia, W1 wyłączony, U2 brak napięcia, W2 wyłączony, U3 brak napięcia, W3 wyłączony, "
     "W4 wyłączony, W5 wyłączony, Blokada"},
    // Each supply with its incomer below it, the couplers last; no status word
    // while the automat is active.
    {"Page0FedThroughTheCouplers", mimicWith("", {1, 3}, {1, 3, 4, 5}),
     "U1 napięcie obecne, W1 załączony, U2 brak napięcia, W2 wyłączony, U3 napięcie obecne, W3 załączony, "
     "W4 załączony, W5 załączony"},
    {"Page0OnlyW2", mimicWith("Blokada", {2}, {2}),
     "U1 brak napięcia, W1 wyłączony, U2 napięcie obecne, W2 załączony, U3 brak napięcia, W3 wyłączony, "
     "W4 wyłączony, W5 wyłączony, Blokada"},
    {"Page1LossDelay", withTexts(1, "Blokada"), "Nastawy. Top. zaniku U. 100 ms"},
    {"Page2ReturnDelay", withTexts(2, ""), "Nastawy. Top. powrotu U. 2200 ms"},
    // A title that ends in an abbreviation brings its own full stop.
    {"Page3OpenDelay", withTexts(3, "Blokada"), "Nastawy. Top. rozruchu wył. 300 ms"},
    {"Page4CloseDelay", withTexts(4, "Blokada"), "Nastawy. Top. rozruchu zał. 10000 ms"},
    {"Page5InternalBlock", withTexts(5, "Blokada"), "Nastawy. Blokowanie automatu. Zablokowany"},
    {"Page6ReturnCyclesBlocked", withTexts(6, "Blokada"), "Nastawy. Bl. cykli powrotnych. Odblokowane"},
    {"Page7UpsSupply", withTexts(7, "Blokada"), "Nastawy. Zasilanie z UPS. Zał."},
    // Before the first redraw gives the texts their defaults there is no value to read.
    {"Page1WithoutItsValue", withoutTexts(1), "Nastawy. Top. zaniku U"},
};

INSTANTIATE_TEST_SUITE_P(LcdReading, LcdReadingPerPage, testing::ValuesIn(kReadingCases), test::caseName);

// The words of a drawn text, without the brackets around a value and
// without the dashes and arrows that only lay the display out.
std::vector<std::string> spokenWordsOf(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text + ' ') {
        if (c == ' ' || c == '<' || c == '>' || c == '[' || c == ']') {
            const bool spoken = !word.empty() && word.find_first_not_of("-") != std::string::npos;
            if (spoken)
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// Whatever the display draws in words is read, page by page, from the state
// the first ticks leave and with the automat blocked and active.
TEST(LcdReading, ReadsEveryWordTheDisplayDraws)
{
    for (const bool automatic : {false, true}) {
        SimulatorState s;
        s.AutoMode = automatic;
        Tick(s);
        for (int page = 0; page <= 7; ++page) {
            s.Page = page;
            s.DisplayValid = false;
            Tick(s);
            const std::string reading = lcdSpokenText(s);
            for (const LcdText& drawn : lcdTextLayer(s)) {
                for (const std::string& word : spokenWordsOf(drawn.text)) {
                    EXPECT_NE(reading.find(word), std::string::npos)
                        << "page " << page << " draws \"" << word << "\" but reads \"" << reading << '"';
                }
            }
        }
    }
}

}  // namespace
}  // namespace sekvar

namespace sekvar {
namespace {

// Words kept in line with a state through random keys, switchings and
// redraws read exactly as the state read afresh.
TEST(LcdWords, FollowTheStateAsItIsReadAfresh)
{
    std::mt19937 random(7);
    SimulatorState s;
    LcdWords words;
    for (int step = 0; step < 20000; ++step) {
        switch (random() % 6) {
        case 0:
            nextPage(s);
            break;
        case 1:
            increaseSetting(s);
            break;
        case 2:
            decreaseSetting(s);
            break;
        case 3:
            s.SupplyOn[1 + static_cast<int>(random() % kSupplies)] ^= true;
            break;
        case 4:
            s.BreakerClosed[1 + static_cast<int>(random() % kBreakers)] ^= true;
            break;
        default:
            s.AutoMode = !s.AutoMode;
            break;
        }
        Tick(s);
        words.follow(s);
        ASSERT_EQ(words.text(), lcdSpokenText(s)) << "step " << step;
    }
}

}  // namespace
}  // namespace sekvar
