#include "LookView.h"

#include "events/EventStream.h"
#include "panel/LcdReading.h"

namespace sekvar {

namespace {

using enum NamedColour;

// The LCD symbols of each breaker W1..W5: closed, then open.
constexpr int kLcdClosedSymbol[6] = {0, 36, 39, 42, 33, 34};
constexpr int kLcdOpenSymbol[6] = {0, 37, 40, 43, 31, 32};

// The LCD's labels and lines that only page 0 shows.
constexpr int kLcdMimicLines[] = {35, 38, 41, 47, 48, 49};

}  // namespace

const LookView::Rows& LookView::rowsByNumber()
{
    static const Rows rows = [] {
        Rows byNumber{};
        for (int n = 0; n < kShapeNumbers; ++n)
            byNumber[static_cast<std::size_t>(n)] = shapeLookRow(n);
        return byNumber;
    }();
    return rows;
}

void LookView::describe(const SimulatorState& s, int shape)
{
    const ShapeLookRow* row = (*m_rows)[static_cast<std::size_t>(shape)];
    m_look->shape[static_cast<std::size_t>(shape)].words = row ? shapeWords(*row, s) : ShapeWords::None;
}

void LookView::showLcdPage(const SimulatorState& s)
{
    m_look->lcdShown = true;
    const bool mimic = s.Page == 0;
    // On page 0 the labels W4 and W5 are left to ShowLcdBlockStatus, which
    // the redraw of page 0 runs next.
    for (int n = 1; n <= 5; ++n) {
        if (!mimic || n <= 3)
            m_look->lcdLabelShown[static_cast<std::size_t>(n)] = mimic;
    }
    for (int n : kLcdMimicLines)
        setShown(n, mimic);
}

void LookView::drawLcdText(const SimulatorState& s)
{
    m_look->lcdTexts = lcdTextLayer(s);
    m_look->lcdDrawn = true;
}

void LookView::showVoltageLamp(const SimulatorState& s, int k)
{
    setFill(11 + k, s.SupplyOn[k] ? clRed : clLime);
    describe(s, 11 + k);
}

void LookView::ShowLcdSupply(const SimulatorState& s, int k)
{
    const int circle = 43 + k;
    setShown(circle, s.Page == 0);
    if (s.Page == 0)
        setFill(circle, s.SupplyOn[k] ? clBlack : clGreen);
    describe(s, circle);
}

void LookView::showModeLamps(const SimulatorState& s)
{
    setFill(22, s.AutoMode ? clBtnFace : clRed);
    setFill(23, s.AutoMode ? clLime : clBtnFace);
    describe(s, 22);
    describe(s, 23);
}

void LookView::ShowBlockingLed(const SimulatorState& s)
{
    setFill(21, s.AutoMode ? clBtnFace : clRed);
    describe(s, 21);
}

void LookView::ShowLcdBlockStatus(const SimulatorState& s)
{
    // On page 0 the labels W4 and W5 give way to the word "Blokada"; on the
    // settings pages the redraw has hidden them already.
    if (s.Page == 0 || s.AutomatActive) {
        const bool shown = s.Page == 0 && s.AutomatActive;
        m_look->lcdLabelShown[4] = shown;
        m_look->lcdLabelShown[5] = shown;
    }
}

void LookView::showBlockLamp(const SimulatorState& s)
{
    setFill(30, s.AutomatActive ? clBtnFace : clRed);
    describe(s, 30);
}

void LookView::showBreakerSymbols(const SimulatorState& s, int j)
{
    setShown(23 + j, !s.BreakerClosed[j]);
    setShown(j, s.BreakerClosed[j]);
    describe(s, 23 + j);
    describe(s, j);
}

void LookView::ShowLcdBreaker(const SimulatorState& s, int j)
{
    const bool mimic = s.Page == 0;
    setShown(kLcdOpenSymbol[j], mimic && !s.BreakerClosed[j]);
    setShown(kLcdClosedSymbol[j], mimic && s.BreakerClosed[j]);
    describe(s, kLcdOpenSymbol[j]);
    describe(s, kLcdClosedSymbol[j]);
    // The last breaker is the tick's last look of the LCD: the display now
    // shows what s says, and its words follow.
    if (j == kBreakers)
        m_look->lcdWords.follow(s);
}

// The breaker a rule switched shows at the next tick's step g, like any
// other; the action itself is only told to the listeners.
void LookView::ruleActed(const SimulatorState& s, int rule)
{
    if (m_events)
        m_events->ruleActed(s, rule);
}

void LookView::showBreakerButtons(bool shown)
{
    for (std::size_t n = 1; n <= 10; ++n)
        m_look->buttonShown[n] = shown;
}

void LookView::showPage(int page, const SimulatorState& state)
{
    const bool station = page == 0;
    for (std::size_t n = 1; n <= 3; ++n)
        m_look->pageShown[n] = static_cast<int>(n) == page;
    m_look->panelShown[1] = m_look->panelShown[1] || station;
    m_look->panelShown[2] = station;
    m_look->panelShown[3] = station;
    for (std::size_t n = 11; n <= 18; ++n)
        m_look->buttonShown[n] = station;
    showBreakerButtons(station && !state.AutoMode);
}

}  // namespace sekvar
