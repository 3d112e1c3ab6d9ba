/*
 * Turns scheduled supply faults into on/off switchings by tick and hands them out as the clock
 * advances. add() checks a fault with faultProblem() and stores it next to the list expandFault()
 * makes, with a cursor to the first switching not yet handed out. dueAt() moves these cursors
 * forward, rewind() sets them again from the tick, and pending() and cancel() read the state they
 * leave. The cursor is valid only because each list is in tick order.
 */
#include "FaultSchedule.h"

#include "automation/Switchboard.h"

#include <algorithm>
#include <random>

namespace sekvar {

namespace {

// Rounds up to whole ticks and never gives less than one: with 100 ms ticks, 300 gives 3, 301
// gives 4 and 0 gives 1.
long long ticksOf(int ms) { return std::max<long long>(1, (ms + kFaultTickMs - 1) / kFaultTickMs); }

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
    // Ids start at 1, so 0 can't be mistaken for a scheduled fault.
    if (faultProblem(fault))
        return 0;
    const int id = m_nextId++;
    m_faults.push_back({{id, fault, false}, expandFault(fault)});
    return id;
}

bool FaultSchedule::cancel(int id)
{
    const auto found =
        std::find_if(m_faults.begin(), m_faults.end(), [id](const Scheduled& s) { return s.entry.id == id; });
    if (found == m_faults.end() || found->entry.started)
        return false;
    m_faults.erase(found);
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
    // Gathered across faults by tick, the faults in the order they were added.
    std::vector<TimedSwitching> due;
    // A fault over is kept, for a rewind may bring its switchings back.
    for (Scheduled& s : m_faults) {
        const std::size_t first = s.next;
        // A call that skips ticks still collects everything up to `tick`, and the cursor keeps a
        // second call for the same tick from repeating it.
        while (!s.over() && s.switchings[s.next].tick <= tick)
            due.push_back(s.switchings[s.next++]);
        s.entry.started = s.entry.started || s.next != first;
    }
    // Stable, so switchings of one tick keep the order their faults were added in; when two act on
    // the same supply, the later added has the last word.
    std::stable_sort(due.begin(), due.end(),
                     [](const TimedSwitching& a, const TimedSwitching& b) { return a.tick < b.tick; });
    std::vector<SupplySwitching> switchings;
    for (const TimedSwitching& t : due)
        switchings.push_back(t.switching);
    return switchings;
}

// The id counter runs on, so an id from before the clearing can't match a fault added later.
void FaultSchedule::clear() { m_faults.clear(); }

void FaultSchedule::rewind(long long tick)
{
    for (Scheduled& s : m_faults) {
        // In a list sorted by tick, the number of switchings due is also the index of the next
        // one. For a dip off at 50 and on at 53, rewind(49) gives 0 and the fault can be cancelled
        // again, while rewind(50) gives 1 and leaves only the return to come.
        s.next = static_cast<std::size_t>(std::count_if(s.switchings.begin(), s.switchings.end(),
                                                        [tick](const TimedSwitching& t) { return t.tick <= tick; }));
        s.entry.started = s.next != 0;
    }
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
