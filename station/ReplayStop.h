#pragma once

namespace sekvar {

// What stopped a replay before its end: the instructor went on from a tick
// shown back ("Kontynuuj stąd"), loaded a state, started an exercise or
// opened another scenario.
enum class ReplayStop { ContinuedFromHere, StateLoaded, ExerciseStarted, ScenarioOpened };

}  // namespace sekvar
