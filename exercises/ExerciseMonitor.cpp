#include "ExerciseMonitor.h"

namespace sekvar {

ExerciseMonitor::ExerciseMonitor(Exercise exercise, long long startTick, const SimulatorState& start)
    : m_exercise(std::move(exercise))
    , m_start(startTick)
    , m_state(start)
{}

int ExerciseMonitor::score() const { return 100; }
const Prediction* ExerciseMonitor::question() const { return nullptr; }
std::optional<bool> ExerciseMonitor::answer(std::string_view) { return std::nullopt; }
std::string ExerciseMonitor::rightAnswer() const { return {}; }
std::optional<std::string> ExerciseMonitor::takeHint() { return std::nullopt; }
void ExerciseMonitor::clicked(const ClickEvent&) {}
void ExerciseMonitor::ticked(const TickEvent& event) { m_ticks = event.tick - m_start; }

}  // namespace sekvar
