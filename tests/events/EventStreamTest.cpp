// The events of a run as the window publishes them: each click with the
// state before and after its handler, the rules that act in a tick at that
// tick and before the tick itself, ticks numbered from 1, and a window that
// ticks the same with or without listeners. And the subscriptions that end
// themselves, whichever of them and their stream goes first.

#include "events/EventStream.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sekvar {
namespace {

// Logs every event as one line, with what it says of the state: a click
// names the control, its caption and tick and the first supply and breaker
// before -> after; a rule, the breaker it switched as the state shows it.
class EventLog : public EventListener {
public:
    std::vector<std::string> lines;
    std::vector<SimulatorState> tickStates;  // before, after of every tick

    void clicked(const ClickEvent& e) override
    {
        lines.push_back("click " + std::string(e.control) + " \"" + std::string(e.caption) + "\" at "
                        + std::to_string(e.tick) + ": U1 " + onOff(e.before.SupplyOn[1]) + "->"
                        + onOff(e.after.SupplyOn[1]) + ", auto " + onOff(e.before.AutoMode) + "->"
                        + onOff(e.after.AutoMode));
    }
    void ruleActed(const RuleActedEvent& e) override
    {
        lines.push_back("rule " + std::to_string(e.rule) + " at " + std::to_string(e.tick) + ": W1 W2 W3 "
                        + onOff(e.state.BreakerClosed[1]) + onOff(e.state.BreakerClosed[2])
                        + onOff(e.state.BreakerClosed[3]));
    }
    void ticked(const TickEvent& e) override
    {
        lines.push_back("tick " + std::to_string(e.tick));
        tickStates.push_back(e.before);
        tickStates.push_back(e.after);
    }

private:
    static std::string onOff(bool on) { return on ? "1" : "0"; }
};

class WindowEvents : public testing::Test {
protected:
    WindowEvents() = default;

