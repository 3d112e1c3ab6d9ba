#include "FaultSchedule.h"

#include "automation/Switchboard.h"
#include "automation/TickLength.h"

#include <algorithm>
#include <random>

namespace sekvar {

namespace {

long long ticksOf(int ms) { return std::max<long long>(1, (ms + kTickMs - 1) / kTickMs); }

}  // namespace

std::optional<std::string> faultProblem(const Fault& fault)
{
    if (fault.supply < 1 || fault.supply > 3)
        return "nie ma zasilania U" + std::to_string(fault.supply);
    if (fault.tick < 0)
        return std::string("takt przed początkiem sesji");
    const bool dips = fault.kind == FaultKind::Dip || fault.kind == FaultKind::Flicker;
    if (dips && fault.durationMs <= 0)
        return std::string("czas zaniku musi być dodatni");
    // The period is compared with the duration in ticks, not in ms: 310 ms and 350 ms both round
    // to 4 ticks, so that pair is refused. A single dip needs no period.
    if (fault.kind == FaultKind::Flicker) {
        if (fault.count < 1)
            return std::string("liczba zapadów musi być dodatnia");
        // The supply returns before the next dip, so each dip is a loss and a return.
        if (fault.count > 1 && ticksOf(fault.periodMs) <= ticksOf(fault.durationMs))
            return std::string("okres musi być dłuższy niż czas zaniku");
    }
    return std::nullopt;
}

std::vector<TimedSwitching> expandFault(const Fault& fault)
{
    const int k = fault.supply;
    switch (fault.kind) {
    case FaultKind::Loss:
        return {{fault.tick, {k, false}}};
    case FaultKind::Return:
        return {{fault.tick, {k, true}}};
    case FaultKind::Dip:
        return {{fault.tick, {k, false}}, {fault.tick + ticksOf(fault.durationMs), {k, true}}};
    case FaultKind::Flicker: {
        std::vector<TimedSwitching> switchings;
        // Rounded once and then multiplied, so the dips stay evenly spaced: 250 ms is 3 ticks, and
        // from tick 10 the dips start at 10, 13, 16.
        const long long period = ticksOf(fault.periodMs);
        for (int n = 0; n < fault.count; ++n) {
            const long long off = fault.tick + n * period;
            switchings.push_back({off, {k, false}});
            switchings.push_back({off + ticksOf(fault.durationMs), {k, true}});
        }
        return switchings;
    }
    }
    return {};
}

long long drawTick(long long from, long long to, std::uint64_t seed)
{
    if (to < from)
        std::swap(from, to);
    std::mt19937_64 engine(seed);
    // Both ends can be drawn, hence the one added: for 10 to 14 the length is 5, and an engine
    // output of 12 gives 10 + 12 % 5 = 12.
    const auto length = static_cast<std::uint64_t>(to - from) + 1;
    return from + static_cast<long long>(engine() % length);
}

int FaultSchedule::add(const Fault& fault)
{
    if (faultProblem(fault))
        return 0;
    const int id = m_nextId++;
    m_faults.push_back({{id, fault, false}, expandFault(fault)});
    queue(m_faults.back());
    ++m_changes;
    return id;
}

FaultSchedule::Scheduled* FaultSchedule::find(int id)
{
    const auto found = std::lower_bound(m_faults.begin(), m_faults.end(), id,
                                        [](const Scheduled& s, int wanted) { return s.entry.id < wanted; });
    return found != m_faults.end() && found->entry.id == id ? &*found : nullptr;
}

void FaultSchedule::queue(const Scheduled& s)
{
    if (!s.over())
        m_next.insert({s.switchings[s.next].tick, s.entry.id});
}

bool FaultSchedule::cancel(int id)
{
    const Scheduled* found = find(id);
    if (!found || found->entry.started)
        return false;
    if (!found->over())
        m_next.erase({found->switchings[found->next].tick, id});
    m_faults.erase(m_faults.begin() + (found - m_faults.data()));
    ++m_changes;
    return true;
}

std::vector<FaultSchedule::Entry> FaultSchedule::pending() const
{
    std::vector<Entry> entries;
    for (const Scheduled& s : m_faults)
        if (!s.over())
            entries.push_back(s.entry);
    return entries;
}

std::vector<SupplySwitching> FaultSchedule::dueAt(long long tick)
{
    // By tick, the faults of one tick in the order they were added: a fault
    // with a later switching also due goes back into the queue at its tick.
    // A fault over is kept, for a rewind may bring its switchings back.
    std::vector<SupplySwitching> switchings;
    while (!m_next.empty() && m_next.begin()->first <= tick) {
        Scheduled& s = *find(m_next.begin()->second);
        m_next.erase(m_next.begin());
        switchings.push_back(s.switchings[s.next++].switching);
        if (!s.entry.started || s.over())
            ++m_changes;
        s.entry.started = true;
        queue(s);
    }
    return switchings;
}

void FaultSchedule::clear()
{
    m_faults.clear();
    m_next.clear();
    ++m_changes;
}

void FaultSchedule::rewind(long long tick)
{
    m_next.clear();
    for (Scheduled& s : m_faults) {
        const auto after = std::partition_point(s.switchings.begin(), s.switchings.end(),
                                                [tick](const TimedSwitching& t) { return t.tick <= tick; });
        s.next = static_cast<std::size_t>(after - s.switchings.begin());
        s.entry.started = s.next != 0;
        queue(s);
    }
    ++m_changes;
}

std::string describeFault(const Fault& fault)
{
    const std::string at = " w takcie " + std::to_string(fault.tick);
    const std::string u = supplyName(fault.supply);
    switch (fault.kind) {
    case FaultKind::Loss:
        return "zanik " + u + at;
    case FaultKind::Return:
        return "powrót " + u + at;
    case FaultKind::Dip:
        return "zapad " + u + " " + std::to_string(fault.durationMs) + " ms" + at;
    case FaultKind::Flicker:
        return "migotanie " + u + " " + std::to_string(fault.count) + " × " + std::to_string(fault.durationMs)
               + " ms co " + std::to_string(fault.periodMs) + " ms" + at;
    }
    return {};
}

}  // namespace sekvar
