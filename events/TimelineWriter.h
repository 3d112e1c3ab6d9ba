#pragma once

#include "Events.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sekvar {

// What an entry of the timeline tells of.
enum class TimelineKind {
    Click,      // a click on a control, with its caption
    Change,     // the mode, the automat, the page, a setting, a voltage seen or valid
    Manual,     // a breaker switched by hand
    Refused,    // a manual switching refused while the automat is active
    RuleActed,  // a rule switched its breaker
    Loaded,     // a whole state was put in place, and the run goes on from it
    Fault,      // a supply switched by a scheduled fault, not by the operator
    Replay,     // the station's replay of a scenario began or ended
    Continued   // the run went on from a tick shown back, its rest forgotten
};

// One line of the timeline, kept with what it is about so that a reader can
// sort, filter or explain it without parsing the text. It holds no state: the
// nine rule inputs are the only part of the run it keeps.
struct TimelineEntry {
    long long tick;
    TimelineKind kind;
    int rule;              // 1..42 for RuleActed, otherwise 0
    int breaker;           // the breaker switched, by a rule or by hand, or refused; otherwise 0
    std::uint16_t inputs;  // for RuleActed, ruleInputs() as the rule saw them; otherwise 0
    std::string text;      // the line without its tick and time

    // The line as the timeline prints it.
    std::string line() const;
};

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

    // Every entry written so far, in the order of the lines.
    const std::vector<TimelineEntry>& entries() const { return m_entries; }

    void clicked(const ClickEvent& event) override;
    void ruleActed(const RuleActedEvent& event) override;
    void ticked(const TickEvent& event) override;

    // Starts the timeline again at `tick`, where a whole state was put in
    // place: the entries so far are dropped, and the first one says
    // "wczytano stan: WHAT".
    void restart(long long tick, const std::string& what);
    // Forgets the entries after tick `tick`, where the run was taken back
    // to: those of the tick itself and of the clicks after it stay.
    void truncate(long long tick);
    // The next click heard is a fault's switching of supply `supply` on or
    // off, made as a click on its button: it is written as the fault it is,
    // "zakłócenie: zanik U2" or "zakłócenie: powrót U2", not as a click.
    void expectFault(int supply, bool on);
    // The station's replay of a scenario began at `tick`: "odtwarzanie
    // scenariusza: NAME" (the name left out when empty).
    void replayStarted(long long tick, const std::string& name);
    // The replay ended at `tick`: "koniec odtwarzania" when it played the
    // whole scenario, else "odtwarzanie zatrzymane: WHY".
    void replayEnded(long long tick, const std::string& why = {});
    // The run goes on from tick `tick`, shown back, and what came after it
    // is forgotten: "kontynuacja stąd, dalszy przebieg zapomniany", and
    // ", odtwarzanie zatrzymane" when a replay still playing stopped there.
    void continued(long long tick, bool replayStopped);
    // How many times the timeline started again or was cut: a reader that
    // kept rows of the entries reads them afresh when this changes.
    int restarts() const { return m_restarts; }

private:
    // A rule that acted in the tick being played, with the inputs it saw.
    struct Acted {
        int rule;
        std::uint16_t inputs;
    };

    void write(TimelineEntry entry);
    void write(long long tick, TimelineKind kind, std::string text);
    void writeChanges(long long tick, const SimulatorState& before, const SimulatorState& after);

    std::ostream* m_out;
    std::vector<TimelineEntry> m_entries;
    std::vector<Acted> m_acted;  // in the tick being played
    // The fault's switching the next click makes: the supply and whether it comes on.
    std::optional<std::pair<int, bool>> m_fault;
    int m_restarts = 0;
};

// One line of the timeline: the tick, the time in milliseconds and the text.
std::string timelineLine(long long tick, const std::string& text);

}  // namespace sekvar
