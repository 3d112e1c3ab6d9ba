#include "TimelineWriter.h"

#include "RuleCondition.h"
#include "RuleWords.h"
#include "automation/SettingPages.h"
#include "automation/TickLength.h"
#include "automation/TransferRules.h"
#include "controls/OperatorSwitches.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <utility>

namespace sekvar {

namespace {

std::string onOff(bool on) { return on ? "tak" : "nie"; }

}  // namespace

std::string timelineLine(long long tick, const std::string& text)
{
    char head[48];
    std::snprintf(head, sizeof head, "takt %6lld %9lld ms  ", tick, tick * kTickMs);
    return head + text;
}

std::string TimelineEntry::line() const { return timelineLine(tick, text); }

TimelineWriter::TimelineWriter(std::ostream* out)
    : m_out(out)
{}

void TimelineWriter::write(TimelineEntry entry)
{
    m_entries.push_back(std::move(entry));
    // The entry has been moved into the list by now, so the line is taken from there.
    if (m_out)
        *m_out << m_entries.back().line() << '\n';
}

void TimelineWriter::write(long long tick, TimelineKind kind, std::string text)
{
    write(TimelineEntry{tick, kind, 0, 0, 0, std::move(text)});
}

void TimelineWriter::restart(long long tick, const std::string& what)
{
    m_entries.clear();
    // Actions still waiting belong to the run that was dropped, and the next tick would write them
    // as its own. Lines already sent to the stream stay there.
    m_acted.clear();
    ++m_restarts;
    write(tick, TimelineKind::Loaded, "wczytano stan: " + what);
}

void TimelineWriter::truncate(long long tick)
{
    // The entries are in time order.
    const auto after = std::find_if(m_entries.begin(), m_entries.end(),
                                    [tick](const TimelineEntry& entry) { return entry.tick > tick; });
    m_entries.erase(after, m_entries.end());
    // As in restart(), an action left waiting would turn up in the next tick played.
    m_acted.clear();
    ++m_restarts;
}

void TimelineWriter::expectFault(int supply, bool on) { m_fault = {supply, on}; }

void TimelineWriter::replayStarted(long long tick, const std::string& name)
{
    write(tick, TimelineKind::Replay, name.empty() ? "odtwarzanie scenariusza" : "odtwarzanie scenariusza: " + name);
}

void TimelineWriter::replayEnded(long long tick, const std::string& why)
{
    write(tick, TimelineKind::Replay, why.empty() ? "koniec odtwarzania" : "odtwarzanie zatrzymane: " + why);
}

void TimelineWriter::continued(long long tick, bool replayStopped)
{
    write(tick, TimelineKind::Continued,
          std::string("kontynuacja stąd, dalszy przebieg zapomniany")
              + (replayStopped ? ", odtwarzanie zatrzymane" : ""));
}

void TimelineWriter::clicked(const ClickEvent& event)
{
    const long long tick = event.tick;
    const OperatorSwitch* asked = operatorSwitchNamed(event.control);
    const auto fault = std::exchange(m_fault, std::nullopt);
    // A supply's button changes nothing else at once: the fault is the whole line.
    if (fault && asked && asked->what == Switched::Supply && asked->index == fault->first
        && asked->on == fault->second) {
        write(tick, TimelineKind::Fault,
              "zakłócenie: " + std::string(fault->second ? "powrót " : "zanik ") + supplyName(fault->first));
        return;
    }
    write(tick, TimelineKind::Click,
          "klik \"" + std::string(event.caption) + "\" (" + std::string(event.control) + ")");
    if (asked && asked->what == Switched::Breaker && event.before.AutomatActive
        && event.before.BreakerClosed[asked->index] != asked->on)
        write({tick, TimelineKind::Refused, 0, asked->index, 0,
               "bez skutku: automat aktywny, " + breakerName(asked->index) + " przełącza tylko automat"});
    for (int j = 1; j <= kBreakers; ++j) {
        if (event.before.BreakerClosed[j] != event.after.BreakerClosed[j])
            write({tick, TimelineKind::Manual, 0, j, 0,
                   breakerName(j) + (event.after.BreakerClosed[j] ? " zamknięty" : " otwarty") + " ręcznie"});
    }
    writeChanges(tick, event.before, event.after);
}

// The state shows the rule's breaker already switched; the rule saw it as it was.
void TimelineWriter::ruleActed(const RuleActedEvent& event)
{
    const int breaker = transferRule(event.rule).target;
    const auto flipped = static_cast<std::uint16_t>(1u << breakerInputBit(breaker));
    m_acted.push_back({event.rule, static_cast<std::uint16_t>(ruleInputs(event.state) ^ flipped)});
}

// The changes of steps b to f come before the rules' actions of step h.
void TimelineWriter::ticked(const TickEvent& event)
{
    writeChanges(event.tick, event.before, event.after);
    for (const Acted& acted : m_acted)
        write({event.tick, TimelineKind::RuleActed, acted.rule, transferRule(acted.rule).target, acted.inputs,
               ruleInWords(acted.rule)});
    m_acted.clear();
}

// Breakers are left out here: clicked() reports those moved by hand, and the waiting actions those
// moved by rules.
void TimelineWriter::writeChanges(long long tick, const SimulatorState& before, const SimulatorState& after)
{
    if (before.AutoMode != after.AutoMode)
        write(tick, TimelineKind::Change, after.AutoMode ? "tryb automatyczny" : "tryb ręczny");
    if (before.AutomatActive != after.AutomatActive)
        write(tick, TimelineKind::Change, after.AutomatActive ? "automat aktywny" : "automat nieaktywny");
    if (before.Page != after.Page)
        write(tick, TimelineKind::Change, "strona " + std::to_string(after.Page));
    for (const SettingPage& page : kSettingPages) {
        const std::string setting = "nastawa: " + std::string(page.name) + " ";
        // The kind is tested first, so that only the member pointer belonging to that kind of page
        // is followed.
        if (page.kind == SettingKind::Delay && before.*page.delayMs != after.*page.delayMs)
            write(tick, TimelineKind::Change, setting + std::to_string(after.*page.delayMs) + " ms");
        if (page.kind == SettingKind::Option && before.*page.option != after.*page.option)
            write(tick, TimelineKind::Change, setting + onOff(after.*page.option));
    }
    for (int k = 1; k <= kSupplies; ++k) {
        const std::string u = supplyName(k);
        // Detection and validity are compared separately, so one supply can give two entries in
        // the same tick, with detection first.
        if (before.VoltageSeen[k] != after.VoltageSeen[k])
            write(tick, TimelineKind::Change, after.VoltageSeen[k] ? u + " wykryte" : "zanik " + u + " wykryty");
        if (before.VoltageValid[k] != after.VoltageValid[k])
            write(tick, TimelineKind::Change,
                  u + (after.VoltageValid[k] ? " dostępne dla reguł" : " niedostępne dla reguł"));
    }
}

}  // namespace sekvar
