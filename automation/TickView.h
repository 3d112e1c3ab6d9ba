#pragma once

#include "SimulatorState.h"

namespace sekvar {

// The controls that the tick keeps in line with the state: the mimic's lamps
// and symbols, the signalling strip, the LEDs and the LCD. Every call only
// reads the state and sets a look; none changes the state. The defaults do
// nothing, so a plain TickView runs the automation without a window.
class TickView {
public:
    virtual ~TickView() = default;

    // Step a, the LCD redraw: first the page's frame, labels and lines,
    // then (after the mode step on page 0) the text layer.
    virtual void ShowLcdPage(const SimulatorState&) {}
    virtual void DrawLcdText(const SimulatorState&) {}

    // Step c, per supply k = 1..3.
    virtual void ShowVoltageLamp(const SimulatorState&, int /*k*/) {}
    virtual void ShowLcdSupply(const SimulatorState&, int /*k*/) {}

    // Step d: the lamps and LED that follow AutoMode, then, once
    // AutomatActive is known, the LCD's block status and the block lamp.
    virtual void ShowModeLamps(const SimulatorState&) {}
    virtual void ShowBlockingLed(const SimulatorState&) {}
    virtual void ShowLcdBlockStatus(const SimulatorState&) {}
    virtual void ShowBlockLamp(const SimulatorState&) {}

    // Step g, per breaker j = 1..5.
    virtual void ShowBreakerSymbols(const SimulatorState&, int /*j*/) {}
    virtual void ShowLcdBreaker(const SimulatorState&, int /*j*/) {}

    // Step h: rule `rule` (1..42) has just switched its target breaker; the
    // state shows the breaker switched and the rule's counter back at 0.
    // Called only when a rule acts, never for a rule that merely counts.
    virtual void RuleActed(const SimulatorState&, int /*rule*/) {}
};

}  // namespace sekvar
