/*
 * Turns a running simulation into text lines, a list of rule switchings and a list of state
 * samples without repeats. Both a click and a tick compare a small copy of the state from before
 * with the state after, and each difference becomes a line through record(). While a tick runs,
 * RuleActed() is called back and collects the rules, which are written out once the tick is over.
 * The tick counter is shared by all three lists, so the moment it is raised decides how entries
 * are dated.
 */
#include "Timeline.h"

#include "RuleWords.h"
#include "automation/Tick.h"
#include "automation/TransferRules.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace sekvar {

namespace {

std::string onOff(bool on) { return on ? "tak" : "nie"; }

// Button1..Button10 close and open W1..W5 by hand, the odd ones closing: the
// button's number, or 0 for any other control.
int breakerButtonNumber(const std::string& name)
{
    const std::string prefix = "Button";
    if (name.rfind(prefix, 0) != 0)
        return 0;
    const std::string digits = name.substr(prefix.size());
    // Comparing whole strings leaves 0 for names such as "Button", "Button01" and "Button11".
    for (int n = 1; n <= 10; ++n)
        if (digits == std::to_string(n))
            return n;
    return 0;
}

// The counts, each held at kCounterCap.
template <int N>
Numbered<SimulatorState::Number, N> capped(Numbered<SimulatorState::Number, N> counts)
{
    // The cap is 100 + 25 = 125 ticks, so counts of 126 and 300 both become 125 and compare equal.
    for (SimulatorState::Number& count : counts.items)
        count = std::min(count, kCounterCap);
    return counts;
}

}  // namespace

TimelineSample timelineSampleOf(const SimulatorState& s)
{
    // Filled by position, so the order must follow the fields of TimelineSample; many neighbours
    // share a type, and a swap would still compile.
    return {s.SupplyOn,
            s.VoltageSeen,
            s.VoltageValid,
            capped(s.LossTicks),
            capped(s.ReturnTicks),
            s.BreakerClosed,
            s.AutoMode,
            s.AutomatActive,
            s.LossDelayTicks,
            s.ReturnDelayTicks,
            s.OpenDelayTicks,
            s.CloseDelayTicks,
            std::min(s.OpenTicks, kCounterCap),
            std::min(s.CloseTicks, kCounterCap)};
}

std::string timelineLine(long long tick, const std::string& text)
{
    char head[48];
    std::snprintf(head, sizeof head, "takt %6lld %9lld ms  ", tick, tick * 100);
    return head + text;
}

TimelineRecorder::TimelineRecorder(SimulatorState& state, TickView& window, std::ostream* out)
    : m_state(state)
    , m_window(window)
    , m_out(out)
{
}

void TimelineRecorder::record(long long tick, const std::string& text)
{
    // Stored before it is streamed, so lines() is complete with or without an output stream.
    m_lines.push_back(timelineLine(tick, text));
    if (m_out)
        *m_out << m_lines.back() << '\n';
}

void TimelineRecorder::clicked(const std::string& name, const std::string& caption, const SimulatorState& before)
{
    record(m_ticks, "klik \"" + caption + "\" (" + name + ")");
    const int n = breakerButtonNumber(name);
    if (n > 0 && before.AutomatActive) {
        // Buttons 3 and 4 both give breaker 2, and 3, being odd, asks for closed. A click asking
        // for the position the breaker already had is not reported as refused.
        if (before.BreakerClosed[(n + 1) / 2] != (n % 2 == 1))
            record(m_ticks, "bez skutku: automat aktywny, " + breakerName((n + 1) / 2) + " przełącza tylko automat");
    }
    for (int j = 1; j <= kBreakers; ++j) {
        if (before.BreakerClosed[j] != m_state.BreakerClosed[j])
            record(m_ticks, breakerName(j) + (m_state.BreakerClosed[j] ? " zamknięty" : " otwarty") + " ręcznie");
    }
    recordChanges(m_ticks, reportedOf(before), reportedOf(m_state));
}

