#include "StationTexts.h"

#include "automation/Switchboard.h"
#include "insight/Counters.h"
#include "insight/NextSwitching.h"
#include "insight/SectionFeed.h"

#include "clock/TickPacer.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace sekvar::stationText {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("sekvar::StationText", text); }

QStringList named(char letter, const std::vector<int>& numbers)
{
    QStringList names;
    for (int n : numbers)
        names << QStringLiteral("%1%2").arg(QLatin1Char(letter)).arg(n);
    return names;
}

}  // namespace

QString listed(const QStringList& names)
{
    if (names.size() < 2)
        return names.join(QString());
    return tr("%1 i %2").arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.back());
}

QString sectionFeed(const SimulatorState& s, int section)
{
    const SectionFeed feed = sekvar::sectionFeed(s, section);
    if (feed.supplies.empty())
        return tr("Sekcja %1: bez zasilania").arg(section);
    return tr("Sekcja %1: zasilana z %2 przez %3")
        .arg(section)
        .arg(listed(named('U', feed.supplies)), listed(named('W', feed.breakers)));
}

QString joinedSupplies(const SimulatorState& s)
{
    const std::vector<int> joined = sekvar::joinedSupplies(s.BreakerClosed);
    if (joined.empty())
        return QString();
    return tr("Uwaga: zamknięte wyłączniki łączą %1").arg(listed(named('U', joined)));
}

QString nextSwitching(const std::optional<NextSwitching>& next)
{
    if (!next)
        return tr("brak");
    const QString action = next->closes ? tr("zamknięcie") : tr("otwarcie");
    return tr("W%1: %2, reguła %3, za %4 ms").arg(next->breaker).arg(action).arg(next->rule).arg(next->ms());
}

QString counter(const QString& name, const CounterGauge& gauge)
{
    const auto shown = std::min(gauge.count, gauge.threshold);
    const QString left = gauge.msLeft > 0 ? tr("zostało %1 ms").arg(gauge.msLeft) : tr("osiągnięty");
    return tr("%1 %2/%3 taktów, %4").arg(name).arg(shown).arg(gauge.threshold).arg(left);
}

QString supplyCounter(const SupplyCounter& c) { return counter(c.loss ? tr("zanik") : tr("powrót"), c.gauge); }

QString simulatedTime(long long ticks)
{
    const long long tenths = ticks;  // a tick is 100 ms
    return QStringLiteral("%1:%2:%3,%4")
        .arg(tenths / 36000)
        .arg(tenths / 600 % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths / 10 % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

QString speed(int index)
{
    return QStringLiteral("×") + QLocale().toString(kSpeeds[static_cast<std::size_t>(index)]);
}

}  // namespace sekvar::stationText
