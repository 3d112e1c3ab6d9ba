#pragma once

#include "automation/SimulatorState.h"
#include "automation/TickView.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace sekvar {

// The longest delay the keypad sets on pages 1..4 (0..10000 ms), in ticks.
constexpr SimulatorState::Number kLongestDelayTicks = 10000 / 100;

// Samples hold the counters up to this value. It is at least the top of any
// counter scale of the diagram, which ends a quarter above the highest
// threshold of the run (TimingDiagram.cpp asserts it), so a held count is
// drawn where the full one would be; and a supply that stays off (or on)
// stops changing the samples once its count passes the cap.
constexpr SimulatorState::Number kCounterCap = kLongestDelayTicks + kLongestDelayTicks / 4;

// What the timing diagram needs of the state at one moment, the counters held at kCounterCap.
struct TimelineSample {
    Numbered<bool, kSupplies> SupplyOn;
    Numbered<bool, kSupplies> VoltageSeen;
    Numbered<bool, kSupplies> VoltageValid;
    Numbered<SimulatorState::Number, kSupplies> LossTicks;
    Numbered<SimulatorState::Number, kSupplies> ReturnTicks;
    Numbered<bool, kBreakers> BreakerClosed;
    bool AutoMode = false;
    bool AutomatActive = false;
    SimulatorState::Number LossDelayTicks = 0;
    SimulatorState::Number ReturnDelayTicks = 0;
    SimulatorState::Number OpenDelayTicks = 0;
    SimulatorState::Number CloseDelayTicks = 0;
    SimulatorState::Number OpenTicks = 0;
    SimulatorState::Number CloseTicks = 0;

    bool operator==(const TimelineSample&) const = default;
};

// The sample of the state `s`.
TimelineSample timelineSampleOf(const SimulatorState& s);

// The sample from `tick` on, until the next change.
struct TimelineChange {
    long long tick;
    TimelineSample sample;
};

// A breaker switched by a rule at a tick.
struct RuleSwitching {
    long long tick;
    int rule;
    int breaker;
    bool closes;
};

// Records a run as a list of events in time order, one Polish line each:
// clicks with their captions, the changes of VoltageSeen, VoltageValid,
// AutoMode, AutomatActive, the page and the settings, breakers switched by
// hand, manual switchings refused while the automat is active, and every
// breaker that a rule switched, with the rule and its condition in words.
//
// It plays the tick as the window's own timer does, Tick(state, view), with
// itself as the view: every call goes on to the window unchanged, and the
// rules' actions are noted on the way. It changes neither state nor look.
class TimelineRecorder : public TickView {
public:
    // `out`, when given, gets each line as soon as it is recorded.
    TimelineRecorder(SimulatorState& state, TickView& window, std::ostream* out = nullptr);

    // Notes a click on the control `name` with the caption `caption`;
    // `before` is the state just before the click, the recorder's state the one after it.
    void clicked(const std::string& name, const std::string& caption, const SimulatorState& before);

    // Plays one tick.
    void tick();

    // Whether to keep the samples for the diagram (on by default). Kept, they
    // grow with the changes of the picture, not with the ticks; a timeline
    // alone needs none.
    void keepSamples(bool keep) { m_keepSamples = keep; }

    long long ticks() const { return m_ticks; }
    const std::vector<std::string>& lines() const { return m_lines; }
    const std::vector<RuleSwitching>& switchings() const { return m_switchings; }
    // The samples of the run as changes: the sample at tick 0, then one entry
    // for each tick from which the sample differs from the one before; the
    // last one holds until now. Only the state now, as if from tick 0, when
    // the samples are not kept.
    std::vector<TimelineChange> changes() const;

    // TickView: passed on to the window.
    void ShowLcdPage(const SimulatorState& s) override { m_window.ShowLcdPage(s); }
    void DrawLcdText(const SimulatorState& s) override { m_window.DrawLcdText(s); }
    void ShowVoltageLamp(const SimulatorState& s, int k) override { m_window.ShowVoltageLamp(s, k); }
    void ShowLcdSupply(const SimulatorState& s, int k) override { m_window.ShowLcdSupply(s, k); }
    void ShowModeLamps(const SimulatorState& s) override { m_window.ShowModeLamps(s); }
    void ShowBlockingLed(const SimulatorState& s) override { m_window.ShowBlockingLed(s); }
    void ShowLcdBlockStatus(const SimulatorState& s) override { m_window.ShowLcdBlockStatus(s); }
    void ShowBlockLamp(const SimulatorState& s) override { m_window.ShowBlockLamp(s); }
    void ShowBreakerSymbols(const SimulatorState& s, int j) override { m_window.ShowBreakerSymbols(s, j); }
    void ShowLcdBreaker(const SimulatorState& s, int j) override { m_window.ShowLcdBreaker(s, j); }
    void RuleActed(const SimulatorState& s, int rule) override;

private:
    // What the timeline reports when it changes: the state without its
    // texts, cheap to copy at every tick.
    struct Reported {
        bool AutoMode;
        bool AutomatActive;
        SimulatorState::Number Page;
        SimulatorState::Number DelayMs[4];  // loss, return, opening, closing
        bool Options[3];                    // InternalBlock, ReturnCyclesBlocked, UpsSupply
        Numbered<bool, kSupplies> VoltageSeen;
        Numbered<bool, kSupplies> VoltageValid;
    };

    static Reported reportedOf(const SimulatorState& s);
    void record(long long tick, const std::string& text);
    void recordChanges(long long tick, const Reported& before, const Reported& after);
    void keepSample();

    SimulatorState& m_state;
    TickView& m_window;
    std::ostream* m_out;
    long long m_ticks = 0;
    std::vector<std::string> m_lines;
    std::vector<RuleSwitching> m_switchings;
    std::vector<int> m_actedRules;          // in the tick being played
    bool m_keepSamples = true;
    std::vector<TimelineChange> m_changes;  // the samples before each tick, as changes
};

// One line of the timeline: the tick, the time in milliseconds and the text.
std::string timelineLine(long long tick, const std::string& text);

}  // namespace sekvar