    void click(const char* name)
    {
        auto* button = form.findChild<QAbstractButton*>(QString::fromUtf8(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    TForm1 form;
};

// All supplies on with every delay at 0 ms: the first tick in automatic
// operation closes W1, W2 and W3 by rules 1, 6 and 12, one after another.
TEST_F(WindowEvents, ArriveInTheOrderOfTheRun)
{
    EventLog log;
    const auto heard = form.events().subscribe(log);
    click("Button11");
    form.Timer1Timer();
    click("Button13");
    click("Button15");
    click("BitBtn2");
    click("BitBtn4");
    click("Button18");
    const SimulatorState clicked = form.state();
    form.Timer1Timer();

    const std::vector<std::string> expected = {
        "click Button11 \"Zał. U1\" at 0: U1 0->1, auto 0->0",
        "tick 1",
        "click Button13 \"Zał. U2\" at 1: U1 1->1, auto 0->0",
        "click Button15 \"Zał. U3\" at 1: U1 1->1, auto 0->0",
        "click BitBtn2 \"Następna strona\" at 1: U1 1->1, auto 0->0",
        "click BitBtn4 \"Poprzednia strona\" at 1: U1 1->1, auto 0->0",
        "click Button18 \"Praca automatyczna\" at 1: U1 1->1, auto 0->1",
        "rule 1 at 2: W1 W2 W3 100",
        "rule 6 at 2: W1 W2 W3 110",
        "rule 12 at 2: W1 W2 W3 111",
        "tick 2",
    };
    EXPECT_EQ(log.lines, expected);
    // A tick's states: from the one the clicks left to the one the tick leaves.
    ASSERT_EQ(log.tickStates.size(), 4u);
    EXPECT_EQ(log.tickStates[2], clicked);
    EXPECT_EQ(log.tickStates[3], form.state());
    EXPECT_FALSE(log.tickStates[2].BreakerClosed[1]);
    EXPECT_TRUE(log.tickStates[3].BreakerClosed[1]);
}

// Listening changes nothing, and a window nobody listens to ticks on.
TEST_F(WindowEvents, WindowTicksTheSameWithoutListeners)
{
    TForm1 heard;
    EventLog log;
    const auto listening = heard.events().subscribe(log);
    for (TForm1* f : {&form, &heard}) {
        for (const char* name : {"Button11", "Button13", "Button18"})
            f->findChild<QAbstractButton*>(QString::fromUtf8(name))->click();
        for (int i = 0; i < 5; ++i)
            f->Timer1Timer();
    }
    EXPECT_TRUE(form.state().BreakerClosed[1]);
    EXPECT_EQ(form.state(), heard.state());
    EXPECT_EQ(form.events().ticks(), 5);
    EXPECT_EQ(heard.events().ticks(), 5);
    EXPECT_FALSE(log.lines.empty());
}

// Every listener hears every event, in the order they subscribed, until it unsubscribes.
TEST_F(WindowEvents, ListenersHearUntilTheyUnsubscribe)
{
    EventLog first, second;
    auto heardFirst = form.events().subscribe(first);
    auto heardSecond = form.events().subscribe(second);
    click("Button11");
    heardFirst.reset();
    form.Timer1Timer();
    EXPECT_EQ(first.lines.size(), 1u);
    EXPECT_EQ(second.lines.size(), 2u);
    EXPECT_EQ(second.lines.front(), first.lines.front());

    heardSecond.reset();
    EXPECT_FALSE(form.events().listened());
    click("Button12");
    form.Timer1Timer();
    EXPECT_EQ(second.lines.size(), 2u);
}

// Unheard, a click asks nothing of its control; heard, it asks after the handler.
TEST(EventStream, AsksForTheControlOnlyWhenHeard)
{
    EventStream stream;
    SimulatorState state;
    std::vector<std::string> steps;
    const auto describe = [&] {
        steps.push_back("describe");
        return ClickedControl{"Button11", "Zał. U1"};
    };
    const auto handle = [&] {
        steps.push_back("handle");
        state.SupplyOn[1] = true;
    };
    stream.playClick(state, describe, handle);
    EXPECT_EQ(steps, (std::vector<std::string>{"handle"}));

    EventLog log;
    const auto heard = stream.subscribe(log);
    steps.clear();
    state = {};
    stream.playClick(state, describe, handle);
    EXPECT_EQ(steps, (std::vector<std::string>{"handle", "describe"}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"click Button11 \"Zał. U1\" at 0: U1 0->1, auto 0->0"}));
}

// Tells which listeners hear each event, by name.
class Roll : public EventListener {
public:
    Roll(std::string name, std::vector<std::string>& told)
        : m_name(std::move(name))
        , m_told(told)
    {}

    void clicked(const ClickEvent&) override { m_told.push_back(m_name); }
    void ruleActed(const RuleActedEvent&) override { m_told.push_back(m_name); }
    void ticked(const TickEvent&) override { m_told.push_back(m_name); }

private:
    std::string m_name;
    std::vector<std::string>& m_told;
};

using Names = std::vector<std::string>;

// A subscription holds its listener's place on the stream for as long as it
// lives, wherever it is moved, and never touches a stream that is gone.
class Subscriptions : public testing::Test {
protected:
    // The listeners told of one tick, in the order they were told.
    Names toldOfATick()
    {
        told.clear();
        stream.playTick(state, [] {});
        return told;
    }

    SimulatorState state;
    Names told;
    Roll a{"a", told}, c{"c", told};
    EventStream stream;
};

// Destroyed, it unsubscribes its listener alone, and the others keep their order.
TEST_F(Subscriptions, EndWhenDestroyed)
{
    const auto heardA = stream.subscribe(a);
    EventStream::Subscription heardC;
    {
        Roll b{"b", told};
        const auto heardB = stream.subscribe(b);
        heardC = stream.subscribe(c);
        EXPECT_EQ(toldOfATick(), (Names{"a", "b", "c"}));
    }  // b goes, after its subscription
    EXPECT_EQ(toldOfATick(), (Names{"a", "c"}));
}

// Moved, the listener stays subscribed by the one moved to; the one moved
// from holds nothing, so that resetting or destroying it unsubscribes nobody.
TEST_F(Subscriptions, MoveTheListenersPlace)
{
    auto first = stream.subscribe(a);
    const auto second = stream.subscribe(c);
    EventStream::Subscription moved(std::move(first));
    EXPECT_FALSE(first);
    EXPECT_TRUE(moved);
    first.reset();
    {
        EventStream::Subscription fromEmpty(std::move(first));
    }
    EXPECT_EQ(toldOfATick(), (Names{"a", "c"}));

    moved.reset();
    EXPECT_FALSE(moved);
    EXPECT_EQ(toldOfATick(), (Names{"c"}));
    moved.reset();  // once more: nothing
    EXPECT_EQ(toldOfATick(), (Names{"c"}));
}

// Assigned over, it unsubscribes the listener it held and holds the other's place.
TEST_F(Subscriptions, EndWhenAssignedOver)
{
    auto held = stream.subscribe(a);
    auto other = stream.subscribe(c);
    held = std::move(other);
    EXPECT_FALSE(other);
    EXPECT_EQ(toldOfATick(), (Names{"c"}));
    held = stream.subscribe(a);
    EXPECT_EQ(toldOfATick(), (Names{"a"}));
    held = EventStream::Subscription();
    EXPECT_FALSE(stream.listened());

    // Held in a vector, moved as it grows and as it closes up over one erased.
    Roll b{"b", told};
    std::vector<EventStream::Subscription> heard;
    for (Roll* listener : {&a, &b, &c})
        heard.push_back(stream.subscribe(*listener));
    EXPECT_EQ(toldOfATick(), (Names{"a", "b", "c"}));
    heard.erase(heard.begin());
    EXPECT_EQ(toldOfATick(), (Names{"b", "c"}));
    heard.clear();
    EXPECT_FALSE(stream.listened());
}

// A stream destroyed first leaves its subscriptions holding nothing; they
// are moved, reset and destroyed without touching it.
TEST_F(Subscriptions, MayOutliveTheStream)
{
    auto gone = std::make_unique<EventStream>();
    auto heardA = gone->subscribe(a);
    auto heardC = gone->subscribe(c);
    gone.reset();
    EXPECT_FALSE(heardA);
    EXPECT_FALSE(heardC);
    EventStream::Subscription moved(std::move(heardA));
    EXPECT_FALSE(moved);
    heardC.reset();
    heardC = std::move(moved);
}

}  // namespace
}  // namespace sekvar
