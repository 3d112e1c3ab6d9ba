#pragma once

#include "DeviceLook.h"
#include "Input.h"
#include "LookView.h"
#include "automation/SimulatorState.h"
#include "events/EventStream.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sekvar {

// The device, simulated: the state, the tick, the event stream and the look
// of every control. The device window paints its look and turns clicks into
// inputs; the station, the tools and grading run it with no window at all.
// It owns no clock: whoever paces the run calls tick().
//
// The look is the device's own while time runs: the tick draws as it goes,
// before its rules act, so the picture lags the state by one tick, which
// nobody sees while ticks come every 100 ms. While time stands still (see
// setTimeRunning) the look shown is the present one instead: the look as
// the next tick would draw it, with no tick played and nothing of the state
// changed.
class Simulation {
public:
    Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    const SimulatorState& state() const { return m_state; }
    // For tests and tools that set up a state field by field; the look
    // follows at the next tick or loadState().
    SimulatorState& state() { return m_state; }
    EventStream& events() { return m_events; }
    const EventStream& events() const { return m_events; }
    // The ticks played so far.
    long long ticks() const { return m_events.ticks(); }
    // The information page open: 1..3, or 0 for the operator station.
    int page() const { return m_page; }

    // The look as the device draws it while time runs.
    const DeviceLook& look() const { return m_look; }
    // The look as the next tick would draw it, from the state and the page alone.
    DeviceLook presentLook() const;
    // The look a window shows now: look() while time runs, else presentLook().
    const DeviceLook& shownLook() const;

    // Whether time runs; set by whoever paces the run. It starts running.
    void setTimeRunning(bool running);
    bool timeRunning() const { return m_timeRunning; }

    // Plays the next tick, steps a to i, telling the listeners.
    void tick();
    // Makes an input, as its control's click does, telling the listeners of
    // the click. The caller checks that the control is reachable.
    void apply(Input input);
    // Whether the user could reach the control of the input now: neither it
    // nor the panel it lies on is hidden.
    bool reachable(Input input) const;
    // A click on the control of this name, if it is a button of the device
    // and reachable now; otherwise nothing happens and the reason is returned
    // ("unknown control "X"", "control "X" is hidden").
    std::optional<std::string> click(std::string_view name);

    // Puts a whole state in place, as of tick `tick`, and shows it at once,
    // with the operator's breaker buttons as the mode says. No tick is played
    // and nothing of the state changes; the event stream counts on from
    // `tick` and tells no listener.
    void loadState(const SimulatorState& state, long long tick);
    // Opens the information page (1..3, or 0 for none) with no click told to
    // anyone: a moment of the run shown back.
    void showPage(int page);

    // While inputs are held (a moment of the run shown back), the device
    // window passes no click on: the state shown stays as it was.
    void holdInputs(bool held) { m_inputsHeld = held; }
    bool inputsHeld() const { return m_inputsHeld; }

    // Called after every change of the look shown. Only one; an empty
    // function removes it.
    void setLookChanged(std::function<void()> changed) { m_lookChanged = std::move(changed); }

private:
    void changed();

    SimulatorState m_state;
    EventStream m_events;
    DeviceLook m_look;
    LookView m_view;
    int m_page = 0;
    bool m_timeRunning = true;
    bool m_inputsHeld = false;
    mutable bool m_presentStale = true;
    mutable DeviceLook m_present;
    std::function<void()> m_lookChanged;
};

// What an input does to the state alone, as the device does it: the page,
// the look and the listeners are the Simulation's. A breaker is switched by
// hand only while the automat is idle, so that the operator and the automat
// never switch together; a supply always follows.
void applyInput(SimulatorState& state, Input input);

// applyInput() of the input made with the control of this name ("Button7",
// "BitBtn2"), for a recording of clicks; false, changing nothing, for a name
// that is no button of the device.
bool applyClick(SimulatorState& state, std::string_view control);

}  // namespace sekvar
