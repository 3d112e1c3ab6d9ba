/*
 * Hands the clicks, rule actions and ticks of a run to the subscribed listeners one after another,
 * so a listener finishes with an event before the next one hears it.
 */
#include "EventStream.h"

#include <algorithm>

namespace sekvar {

void EventStream::subscribe(EventListener& listener) { m_listeners.push_back(&listener); }

void EventStream::unsubscribe(EventListener& listener)
{
    // Keeps the order of the rest, and drops a listener that subscribed twice altogether.
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), &listener), m_listeners.end());
}

void EventStream::ruleActed(const SimulatorState& state, int rule)
{
    for (EventListener* listener : m_listeners)
        listener->ruleActed(RuleActedEvent{m_ticks, rule, state});
}

void EventStream::publish(const ClickEvent& event)
{
    for (EventListener* listener : m_listeners)
        listener->clicked(event);
}

void EventStream::publish(const TickEvent& event)
{
    for (EventListener* listener : m_listeners)
        listener->ticked(event);
}

}  // namespace sekvar
