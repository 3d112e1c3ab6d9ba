#pragma once

#include "automation/SettingPages.h"
#include "automation/SimulatorState.h"
#include "automation/TickLength.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace sekvar {

// Samples hold the counters up to this value. It is at least the top of any
// counter scale of the diagram, which ends a quarter above the highest
// threshold of the run (the diagram asserts it), so a held count is drawn
// where the full one would be; and a supply that stays off (or on) stops
// changing the samples once its count passes the cap.
constexpr SimulatorState::Number kCounterCap = kLongestDelayTicks + kLongestDelayTicks / 4;

// What the timing diagram needs of the state at one moment, the counters held at kCounterCap.
struct TimelineSample {
    Numbered<bool, kSupplies> SupplyOn;
    Numbered<bool, kSupplies> VoltageSeen;
    Numbered<bool, kSupplies> VoltageValid;
    Numbered<SimulatorState::Number, kSupplies> LossTicks;
    Numbered<SimulatorState::Number, kSupplies> ReturnTicks;
    Numbered<bool, kBreakers> BreakerClosed;
    bool AutoMode = false;
    bool AutomatActive = false;
    SimulatorState::Number LossDelayTicks = 0;
    SimulatorState::Number ReturnDelayTicks = 0;
    SimulatorState::Number OpenDelayTicks = 0;
    SimulatorState::Number CloseDelayTicks = 0;
    SimulatorState::Number OpenTicks = 0;
    SimulatorState::Number CloseTicks = 0;

    bool operator==(const TimelineSample&) const = default;
};

// The sample from `tick` on, until the next change.
struct TimelineChange {
    long long tick;
    TimelineSample sample;

    bool operator==(const TimelineChange&) const = default;
};

// The samples of a run as their changes, in tick order, kept compactly: a
// change is stored as its distance in ticks from the one before and only
// the values that changed, one byte for a counter's step and a few for a
// switching.
// Every kKeyEvery changes the whole change is kept besides, so that reading
// from any tick on starts from the nearest one before it rather than from
// the run's start. Changes are read back whole, one after another, through
// the cursors; the last one pushed can be taken back.
class TimelineChanges {
public:
    static constexpr std::size_t kKeyEvery = 128;

    // Reads the changes in order; what it points at lives in the cursor, and
    // is valid until the cursor moves.
    class Cursor {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TimelineChange;
        using difference_type = std::ptrdiff_t;
        using pointer = const TimelineChange*;
        using reference = const TimelineChange&;

        Cursor() = default;
        const TimelineChange& operator*() const { return m_change; }
        const TimelineChange* operator->() const { return &m_change; }
        Cursor& operator++();
        Cursor operator++(int);
        bool operator==(const Cursor& other) const { return m_index == other.m_index; }
        // The change's place among all, from 0.
        std::size_t index() const { return m_index; }

    private:
        friend class TimelineChanges;
        Cursor(const TimelineChanges* changes, std::size_t index);

        const TimelineChanges* m_changes = nullptr;
        std::size_t m_index = 0;
        std::size_t m_next = 0;  // the offset of the next change's bytes
        TimelineChange m_change{};
    };

    // Adds the change to `sample` at `tick`, later than the last one's.
    void push(long long tick, const TimelineSample& sample);
    // Takes back the last change pushed; once only before the next push.
    void popBack();

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const TimelineChange& front() const { return m_keys.front().change; }
    const TimelineChange& back() const { return m_last; }

    Cursor begin() const { return {this, 0}; }
    Cursor end() const;
    // The change in effect at `tick` (the last one at or before it), or the first if all are later.
    Cursor at(long long tick) const;
    // The first change at or after `tick`, or end().
    Cursor from(long long tick) const;

    // The changes before `tick`.
    TimelineChanges before(long long tick) const;
    // All the changes, decoded: for a short run or a test.
    std::vector<TimelineChange> all() const { return {begin(), end()}; }

    // The memory the changes take.
    std::size_t bytes() const;

private:
    // A change kept whole, and where the bytes of the one after it start.
    struct Key {
        TimelineChange change;
        std::size_t next;
    };

    void decodeNext(TimelineChange& change, std::size_t& offset) const;

    std::vector<std::uint8_t> m_bytes;
    std::vector<Key> m_keys;  // of the changes 0, kKeyEvery, 2 kKeyEvery...
    std::size_t m_size = 0;
    TimelineChange m_last{};
    TimelineChange m_beforeLast{};
    std::size_t m_lastOffset = 0;  // where the last change's bytes start
};

}  // namespace sekvar
