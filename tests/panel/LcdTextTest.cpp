// The text layer of the LCD, page by page: which texts are drawn, where, and
// in which order.

#include "panel/LcdText.h"
#include "automation/Tick.h"
#include "panel/Keypad.h"
#include "tests/support/CaseName.h"
#include "tests/support/LcdTextPrinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sekvar {

namespace {

using test::PrintTo;  // a case prints as its name

const std::string kHeader = "<-     Nastawy    ->";

// The number of characters of a UTF-8 text: every byte but the continuation bytes.
int characters(std::string_view text)
{
    int count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// A state in which every setting has a text of its own, so that a page that
// shows another page's text shows.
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

struct LayerCase {
    const char* name;
    int page;
    const char* status;
    std::vector<LcdText> layer;
};

class LcdTextLayerPerPage : public testing::TestWithParam<LayerCase> {};

TEST_P(LcdTextLayerPerPage, DrawsThePagesTextsInOrder)
{
    const LayerCase& c = GetParam();
    EXPECT_EQ(lcdTextLayer(withTexts(c.page, c.status)), c.layer);
}

INSTANTIATE_TEST_SUITE_P(
    LcdText, LcdTextLayerPerPage,
    testing::Values(
        LayerCase{"Page0Blocked", 0, "Blokada", {{256, 1, "->"}, {4, 46, "   ---- ----- ----"}, {90, 69, "Blokada"}}},
        LayerCase{"Page0Active", 0, "", {{256, 1, "->"}, {4, 46, "   ---- ----- ----"}}},
        LayerCase{
            "Page1LossDelay", 1, "Blokada", {{4, 1, kHeader}, {4, 23, "    Top. zaniku U   "}, {90, 46, "<100> [ms]"}}},
        LayerCase{"Page2ReturnDelay",
                  2,
                  "Blokada",
                  {{4, 1, kHeader}, {4, 23, "    Top. powrotu U  "}, {90, 46, "<2200> [ms]"}}},
        LayerCase{"Page3OpenDelay", 3, "", {{4, 1, kHeader}, {4, 23, " Top. rozruchu wył. "}, {90, 46, "<300> [ms]"}}},
        LayerCase{"Page4CloseDelay",
                  4,
                  "Blokada",
                  {{4, 1, kHeader}, {4, 23, " Top. rozruchu zał. "}, {90, 46, "<10000> [ms]"}}},
        LayerCase{"Page5InternalBlock",
                  5,
                  "Blokada",
                  {{4, 1, kHeader}, {4, 23, "Blokowanie automatu "}, {60, 46, "<Zablokowany>"}}},
        LayerCase{"Page6ReturnCyclesBlocked",
                  6,
                  "Blokada",
                  {{4, 1, kHeader}, {4, 23, "Bl. cykli powrotnych"}, {60, 46, "<Odblokowane>"}}},
        LayerCase{
            "Page7UpsSupply", 7, "Blokada", {{4, 1, kHeader}, {4, 23, "  Zasilanie z UPS   "}, {90, 46, "<Zał.>"}}}),
    test::caseName);

// Each title and the header fill exactly one line of 20 characters.
TEST(LcdText, TitlesAreOneFullLine)
{
    EXPECT_EQ(characters(kHeader), 20);
    for (int page = 1; page <= 7; ++page)
        EXPECT_EQ(characters(PageTitle(page)), 20) << "page " << page << ": \"" << PageTitle(page) << "\"";
}

// Before any up or down key, the first redraw has given the texts their
// defaults: reached from the start with the right key, each page shows them.
struct DefaultCase {
    const char* name;
    int page;
    LcdText value;
};

class LcdTextDefaults : public testing::TestWithParam<DefaultCase> {};

TEST_P(LcdTextDefaults, ShowTheDefaultValue)
{
    const DefaultCase& c = GetParam();
    SimulatorState s;
    Tick(s);  // the first tick after start
    for (int i = 0; i < c.page; ++i)
        nextPage(s);
    Tick(s);
    const std::vector<LcdText> layer = lcdTextLayer(s);
    ASSERT_EQ(layer.size(), 3u);
    EXPECT_EQ(layer[2], c.value);
}

INSTANTIATE_TEST_SUITE_P(LcdText, LcdTextDefaults,
                         testing::Values(DefaultCase{"Page1", 1, {90, 46, "<0> [ms]"}},
                                         DefaultCase{"Page4", 4, {90, 46, "<0> [ms]"}},
                                         DefaultCase{"Page5", 5, {60, 46, "<Odblokowany>"}},
                                         DefaultCase{"Page6", 6, {60, 46, "<Odblokowane>"}},
                                         DefaultCase{"Page7", 7, {90, 46, "<Wył.>"}}),
                         test::caseName);

// The first tick after start shows page 0 with the word "Blokada" on line 4.
TEST(LcdText, FirstTickShowsBlokadaOnPage0)
{
    SimulatorState s;
    Tick(s);
    EXPECT_EQ(lcdTextLayer(s),
              (std::vector<LcdText>{{256, 1, "->"}, {4, 46, "   ---- ----- ----"}, {90, 69, "Blokada"}}));
}

}  // namespace
}  // namespace sekvar
