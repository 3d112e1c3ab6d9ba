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
    // A listener's place on a stream: the listener hears the stream's events
    // for as long as this holds it. Destroyed, reset or assigned over, it
    // unsubscribes; moved, the one moved to holds the place and the one moved
    // from holds none. A stream destroyed first leaves it holding none, so
    // that it may outlive the stream. Declare it after the listener, so that
    // it unsubscribes before the listener goes.
    class [[nodiscard]] Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription() { reset(); }

        // Unsubscribes now; nothing if it holds no place.
        void reset();
        // Whether it holds a listener's place.
        explicit operator bool() const { return m_stream != nullptr; }

    private:
        friend class EventStream;
        Subscription(EventStream& stream, EventListener& listener);

        EventStream* m_stream = nullptr;
    };

    EventStream() = default;
    EventStream(const EventStream&) = delete;
    EventStream& operator=(const EventStream&) = delete;
    ~EventStream();

    // The listener hears every event from now on, while the subscription
    // returned holds its place. It must stay alive that long. No listener may
    // subscribe or unsubscribe while it is being told.
    [[nodiscard]] Subscription subscribe(EventListener& listener) { return Subscription(*this, listener); }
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

    void add(EventListener& listener, Subscription& subscription);
    void remove(const Subscription& subscription);
    void moved(const Subscription& from, Subscription& to);

    // What publishing walks: the listeners alone. m_subscriptions[i] holds
    // the place of m_listeners[i].
    std::vector<EventListener*> m_listeners;
    std::vector<Subscription*> m_subscriptions;
    long long m_ticks = 0;
};

}  // namespace sekvar
