#include "FaultActor.h"

#include "events/TimelineWriter.h"
#include "simulation/Simulation.h"

#include <utility>

namespace sekvar {

FaultActor::FaultActor(Simulation& simulation, TimelineWriter& log, FaultSchedule& faults)
    : m_simulation(simulation)
    , m_log(log)
    , m_faults(faults)
{}

void FaultActor::act(long long tick)
{
    std::vector<SupplySwitching> due = std::move(m_waiting);
    m_waiting.clear();
    const std::vector<SupplySwitching> now = m_faults.dueAt(tick);
    due.insert(due.end(), now.begin(), now.end());
    for (const SupplySwitching& switching : due) {
        const Input input = Input::supply(switching.supply, switching.on);
        if (m_simulation.reachable(input)) {
            m_log.expectFault(switching.supply, switching.on);
            m_simulation.apply(input);
        } else
            m_waiting.push_back(switching);
    }
}

}  // namespace sekvar
