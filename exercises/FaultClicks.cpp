#include "FaultClicks.h"

#include <algorithm>

namespace sekvar {

FaultClicks::FaultClicks(const std::vector<Fault>& faults)
{
    for (const Fault& fault : faults) {
        const std::vector<TimedSwitching> switchings = expandFault(fault);
        m_due.insert(m_due.end(), switchings.begin(), switchings.end());
    }
    std::stable_sort(m_due.begin(), m_due.end(),
                     [](const TimedSwitching& a, const TimedSwitching& b) { return a.tick < b.tick; });
    m_clicked.assign(m_due.size(), false);
    reach(0);
}

std::optional<TimedSwitching> FaultClicks::reach(long long tick)
{
    if (tick <= m_now)
        return std::nullopt;
    m_now = tick;
    std::optional<TimedSwitching> missed;
    for (; m_past < m_due.size() && m_due[m_past].tick < tick; ++m_past) {
        if (!m_clicked[m_past] && !missed)
            missed = m_due[m_past];
    }
    // None of those due now can have been clicked: a click is taken at the present tick only.
    m_openNow = 0;
    for (std::size_t i = m_past; i < m_due.size() && m_due[i].tick == tick; ++i)
        ++m_openNow;
    return missed;
}

std::optional<SupplySwitching> FaultClicks::take(int button)
{
    const int index = button - kFirstButton;
    if (index < 0 || index >= static_cast<int>(m_nextOf.size()))
        return std::nullopt;
    std::size_t& next = m_nextOf[static_cast<std::size_t>(index)];
    while (next < m_due.size()
           && (m_due[next].tick < m_now || m_clicked[next] || m_due[next].switching.button() != button))
        ++next;
    if (next == m_due.size() || m_due[next].tick != m_now)
        return std::nullopt;
    m_clicked[next] = true;
    --m_openNow;
    return m_due[next++].switching;
}

std::vector<SupplySwitching> FaultClicks::dueNow() const
{
    std::vector<SupplySwitching> due;
    for (std::size_t i = m_past; i < m_due.size() && m_due[i].tick == m_now && due.size() < m_openNow; ++i) {
        if (!m_clicked[i])
            due.push_back(m_due[i].switching);
    }
    return due;
}

}  // namespace sekvar
