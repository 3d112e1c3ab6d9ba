#pragma once

#include "SimulatorState.h"

namespace sekvar {

// The controls that the tick keeps in line with the state: the mimic's lamps
// and symbols, the signalling strip, the LEDs and the LCD. Every call only
// reads the state and sets a look; none changes the state. Every call must be
// answered: a view that misses one does not compile. NullTickView answers
// them all with nothing, for the automation without a window.
class TickView {
public:
    virtual ~TickView() = default;

    // Step a, the LCD redraw: first the page's frame, labels and lines,
    // then (after the mode step on page 0) the text layer.
    virtual void showLcdPage(const SimulatorState&) = 0;
    virtual void drawLcdText(const SimulatorState&) = 0;

    // Step c, per supply k = 1..3.
    virtual void showVoltageLamp(const SimulatorState&, int /*k*/) = 0;
    virtual void ShowLcdSupply(const SimulatorState&, int /*k*/) = 0;

    // Step d: the lamps and LED that follow AutoMode, then, once
    // AutomatActive is known, the LCD's block status and the block lamp.
    virtual void showModeLamps(const SimulatorState&) = 0;
    virtual void ShowBlockingLed(const SimulatorState&) = 0;
    virtual void ShowLcdBlockStatus(const SimulatorState&) = 0;
    virtual void showBlockLamp(const SimulatorState&) = 0;

    // Step g, per breaker j = 1..5.
    virtual void showBreakerSymbols(const SimulatorState&, int /*j*/) = 0;
    virtual void ShowLcdBreaker(const SimulatorState&, int /*j*/) = 0;

    // Step h: rule `rule` (1..42) has just switched its target breaker; the
    // state shows the breaker switched and the rule's counter back at 0.
    // Called only when a rule acts, never for a rule that merely counts.
    virtual void ruleActed(const SimulatorState&, int /*rule*/) = 0;
};

// The view of a tick without a window: every call does nothing. A view that
// hears only some calls (a test's recorder) may build on it.
class NullTickView : public TickView {
public:
    void showLcdPage(const SimulatorState&) override {}
    void drawLcdText(const SimulatorState&) override {}
    void showVoltageLamp(const SimulatorState&, int) override {}
    void ShowLcdSupply(const SimulatorState&, int) override {}
    void showModeLamps(const SimulatorState&) override {}
    void ShowBlockingLed(const SimulatorState&) override {}
    void ShowLcdBlockStatus(const SimulatorState&) override {}
    void showBlockLamp(const SimulatorState&) override {}
    void showBreakerSymbols(const SimulatorState&, int) override {}
    void ShowLcdBreaker(const SimulatorState&, int) override {}
    void ruleActed(const SimulatorState&, int) override {}
};

}  // namespace sekvar
