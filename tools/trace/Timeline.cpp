#include "Timeline.h"

#include "RuleWords.h"
#include "automation/Tick.h"
#include "automation/TransferRules.h"

#include <cstdio>
#include <ostream>

namespace sekvar {

namespace {

TimelineSample sampleOf(const SimulatorState& s)
{
    return {s.SupplyOn,       s.VoltageSeen,      s.VoltageValid,   s.LossTicks,       s.ReturnTicks,
            s.BreakerClosed,  s.AutoMode,         s.AutomatActive,  s.LossDelayTicks,  s.ReturnDelayTicks,
            s.OpenDelayTicks, s.CloseDelayTicks,  s.OpenTicks,      s.CloseTicks};
}

std::string onOff(bool on) { return on ? "tak" : "nie"; }

// Button1..Button10 close and open W1..W5 by hand, the odd ones closing: the
// button's number, or 0 for any other control.
int breakerButtonNumber(const std::string& name)
{
    const std::string prefix = "Button";
    if (name.rfind(prefix, 0) != 0)
        return 0;
    const std::string digits = name.substr(prefix.size());
    for (int n = 1; n <= 10; ++n)
        if (digits == std::to_string(n))
            return n;
    return 0;
}

}  // namespace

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
    m_lines.push_back(timelineLine(tick, text));
    if (m_out)
        *m_out << m_lines.back() << '\n';
}

void TimelineRecorder::clicked(const std::string& name, const std::string& caption, const SimulatorState& before)
{
    record(m_ticks, "klik \"" + caption + "\" (" + name + ")");
    const int n = breakerButtonNumber(name);
    if (n > 0 && before.AutomatActive) {
        if (before.BreakerClosed[(n + 1) / 2] != (n % 2 == 1))
            record(m_ticks, "bez skutku: automat aktywny, " + breakerName((n + 1) / 2) + " przełącza tylko automat");
    }
    for (int j = 1; j <= kBreakers; ++j) {
        if (before.BreakerClosed[j] != m_state.BreakerClosed[j])
            record(m_ticks, breakerName(j) + (m_state.BreakerClosed[j] ? " zamknięty" : " otwarty") + " ręcznie");
    }
    recordChanges(m_ticks, before, m_state);
}

void TimelineRecorder::tick()
{
    if (m_keepSamples)
        m_samples.push_back(sampleOf(m_state));
    const SimulatorState before = m_state;
    ++m_ticks;
    m_actedRules.clear();
    Tick(m_state, *this);
    // The changes of steps b to f come before the rules' actions of step h.
    recordChanges(m_ticks, before, m_state);
    for (int rule : m_actedRules)
        record(m_ticks, ruleInWords(rule));
}

void TimelineRecorder::RuleActed(const SimulatorState& s, int rule)
{
    const TransferRule& r = TransferRules().at(static_cast<std::size_t>(rule - 1));
    m_switchings.push_back({m_ticks, rule, r.target, r.closes});
    m_actedRules.push_back(rule);
    m_window.RuleActed(s, rule);
}

void TimelineRecorder::recordChanges(long long tick, const SimulatorState& before, const SimulatorState& after)
{
    if (before.AutoMode != after.AutoMode)
        record(tick, after.AutoMode ? "tryb automatyczny" : "tryb ręczny");
    if (before.AutomatActive != after.AutomatActive)
        record(tick, after.AutomatActive ? "automat aktywny" : "automat nieaktywny");
    if (before.Page != after.Page)
        record(tick, "strona " + std::to_string(after.Page));
    const struct {
        const char* name;
        SimulatorState::Number SimulatorState::*field;
    } delays[] = {{"zwłoka zaniku napięcia", &SimulatorState::LossDelayMs},
                  {"zwłoka powrotu napięcia", &SimulatorState::ReturnDelayMs},
                  {"zwłoka otwarcia", &SimulatorState::OpenDelayMs},
                  {"zwłoka zamknięcia", &SimulatorState::CloseDelayMs}};
    for (const auto& d : delays) {
        if (before.*d.field != after.*d.field)
            record(tick, std::string("nastawa: ") + d.name + " " + std::to_string(after.*d.field) + " ms");
    }
    const struct {
        const char* name;
        bool SimulatorState::*field;
    } options[] = {{"blokada wewnętrzna", &SimulatorState::InternalBlock},
                   {"blokada cykli powrotnych", &SimulatorState::ReturnCyclesBlocked},
                   {"zasilanie z UPS", &SimulatorState::UpsSupply}};
    for (const auto& o : options) {
        if (before.*o.field != after.*o.field)
            record(tick, std::string("nastawa: ") + o.name + " " + onOff(after.*o.field));
    }
    for (int k = 1; k <= kSupplies; ++k) {
        const std::string u = supplyName(k);
        if (before.VoltageSeen[k] != after.VoltageSeen[k])
            record(tick, after.VoltageSeen[k] ? u + " wykryte" : "zanik " + u + " wykryty");
        if (before.VoltageValid[k] != after.VoltageValid[k])
            record(tick, u + (after.VoltageValid[k] ? " dostępne dla reguł" : " niedostępne dla reguł"));
    }
}

std::vector<TimelineSample> TimelineRecorder::samples() const
{
    std::vector<TimelineSample> all = m_samples;
    all.push_back(sampleOf(m_state));
    return all;
}

}  // namespace sekvar
