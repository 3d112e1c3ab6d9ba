#pragma once

#include "DeviceLook.h"
#include "automation/TickView.h"

namespace sekvar {

class EventStream;

// Draws the device into a look, as the tick and the inputs tell it: the
// looks the tick keeps in line with the state, step by step, and the
// buttons and pages that the mode and the information pages show or hide.
// The rules that act are told to the event stream, if one is given.
class LookView : public TickView {
public:
    explicit LookView(DeviceLook& look, EventStream* events = nullptr)
        : m_look(&look)
        , m_events(events)
        , m_rows(&rowsByNumber())
    {}

    void setLook(DeviceLook& look) { m_look = &look; }

    void showLcdPage(const SimulatorState&) override;
    void drawLcdText(const SimulatorState&) override;
    void showVoltageLamp(const SimulatorState&, int k) override;
    void ShowLcdSupply(const SimulatorState&, int k) override;
    void showModeLamps(const SimulatorState&) override;
    void ShowBlockingLed(const SimulatorState&) override;
    void ShowLcdBlockStatus(const SimulatorState&) override;
    void showBlockLamp(const SimulatorState&) override;
    void showBreakerSymbols(const SimulatorState&, int j) override;
    void ShowLcdBreaker(const SimulatorState&, int j) override;
    void ruleActed(const SimulatorState&, int rule) override;

    // The operator's breaker buttons, shown in manual operation.
    void showBreakerButtons(bool shown);
    // The information page `page` (1..3) laid over the mimic, hiding the
    // operator station; or, for 0, the operator station again with the
    // breaker buttons as the mode says.
    void showPage(int page, const SimulatorState& state);

private:
    void setFill(int shape, NamedColour fill) { m_look->shape[static_cast<std::size_t>(shape)].fill = fill; }
    void setShown(int shape, bool shown) { m_look->shape[static_cast<std::size_t>(shape)].shown = shown; }
    void describe(const SimulatorState& s, int shape);

    using Rows = std::array<const ShapeLookRow*, kShapeNumbers>;
    // The shapes' rows by number, null for a number no shape has: looked up
    // once for every view, and held by each, for a tick describes some thirty shapes.
    static const Rows& rowsByNumber();

    DeviceLook* m_look;
    EventStream* m_events;
    const Rows* m_rows;
};

}  // namespace sekvar
