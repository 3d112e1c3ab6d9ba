// A run of an exercise for the monitor's tests: the clicks and ticks played
// on the bare core (applyClick, Tick) and told to the monitor as the window
// tells them, the exercise's faults clicked at their ticks as the station
// clicks them; and the small makers of an exercise's parts.

#pragma once

#include "exercises/ExerciseMonitor.h"

#include "automation/Tick.h"
#include "simulation/Simulation.h"
#include "tests/automation/PreparedState.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>
namespace sekvar {

inline void PrintTo(const ExerciseEntry& e, std::ostream* out)
{
    *out << "{kind " << static_cast<int>(e.kind) << ", tick " << e.tick << ", \"" << e.text << "\", " << e.points
         << " pkt" << (e.mistake ? ", mistake" : "") << (e.why.empty() ? "" : ", why \"" + e.why + "\"") << "}";
}

namespace monitor_test {

using test::PrintTo;
using Kind = ExerciseEntry::Kind;

// The exercise starts this many ticks into the event stream, as after a loaded state.
constexpr long long kStreamStart = 1000;

inline std::string captionOf(const std::string& control)
{
    static const std::map<std::string, std::string> captions = {
        {"Button1", "Zał. W1"},  {"Button2", "Wył. W1"},  {"Button3", "Zał. W2"},  {"Button4", "Wył. W2"},
        {"Button5", "Zał. W3"},  {"Button6", "Wył. W3"},  {"Button7", "Zał. W4"},  {"Button8", "Wył. W4"},
        {"Button9", "Zał. W5"},  {"Button10", "Wył. W5"}, {"Button11", "Zał. U1"}, {"Button12", "Wył. U1"},
        {"Button13", "Zał. U2"}, {"Button14", "Wył. U2"}, {"Button15", "Zał. U3"}, {"Button16", "Wył. U3"},
    };
    const auto found = captions.find(control);
    return found == captions.end() ? control : found->second;
}

// A run of an exercise as the station plays it: each click and tick told to
// the monitor, and the exercise's faults clicked at their ticks (after the
// tick, before anything else) unless the session is to miss them.
class ExerciseRun {
public:
    ExerciseRun(Exercise exercise, const SimulatorState& start, bool clickFaults = true)
        : m_state(start)
        , m_clickFaults(clickFaults)
        , monitor(std::move(exercise), kStreamStart, start)
    {
        clickDueFaults();
    }

    void click(const std::string& control)
    {
        const SimulatorState before = m_state;
        ASSERT_TRUE(applyClick(m_state, control)) << control;
        const std::string caption = captionOf(control);
        monitor.clicked(ClickEvent{control, caption, m_tick, before, m_state});
    }

    void tick(long long count = 1)
    {
        for (long long i = 0; i < count; ++i) {
            const SimulatorState before = m_state;
            Tick(m_state);
            ++m_tick;
            monitor.ticked(TickEvent{m_tick, before, m_state});
            clickDueFaults();
        }
    }

    // Plays to exercise tick `tick`.
    void tickTo(long long tick) { this->tick(kStreamStart + tick - m_tick); }

    const SimulatorState& state() const { return m_state; }
    long long exerciseTick() const { return m_tick - kStreamStart; }

private:
    void clickDueFaults()
    {
        if (!m_clickFaults)
            return;
        for (const Fault& fault : monitor.exercise().faults) {
            for (const TimedSwitching& due : expandFault(fault)) {
                if (due.tick == exerciseTick())
                    click("Button" + std::to_string(due.switching.button()));
            }
        }
    }

    SimulatorState m_state;
    long long m_tick = kStreamStart;
    bool m_clickFaults;

public:
    ExerciseMonitor monitor;
};

inline std::vector<ExerciseEntry> entriesOf(const ExerciseMonitor& monitor, Kind kind)
{
    std::vector<ExerciseEntry> found;
    for (const ExerciseEntry& e : monitor.entries()) {
        if (e.kind == kind)
            found.push_back(e);
    }
    return found;
}

inline Exercise exercise(long long timeLimit = 600)
{
    Exercise e;
    e.title = "Ćwiczenie";
    e.instruction = "Zrób to.";
    e.timeLimit = timeLimit;
    return e;
}

inline Limit limit(Limit::Kind kind, int number, long long ticks, int points, bool ends = false)
{
    return Limit{kind, number, ticks, {points, ends}, 0};
}

inline GoalCondition goal(GoalCondition::Kind kind, int number, bool on = false, std::string setting = {},
                          long long value = 0)
{
    return GoalCondition{kind, number, on, std::move(setting), value, 0};
}

inline Fault loss(int supply, long long tick) { return Fault{FaultKind::Loss, supply, tick}; }

// The switchboard working normally by hand: all supplies on, the incomers closed.
inline SimulatorState manualNormal() { return test::prepared("111", "123", false); }

}  // namespace monitor_test
}  // namespace sekvar
