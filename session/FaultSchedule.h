#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sekvar {

// One supply switched as its operator button would: Button11..Button16.
struct SupplySwitching {
    int supply;  // k of Uk, 1..3
    bool on;

    // The operator button that does it: Button11 switches U1 on, Button12 off, ...
    int button() const { return 10 + 2 * supply - (on ? 1 : 0); }
    bool operator==(const SupplySwitching&) const = default;
};

// A switching and the tick it is due at.
struct TimedSwitching {
    long long tick;
    SupplySwitching switching;
    bool operator==(const TimedSwitching&) const = default;
};

enum class FaultKind {
    Loss,     // Uk switched off
    Return,   // Uk switched on
    Dip,      // off, then on again after the duration
    Flicker,  // `count` dips, one every `period`
};

// A supply fault as the instructor schedules it. Durations and periods are in
// ms and act in whole ticks, rounded up, at least one.
struct Fault {
    FaultKind kind = FaultKind::Loss;
    int supply = 1;
    long long tick = 0;  // ticks of the window's event stream played before it acts
    int durationMs = 0;  // Dip, Flicker
    int count = 1;       // Flicker
    int periodMs = 0;    // Flicker
    bool operator==(const Fault&) const = default;
};

// Why the fault cannot be scheduled, in Polish, or nothing.
std::optional<std::string> faultProblem(const Fault& fault);

// The switchings the fault makes, in order of their ticks: a dip of 300 ms at
// tick 50 is U off at 50 and on at 53.
std::vector<TimedSwitching> expandFault(const Fault& fault);

// A tick drawn from [from, to] by `seed`: the first output of the standard
// std::mt19937_64 seeded with it, reduced modulo the window's length. The
// engine's outputs are fixed by the C++ standard, so a seed gives the same
// tick on every platform (std::uniform_int_distribution would not).
long long drawTick(long long from, long long to, std::uint64_t seed);

// The faults the instructor has scheduled, expanded into the supply
// switchings they make. The clock asks before each tick which switchings are
// due; each is handed out once and then forgotten. A fault can be cancelled
// until its first switching has been handed out.
//
// Only the faults whose next switching is due are looked at: asking at every
// tick of a run costs its ticks plus its switchings, however many faults
// wait.
class FaultSchedule {
public:
    struct Entry {
        int id;
        Fault fault;
        bool started;  // a switching of it has been handed out
    };

    // Schedules a fault that faultProblem() accepts; returns its id, or 0 for a refused one.
    int add(const Fault& fault);
    // Cancels a fault that has not started; false for an unknown or started one.
    bool cancel(int id);
    // The faults with switchings still to come, in the order they were added.
    std::vector<Entry> pending() const;
    // Grows whenever pending() changes: a fault added, cancelled, started or
    // over, the faults cleared, a rewind. A fault that only goes on
    // switching leaves it as it is.
    long long changes() const { return m_changes; }
    // The switchings due by `tick` (any left from earlier ticks first), in
    // their order, removed from the schedule.
    std::vector<SupplySwitching> dueAt(long long tick);
    // Forgets every fault.
    void clear();
    // Takes the run back to `tick`: the switchings due after it are to come
    // again, as if none had been handed out beyond it. A fault none of whose
    // switchings is due by then can be cancelled again.
    void rewind(long long tick);

private:
    struct Scheduled {
        Entry entry;
        std::vector<TimedSwitching> switchings;  // in order of their ticks
        std::size_t next = 0;                    // the first not handed out
        bool over() const { return next == switchings.size(); }
    };

    Scheduled* find(int id);
    // Lists the fault's next switching in m_next, if it has one.
    void queue(const Scheduled& s);

    std::vector<Scheduled> m_faults;  // in the order they were added, so by id
    // The faults with switchings to come: the tick of the next, then the id.
    std::set<std::pair<long long, int>> m_next;
    int m_nextId = 1;
    long long m_changes = 0;
};

// The fault in a line of Polish: "zapad U2 300 ms w takcie 50".
std::string describeFault(const Fault& fault);

}  // namespace sekvar
