#include "TimelineWriter.h"

#include "RuleWords.h"

#include <cstdio>
#include <ostream>

namespace sekvar {

namespace {

std::string onOff(bool on) { return on ? "tak" : "nie"; }

// Button1..Button10 close and open W1..W5 by hand, the odd ones closing: the
// button's number, or 0 for any other control.
int breakerButtonNumber(std::string_view name)
{
    const std::string_view prefix = "Button";
    if (name.substr(0, prefix.size()) != prefix)
        return 0;
    const std::string_view digits = name.substr(prefix.size());
    for (int n = 1; n <= 10; ++n)
        if (digits == std::to_string(n))
            return n;
    return 0;
}

// The settings the timeline reports, in the order it reports them.
const struct {
    SimulatorState::Number SimulatorState::*ms;
    const char* name;
} kDelays[] = {
    {&SimulatorState::LossDelayMs, "zwłoka zaniku napięcia"},
    {&SimulatorState::ReturnDelayMs, "zwłoka powrotu napięcia"},
    {&SimulatorState::OpenDelayMs, "zwłoka otwarcia"},
    {&SimulatorState::CloseDelayMs, "zwłoka zamknięcia"},
};

const struct {
    bool SimulatorState::*on;
    const char* name;
} kOptions[] = {
    {&SimulatorState::InternalBlock, "blokada wewnętrzna"},
    {&SimulatorState::ReturnCyclesBlocked, "blokada cykli powrotnych"},
    {&SimulatorState::UpsSupply, "zasilanie z UPS"},
};

}  // namespace

std::string timelineLine(long long tick, const std::string& text)
{
    char head[48];
    std::snprintf(head, sizeof head, "takt %6lld %9lld ms  ", tick, tick * 100);
    return head + text;
}

TimelineWriter::TimelineWriter(std::ostream* out)
    : m_out(out)
{
}

void TimelineWriter::write(long long tick, const std::string& text)
{
    m_lines.push_back(timelineLine(tick, text));
    if (m_out)
        *m_out << m_lines.back() << '\n';
}

void TimelineWriter::clicked(const ClickEvent& event)
{
    const long long tick = event.tick;
    write(tick, "klik \"" + std::string(event.caption) + "\" (" + std::string(event.control) + ")");
    const int n = breakerButtonNumber(event.control);
    if (n > 0 && event.before.AutomatActive) {
        if (event.before.BreakerClosed[(n + 1) / 2] != (n % 2 == 1))
            write(tick, "bez skutku: automat aktywny, " + breakerName((n + 1) / 2) + " przełącza tylko automat");
    }
    for (int j = 1; j <= kBreakers; ++j) {
        if (event.before.BreakerClosed[j] != event.after.BreakerClosed[j])
            write(tick, breakerName(j) + (event.after.BreakerClosed[j] ? " zamknięty" : " otwarty") + " ręcznie");
    }
    writeChanges(tick, event.before, event.after);
}

void TimelineWriter::ruleActed(const RuleActedEvent& event) { m_actedRules.push_back(event.rule); }

// The changes of steps b to f come before the rules' actions of step h.
void TimelineWriter::ticked(const TickEvent& event)
{
    writeChanges(event.tick, event.before, event.after);
    for (int rule : m_actedRules)
        write(event.tick, ruleInWords(rule));
    m_actedRules.clear();
}

void TimelineWriter::writeChanges(long long tick, const SimulatorState& before, const SimulatorState& after)
{
    if (before.AutoMode != after.AutoMode)
        write(tick, after.AutoMode ? "tryb automatyczny" : "tryb ręczny");
    if (before.AutomatActive != after.AutomatActive)
        write(tick, after.AutomatActive ? "automat aktywny" : "automat nieaktywny");
    if (before.Page != after.Page)
        write(tick, "strona " + std::to_string(after.Page));
    for (const auto& delay : kDelays) {
        if (before.*delay.ms != after.*delay.ms)
            write(tick, std::string("nastawa: ") + delay.name + " " + std::to_string(after.*delay.ms) + " ms");
    }
    for (const auto& option : kOptions) {
        if (before.*option.on != after.*option.on)
            write(tick, std::string("nastawa: ") + option.name + " " + onOff(after.*option.on));
    }
    for (int k = 1; k <= kSupplies; ++k) {
        const std::string u = supplyName(k);
        if (before.VoltageSeen[k] != after.VoltageSeen[k])
            write(tick, after.VoltageSeen[k] ? u + " wykryte" : "zanik " + u + " wykryty");
        if (before.VoltageValid[k] != after.VoltageValid[k])
            write(tick, u + (after.VoltageValid[k] ? " dostępne dla reguł" : " niedostępne dla reguł"));
    }
}

}  // namespace sekvar
