#pragma once

#include "Events.h"

#include <string>
#include <vector>

namespace sekvar {

// A clicked control as a ClickEvent names it.
struct ClickedControl {
    std::string name;
    std::string caption;
};

// What happens in a run, told to every listener in the order they
// subscribed. The window publishes on it: the clicks its buttons pass to
// their handlers, the ticks of its timer and the rules that act in them.
//
// A stream nobody listens to only counts the ticks: it copies no state and
// asks for no control's name, so a window without listeners pays nothing
// for it.
class EventStream {
public:
    // A listener hears every event from now on until it unsubscribes. It must
    // stay alive while subscribed; neither call may come from a listener.
    void subscribe(EventListener& listener);
    void unsubscribe(EventListener& listener);
    bool listened() const { return !m_listeners.empty(); }

    // The ticks played so far.
    long long ticks() const { return m_ticks; }
    // Counts on from `ticks`, as if that many had been played: for a run
    // that goes on from a saved state. Tells no listener.
    void setTicks(long long ticks) { m_ticks = ticks; }

    // Plays a click: `handle()` changes `state` as the control's handler
    // does; `describe()` gives the ClickedControl, asked only when someone
    // listens.
    template <typename Describe, typename Handle>
    void playClick(const SimulatorState& state, Describe&& describe, Handle&& handle)
    {
        if (!listened()) {
            handle();
            return;
        }
        const SimulatorState before = state;
        handle();
        const ClickedControl control = describe();
        publish(ClickEvent{control.name, control.caption, m_ticks, before, state});
    }

    // Plays the next tick: `play()` runs it on `state`, telling ruleActed()
    // of every rule that acts.
    template <typename Play>
    void playTick(const SimulatorState& state, Play&& play)
    {
        ++m_ticks;
        if (!listened()) {
            play();
            return;
        }
        const SimulatorState before = state;
        play();
        publish(TickEvent{m_ticks, before, state});
    }

    // A rule has acted in the tick being played.
    void ruleActed(const SimulatorState& state, int rule);

private:
    void publish(const ClickEvent& event);
    void publish(const TickEvent& event);

    std::vector<EventListener*> m_listeners;
    long long m_ticks = 0;
};

}  // namespace sekvar
