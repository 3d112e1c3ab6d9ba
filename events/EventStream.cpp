#include "EventStream.h"

#include <algorithm>
#include <utility>

namespace sekvar {

EventStream::Subscription::Subscription(EventStream& stream, EventListener& listener)
    : m_stream(&stream)
{
    stream.add(listener, *this);
}

EventStream::Subscription::Subscription(Subscription&& other) noexcept
    : m_stream(std::exchange(other.m_stream, nullptr))
{
    if (m_stream)
        m_stream->moved(other, *this);
}

EventStream::Subscription& EventStream::Subscription::operator=(Subscription&& other) noexcept
{
    if (this == &other)
        return *this;
    reset();
    m_stream = std::exchange(other.m_stream, nullptr);
    if (m_stream)
        m_stream->moved(other, *this);
    return *this;
}

void EventStream::Subscription::reset()
{
    if (m_stream)
        std::exchange(m_stream, nullptr)->remove(*this);
}

EventStream::~EventStream()
{
    for (Subscription* subscription : m_subscriptions)
        subscription->m_stream = nullptr;
}

void EventStream::add(EventListener& listener, Subscription& subscription)
{
    m_listeners.push_back(&listener);
    try {
        m_subscriptions.push_back(&subscription);
    } catch (...) {
        m_listeners.pop_back();  // the subscription is not made
        throw;
    }
}

void EventStream::remove(const Subscription& subscription)
{
    const auto at = std::find(m_subscriptions.begin(), m_subscriptions.end(), &subscription) - m_subscriptions.begin();
    m_subscriptions.erase(m_subscriptions.begin() + at);
    m_listeners.erase(m_listeners.begin() + at);
}

void EventStream::moved(const Subscription& from, Subscription& to)
{
    *std::find(m_subscriptions.begin(), m_subscriptions.end(), &from) = &to;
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
