#include "TimelineChanges.h"

#include <algorithm>
#include <cassert>

namespace sekvar {

namespace {

using Number = SimulatorState::Number;

// The values of a sample, numbered: the supplies' switches, VoltageSeen and
// VoltageValid, the loss and return counts, the breakers, AutoMode,
// AutomatActive, the four thresholds and the two shared counts.
constexpr int kFields = 5 * kSupplies + kBreakers + 8;

// Marks a change that is one field's step up by one, a tick after the change before.
constexpr std::uint8_t kStep = 0x80;
static_assert(kFields < kStep, "a field's number fits beside kStep");

// The value and the item a field number names.
template <typename Visit>
void visitField(TimelineSample& s, int field, Visit&& visit)
{
    const auto supply = [&](auto& items, int first) { visit(items[field - first + 1]); };
    if (field < 3 * kSupplies) {
        auto* items = field < kSupplies ? &s.SupplyOn : field < 2 * kSupplies ? &s.VoltageSeen : &s.VoltageValid;
        supply(*items, field / kSupplies * kSupplies);
    } else if (field < 4 * kSupplies) {
        supply(s.LossTicks, 3 * kSupplies);
    } else if (field < 5 * kSupplies) {
        supply(s.ReturnTicks, 4 * kSupplies);
    } else if (field < 5 * kSupplies + kBreakers) {
        supply(s.BreakerClosed, 5 * kSupplies);
    } else {
        bool* flags[] = {&s.AutoMode, &s.AutomatActive};
        Number* numbers[] = {&s.LossDelayTicks,  &s.ReturnDelayTicks, &s.OpenDelayTicks,
                             &s.CloseDelayTicks, &s.OpenTicks,        &s.CloseTicks};
        const int n = field - (5 * kSupplies + kBreakers);
        if (n < 2)
            visit(*flags[n]);
        else
            visit(*numbers[n - 2]);
    }
}

Number valueOf(const TimelineSample& s, int field)
{
    Number value = 0;
    visitField(const_cast<TimelineSample&>(s), field, [&](const auto& v) { value = static_cast<Number>(v); });
    return value;
}

void setValue(TimelineSample& s, int field, Number value)
{
    visitField(s, field, [&](auto& v) { v = static_cast<std::decay_t<decltype(v)>>(value); });
}

// Seven bits a byte, the lowest first; the top bit says that more follow.
void putVarint(std::vector<std::uint8_t>& bytes, std::uint64_t value)
{
    for (; value >= 0x80; value >>= 7)
        bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
    bytes.push_back(static_cast<std::uint8_t>(value));
}

std::uint64_t getVarint(const std::vector<std::uint8_t>& bytes, std::size_t& offset)
{
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t byte = bytes[offset++];
        value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return value;
    }
}

}  // namespace

// A change's bytes. The commonest, a counter's step a tick after the change
// before, is one byte: kStep and the field's number. Any other: how many
// values changed (from all false and 0 for the first change), the ticks
// since the change before (since tick 0 for the first), then each value as
// its field's number and the new value.
void TimelineChanges::push(long long tick, const TimelineSample& sample)
{
    assert(empty() || tick > m_last.tick);
    const TimelineChange previous = empty() ? TimelineChange{0, {}} : m_last;
    m_beforeLast = m_last;
    m_lastOffset = m_bytes.size();
    std::uint8_t count = 0, changed[kFields];
    for (int field = 0; field < kFields; ++field) {
        if (valueOf(sample, field) != valueOf(previous.sample, field))
            changed[count++] = static_cast<std::uint8_t>(field);
    }
    if (!empty() && count == 1 && tick == previous.tick + 1
        && valueOf(sample, changed[0]) == static_cast<long long>(valueOf(previous.sample, changed[0])) + 1) {
        m_bytes.push_back(kStep | changed[0]);
    } else {
        m_bytes.push_back(count);
        putVarint(m_bytes, static_cast<std::uint64_t>(tick - previous.tick));
        for (std::uint8_t i = 0; i < count; ++i) {
            m_bytes.push_back(changed[i]);
            putVarint(m_bytes, static_cast<std::uint32_t>(valueOf(sample, changed[i])));
        }
    }
    m_last = {tick, sample};
    if (m_size % kKeyEvery == 0)
        m_keys.push_back({m_last, m_bytes.size()});
    ++m_size;
}

