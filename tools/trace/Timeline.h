#pragma once

#include "automation/SimulatorState.h"
#include "automation/TickView.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace sekvar {

// What the timing diagram needs of the state at one moment.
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

    // Whether to keep the samples for the diagram (on by default); a
    // timeline alone needs none, however long the run.
    void keepSamples(bool keep) { m_keepSamples = keep; }

    long long ticks() const { return m_ticks; }
    const std::vector<std::string>& lines() const { return m_lines; }
    const std::vector<RuleSwitching>& switchings() const { return m_switchings; }
    // samples()[t] is the state from t × 100 ms until the next tick; the last one is the state now.
    // Only the last one when the samples are not kept.
    std::vector<TimelineSample> samples() const;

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
    void record(long long tick, const std::string& text);
    void recordChanges(long long tick, const SimulatorState& before, const SimulatorState& after);

    SimulatorState& m_state;
    TickView& m_window;
    std::ostream* m_out;
    long long m_ticks = 0;
    std::vector<std::string> m_lines;
    std::vector<RuleSwitching> m_switchings;
    std::vector<int> m_actedRules;          // in the tick being played
    bool m_keepSamples = true;
    std::vector<TimelineSample> m_samples;  // the state before each tick
};

// One line of the timeline: the tick, the time in milliseconds and the text.
std::string timelineLine(long long tick, const std::string& text);

}  // namespace sekvar
