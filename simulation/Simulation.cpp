#include "Simulation.h"

#include "automation/Tick.h"
#include "cli/Quote.h"
#include "panel/Keypad.h"

namespace sekvar {

namespace {

void pressKey(SimulatorState& state, Key key)
{
    switch (key) {
    case Key::Up:
        increaseSetting(state);
        break;
    case Key::Right:
        nextPage(state);
        break;
    case Key::Down:
        decreaseSetting(state);
        break;
    case Key::Left:
        previousPage(state);
        break;
    }
}

}  // namespace

void applyInput(SimulatorState& state, Input input)
{
    switch (input.kind) {
    case Input::Kind::Supply:
        state.SupplyOn[input.index] = input.on;
        state.DisplayValid = false;
        break;
    case Input::Kind::Breaker:
        if (!state.AutomatActive)
            state.BreakerClosed[input.index] = input.on;
        state.DisplayValid = false;
        break;
    case Input::Kind::Mode:
        state.AutoMode = input.on;
        state.DisplayValid = false;
        break;
    case Input::Kind::Key:
        pressKey(state, static_cast<Key>(input.index));
        break;
    case Input::Kind::Page:
        break;  // the pages are text over the mimic: the device goes on beneath them
    }
}

bool applyClick(SimulatorState& state, std::string_view control)
{
    const std::optional<Input> input = inputNamed(control);
    if (input)
        applyInput(state, *input);
    return input.has_value();
}

Simulation::Simulation()
    : m_look(initialLook())
    , m_view(m_look, &m_events)
{}

void Simulation::changed()
{
    m_presentStale = true;
    if (m_lookChanged)
        m_lookChanged();
}

// From the state and the page alone, so that a moment shows alike however the
// run came to it: what no step draws (the fill of a hidden LCD circle) is
// as the window opens.
DeviceLook Simulation::presentLook() const
{
    DeviceLook look = initialLook();
    LookView view(look);
    view.showPage(m_page, m_state);
    showState(m_state, view);
    SimulatorState next = m_state;
    Tick(next, view);
    return look;
}

const DeviceLook& Simulation::shownLook() const
{
    if (m_timeRunning)
        return m_look;
    if (m_presentStale) {
        m_present = presentLook();
        m_presentStale = false;
    }
    return m_present;
}

void Simulation::setTimeRunning(bool running)
{
    if (running == m_timeRunning)
        return;
    m_timeRunning = running;
    changed();
}

void Simulation::tick()
{
    m_events.playTick(m_state, [this] { Tick(m_state, m_view); });
    changed();
}

void Simulation::apply(Input input)
{
    const InputControl& control = controlOf(input);
    const auto describe = [&control] {
        return ClickedControl{std::string(control.name), std::string(trimmedCaption(control.caption))};
    };
    m_events.playClick(m_state, describe, [this, input] {
        applyInput(m_state, input);
        // What the device's handlers show at once, before the next tick.
        if (input.kind == Input::Kind::Supply) {
            m_view.showVoltageLamp(m_state, input.index);
        } else if (input.kind == Input::Kind::Mode) {
            m_view.showBreakerButtons(!input.on);
            m_view.showModeLamps(m_state);
        } else if (input.kind == Input::Kind::Page) {
            m_page = input.index;
            m_view.showPage(m_page, m_state);
        }
    });
    changed();
}

bool Simulation::reachable(Input input) const
{
    const InputControl& control = controlOf(input);
    if (!m_look.shown(control.name))
        return false;
    // Button16 lies on the mimic's panel; the other buttons on the window, the keys and the toolbar.
    return control.name != "Button16" || m_look.panelShown[1];
}

std::optional<std::string> Simulation::click(std::string_view name)
{
    const std::optional<Input> input = inputNamed(name);
    if (!input)
        return "unknown control " + cli::quote(name);
    if (!reachable(*input))
        return "control " + cli::quote(name) + " is hidden";
    apply(*input);
    return std::nullopt;
}

void Simulation::loadState(const SimulatorState& state, long long tick)
{
    m_state = state;
    m_events.setTicks(tick);
    showState(m_state, m_view);
    if (m_page == 0)
        m_view.showBreakerButtons(!m_state.AutoMode);
    changed();
}

void Simulation::showPage(int page)
{
    m_page = page;
    m_view.showPage(page, m_state);
    changed();
}

}  // namespace sekvar
