#include "Tick.h"

#include "SettingTexts.h"
#include "TickLength.h"
#include "TransferRules.h"

#include <limits>

namespace sekvar {

namespace {

// A counter held at its largest value once there: detection only needs a
// running count to stay at or above its threshold once it has reached it.
void countUp(SimulatorState::Number& counter)
{
    if (counter < std::numeric_limits<SimulatorState::Number>::max())
        ++counter;
}

// Sets the status word and the "W4"/"W5" labels of page 0 from AutomatActive.
void showLcdBlockStatus(SimulatorState& state, TickView& view)
{
    if (state.Page == 0)
        state.StatusText = state.AutomatActive ? "" : std::string(texts::Blocked);
    view.ShowLcdBlockStatus(state);
}

// The steps, each named by its letter in Tick below; step h is ApplyTransferRules.

// Step d, defined first because the redraw of step a runs it too.
void evaluateMode(SimulatorState& state, TickView& view)
{
    view.showModeLamps(state);
    view.ShowBlockingLed(state);
    state.AutomatActive = state.AutoMode && !state.InternalBlock;
    showLcdBlockStatus(state, view);
    view.showBlockLamp(state);
}

// Step a.
void RedrawLcd(SimulatorState& state, TickView& view)
{
    view.showLcdPage(state);
    if (state.Page == 0)
        evaluateMode(state, view);  // the status word drawn is that of the current mode
    fillSettingDefaults(state);
    view.drawLcdText(state);
}

void ConvertDelays(SimulatorState& state)
{
    state.OpenDelayTicks = state.OpenDelayMs / kTickMs;
    state.CloseDelayTicks = state.CloseDelayMs / kTickMs;
    state.LossDelayTicks = state.LossDelayMs / kTickMs;
    state.ReturnDelayTicks = state.ReturnDelayMs / kTickMs;
}

void ShowSupplies(const SimulatorState& state, TickView& view)
{
    for (int k = 1; k <= kSupplies; ++k) {
        view.showVoltageLamp(state, k);
        view.ShowLcdSupply(state, k);
    }
}

void DetectVoltages(SimulatorState& state)
{
    for (int k = 1; k <= kSupplies; ++k) {
        if (state.SupplyOn[k]) {
            countUp(state.ReturnTicks[k]);
            state.LossTicks[k] = 0;
            if (state.ReturnTicks[k] >= state.ReturnDelayTicks)
                state.VoltageSeen[k] = true;
        } else {
            countUp(state.LossTicks[k]);
            state.ReturnTicks[k] = 0;
            if (state.LossTicks[k] >= state.LossDelayTicks)
                state.VoltageSeen[k] = false;
        }
    }
}

void DeriveValidVoltages(SimulatorState& state)
{
    // With return cycles blocked, a supply counts only through its closed incomer Wk.
    for (int k = 1; k <= kSupplies; ++k)
        state.VoltageValid[k] = state.VoltageSeen[k] && (!state.ReturnCyclesBlocked || state.BreakerClosed[k]);
}

void ShowBreakers(const SimulatorState& state, TickView& view)
{
    for (int j = 1; j <= kBreakers; ++j) {
        view.showBreakerSymbols(state, j);
        view.ShowLcdBreaker(state, j);
    }
}

}  // namespace

void Tick(SimulatorState& state, TickView& view)
{
    if (!state.DisplayValid)
        RedrawLcd(state, view);       // a
    ConvertDelays(state);             // b
    ShowSupplies(state, view);        // c
    evaluateMode(state, view);        // d
    DetectVoltages(state);            // e
    DeriveValidVoltages(state);       // f
    ShowBreakers(state, view);        // g
    ApplyTransferRules(state, view);  // h
    state.DisplayValid = true;        // i
}

void showState(const SimulatorState& state, TickView& view)
{
    view.showLcdPage(state);
    ShowSupplies(state, view);
    view.showModeLamps(state);
    view.ShowBlockingLed(state);
    view.ShowLcdBlockStatus(state);
    view.showBlockLamp(state);
    view.drawLcdText(state);
    ShowBreakers(state, view);
}

void Tick(SimulatorState& state)
{
    NullTickView none;
    Tick(state, none);
}

}  // namespace sekvar
