#pragma once

#include "Events.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace sekvar {

// Writes a run as a list of events in time order, one Polish line each:
// clicks with their captions, the changes of VoltageSeen, VoltageValid,
// AutoMode, AutomatActive, the page and the settings, breakers switched by
// hand, manual switchings refused while the automat is active, and every
// breaker that a rule switched, with the rule and its condition in words.
// Within a tick the changes come before the rules' actions.
class TimelineWriter : public EventListener {
public:
    // `out`, when given, gets each line as soon as it is written.
    explicit TimelineWriter(std::ostream* out = nullptr);

    // Every line written so far.
    const std::vector<std::string>& lines() const { return m_lines; }

    void clicked(const ClickEvent& event) override;
    void ruleActed(const RuleActedEvent& event) override;
    void ticked(const TickEvent& event) override;

private:
    void write(long long tick, const std::string& text);
    void writeChanges(long long tick, const SimulatorState& before, const SimulatorState& after);

    std::ostream* m_out;
    std::vector<std::string> m_lines;
    std::vector<int> m_actedRules;  // in the tick being played
};

// One line of the timeline: the tick, the time in milliseconds and the text.
std::string timelineLine(long long tick, const std::string& text);

}  // namespace sekvar