void TimelineChanges::popBack()
{
    assert(!empty());
    --m_size;
    m_bytes.resize(m_lastOffset);
    if (m_size % kKeyEvery == 0)
        m_keys.pop_back();
    m_last = m_beforeLast;
}

void TimelineChanges::decodeNext(TimelineChange& change, std::size_t& offset) const
{
    const std::uint8_t first = m_bytes[offset++];
    if (first & kStep) {
        const int field = first & ~kStep;
        ++change.tick;
        setValue(change.sample, field, valueOf(change.sample, field) + 1);
        return;
    }
    change.tick += static_cast<long long>(getVarint(m_bytes, offset));
    for (int count = first; count > 0; --count) {
        const int field = m_bytes[offset++];
        setValue(change.sample, field, static_cast<Number>(static_cast<std::uint32_t>(getVarint(m_bytes, offset))));
    }
}

TimelineChanges::Cursor::Cursor(const TimelineChanges* changes, std::size_t index)
    : m_changes(changes)
    , m_index(std::min(index, changes->m_size))
{
    if (m_index == changes->m_size)
        return;
    const Key& key = changes->m_keys[m_index / kKeyEvery];
    m_change = key.change;
    m_next = key.next;
    for (std::size_t i = m_index / kKeyEvery * kKeyEvery; i < m_index; ++i)
        changes->decodeNext(m_change, m_next);
}

TimelineChanges::Cursor& TimelineChanges::Cursor::operator++()
{
    if (++m_index < m_changes->m_size)
        m_changes->decodeNext(m_change, m_next);
    return *this;
}

TimelineChanges::Cursor TimelineChanges::Cursor::operator++(int)
{
    Cursor before = *this;
    ++*this;
    return before;
}

TimelineChanges::Cursor TimelineChanges::end() const { return {this, m_size}; }

// From the last key at or before `tick`, on while the next change is not later.
TimelineChanges::Cursor TimelineChanges::at(long long tick) const
{
    const auto key =
        std::partition_point(m_keys.begin(), m_keys.end(), [tick](const Key& k) { return k.change.tick <= tick; });
    if (key == m_keys.begin())
        return begin();
    Cursor c(this, static_cast<std::size_t>(key - m_keys.begin() - 1) * kKeyEvery);
    for (Cursor next = std::next(c); next != end() && next->tick <= tick; ++next)
        c = next;
    return c;
}

TimelineChanges::Cursor TimelineChanges::from(long long tick) const
{
    Cursor c = at(tick);
    if (c != end() && c->tick < tick)
        ++c;
    return c;
}

// The bytes and keys of the changes before, as they are.
TimelineChanges TimelineChanges::before(long long tick) const
{
    TimelineChanges earlier;
    const std::size_t count = from(tick).index();
    if (count == 0)
        return earlier;
    Cursor last(this, count - 1);
    if (count > 1) {
        const Cursor beforeLast(this, count - 2);
        earlier.m_beforeLast = *beforeLast;
        earlier.m_lastOffset = beforeLast.m_next;
    }
    earlier.m_bytes.assign(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(last.m_next));
    earlier.m_keys.assign(m_keys.begin(), m_keys.begin() + static_cast<std::ptrdiff_t>((count - 1) / kKeyEvery + 1));
    earlier.m_size = count;
    earlier.m_last = *last;
    return earlier;
}

std::size_t TimelineChanges::bytes() const
{
    return sizeof(*this) + m_bytes.capacity() + m_keys.capacity() * sizeof(Key);
}

}  // namespace sekvar
