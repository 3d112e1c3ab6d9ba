#pragma once

// The trainee's run beside the model solution's: what each did, the first
// moment the switchboards of the two part, and why. Both runs start from the
// exercise's state at its tick 0, bring the same faults at the same ticks,
// and are compared up to the end of the trainee's run.

#include "ExerciseMonitor.h"
#include "diagram/ReviewDiagram.h"

#include <optional>
#include <string>
#include <vector>

namespace sekvar {

// A run as the review compares it, on the exercise's clock: its switchboard
// and the automat's switchings as the diagram's recorder kept them, and the
// clicks of whoever played it (the monitor's Action entries).
struct ComparedRun {
    diagram::RunFrom run;
    std::vector<ExerciseEntry> actions;
};

// The run the monitor judged and `recorder` kept, from the exercise's start
// for as long as the recorder heard it.
ComparedRun comparedRunOf(const ExerciseMonitor& monitor, const DiagramRecorder& recorder);

// The run up to tick `end`, no later: the changes and switchings after it left out.
ComparedRun cutAt(ComparedRun run, long long end);

// What the review compares of a switchboard: each breaker closed or open,
// each supply switched on or off, each section fed or not (by a supply
// switched on, through closed breakers), and the mode. The counters, the
// voltages as the automat sees them and the settings are not compared:
// they part the runs only through what they make the automat switch.
struct Switchboard {
    Numbered<bool, kBreakers> closed;
    Numbered<bool, kSupplies> supplyOn;
    Numbered<bool, kSupplies> fed;  // section N, as many as supplies
    bool autoMode = false;
    bool operator==(const Switchboard&) const = default;
};
Switchboard switchboardOf(const TimelineSample& sample);

// "W1: u ucznia zamknięty, we wzorcu otwarty", one a thing that differs, in
// the order of the list above; empty when the two are alike.
std::vector<std::string> switchboardDifferences(const Switchboard& trainee, const Switchboard& model);

// The first tick after which the two runs' switchboards differ, what
// differs then, and what made it differ: the clicks of that tick that one
// run has and the other has not, and the rules that switched in that tick in
// one run and not in the other; with a rule, also the first click before
// that tick in which the two runs differed, if any (a setting, say, which
// made the automat switch otherwise).
struct RunParting {
    long long tick;
    std::vector<std::string> differences;
    std::vector<std::string> causes;
    bool operator==(const RunParting&) const = default;
};

// Nothing when the switchboards are alike at every tick of both runs, up to
// the end of the shorter.
std::optional<RunParting> firstParting(const ComparedRun& trainee, const ComparedRun& model);

// The trainee's run beside the model's, both up to the end of the trainee's.
struct RunComparison {
    ComparedRun trainee;
    ComparedRun model;
    std::optional<RunParting> parting;
};
RunComparison compareRuns(const ExerciseMonitor& monitor, const DiagramRecorder& recorder, const ComparedRun& model);

// "automat: zamknięcie W4 (reguła 16)", as the run lists it; "zamknięcie W4
// (reguła 16)" where the automat is understood.
std::string switchingText(const RuleSwitching& switching);
std::string switchingWords(const RuleSwitching& switching);

}  // namespace sekvar