void TimelineRecorder::tick()
{
    // Must precede the increment: the sample shows the state at the end of the current tick,
    // including clicks made since.
    if (m_keepSamples)
        keepSample();
    const Reported before = reportedOf(m_state);
    ++m_ticks;
    // Emptied before Tick(), which refills it through RuleActed(); otherwise the previous tick's
    // rules would be written again.
    m_actedRules.clear();
    Tick(m_state, *this);
    // The changes of steps b to f come before the rules' actions of step h.
    recordChanges(m_ticks, before, reportedOf(m_state));
    for (int rule : m_actedRules)
        record(m_ticks, ruleInWords(rule));
}

void TimelineRecorder::RuleActed(const SimulatorState& s, int rule)
{
    // Rules are numbered from 1 and the table from 0; at() throws for a number outside it, before
    // anything is noted.
    const TransferRule& r = TransferRules().at(static_cast<std::size_t>(rule - 1));
    // The counter is already raised here, so the switching bears the number of the tick being
    // played.
    m_switchings.push_back({m_ticks, rule, r.target, r.closes});
    m_actedRules.push_back(rule);
    m_window.RuleActed(s, rule);
}

// The sample of the state as it stands before the tick is played, kept only if it differs from the last one kept.
void TimelineRecorder::keepSample()
{
    const TimelineSample sample = timelineSampleOf(m_state);
    if (m_changes.empty() || m_changes.back().sample != sample)
        m_changes.push_back({m_ticks, sample});
}

TimelineRecorder::Reported TimelineRecorder::reportedOf(const SimulatorState& s)
{
    // The order inside the two inner lists must match the name tables in recordChanges(), which
    // pairs them by index.
    return {s.AutoMode,
            s.AutomatActive,
            s.Page,
            {s.LossDelayMs, s.ReturnDelayMs, s.OpenDelayMs, s.CloseDelayMs},
            {s.InternalBlock, s.ReturnCyclesBlocked, s.UpsSupply},
            s.VoltageSeen,
            s.VoltageValid};
}

void TimelineRecorder::recordChanges(long long tick, const Reported& before, const Reported& after)
{
    if (before.AutoMode != after.AutoMode)
        record(tick, after.AutoMode ? "tryb automatyczny" : "tryb ręczny");
    if (before.AutomatActive != after.AutomatActive)
        record(tick, after.AutomatActive ? "automat aktywny" : "automat nieaktywny");
    if (before.Page != after.Page)
        record(tick, "strona " + std::to_string(after.Page));
    const char* delays[] = {"zwłoka zaniku napięcia", "zwłoka powrotu napięcia", "zwłoka otwarcia",
                            "zwłoka zamknięcia"};
    for (int i = 0; i < 4; ++i) {
        if (before.DelayMs[i] != after.DelayMs[i])
            record(tick, std::string("nastawa: ") + delays[i] + " " + std::to_string(after.DelayMs[i]) + " ms");
    }
    const char* options[] = {"blokada wewnętrzna", "blokada cykli powrotnych", "zasilanie z UPS"};
    for (int i = 0; i < 3; ++i) {
        if (before.Options[i] != after.Options[i])
            record(tick, std::string("nastawa: ") + options[i] + " " + onOff(after.Options[i]));
    }
    for (int k = 1; k <= kSupplies; ++k) {
        const std::string u = supplyName(k);
        if (before.VoltageSeen[k] != after.VoltageSeen[k])
            record(tick, after.VoltageSeen[k] ? u + " wykryte" : "zanik " + u + " wykryty");
        if (before.VoltageValid[k] != after.VoltageValid[k])
            record(tick, u + (after.VoltageValid[k] ? " dostępne dla reguł" : " niedostępne dla reguł"));
    }
}

std::vector<TimelineChange> TimelineRecorder::changes() const
{
    const TimelineSample now = timelineSampleOf(m_state);
    if (m_changes.empty())
        return {{0, now}};
    // Works on a copy, so asking in mid-run leaves the recording as it was. The present state is
    // added because keepSample() only runs before a tick and has not seen the latest one. With
    // samples kept at ticks 0 and 7 and the counter at 9, a differing state is appended at 9.
    std::vector<TimelineChange> all = m_changes;
    if (all.back().sample != now)
        all.push_back({m_ticks, now});
    return all;
}

}  // namespace sekvar
