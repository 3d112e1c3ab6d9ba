#include "TimelineWriter.h"

#include "RuleWords.h"
#include "automation/SettingPages.h"
#include "window/OperatorSwitches.h"

#include <cstdio>
#include <ostream>

namespace sekvar {

namespace {

std::string onOff(bool on) { return on ? "tak" : "nie"; }

}  // namespace

std::string timelineLine(long long tick, const std::string& text)
{
    char head[48];
    std::snprintf(head, sizeof head, "takt %6lld %9lld ms  ", tick, tick * 100);
    return head + text;
}

TimelineWriter::TimelineWriter(std::ostream* out)
    : m_out(out)
{}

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
    const OperatorSwitch* asked = operatorSwitchNamed(event.control);
    if (asked && asked->what == Switched::Breaker && event.before.AutomatActive
        && event.before.BreakerClosed[asked->index] != asked->on)
        write(tick, "bez skutku: automat aktywny, " + breakerName(asked->index) + " przełącza tylko automat");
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
    for (const SettingPage& page : kSettingPages) {
        const std::string setting = "nastawa: " + std::string(page.name) + " ";
        if (page.kind == SettingKind::Delay && before.*page.delayMs != after.*page.delayMs)
            write(tick, setting + std::to_string(after.*page.delayMs) + " ms");
        if (page.kind == SettingKind::Option && before.*page.option != after.*page.option)
            write(tick, setting + onOff(after.*page.option));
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
