#include "StationTexts.h"

#include "automation/TickLength.h"
#include "clock/TickPacer.h"
#include "insight/Counters.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace sekvar::stationText {

namespace {

// Gives the free functions below a tr() with a translation context of its own.
struct StationText {
    Q_DECLARE_TR_FUNCTIONS(StationText)
};

}  // namespace

// A delay of 0 ms has nothing to count: the counter says so, and that what
// waits for it acts at the next tick (or has acted), not "0/0".
QString counter(const QString& name, const CounterGauge& gauge)
{
    if (gauge.threshold == 0)
        return gauge.msLeft > 0 ? StationText::tr("%1 bez zwłoki, w następnym takcie").arg(name)
                                : StationText::tr("%1 bez zwłoki, osiągnięty").arg(name);
    const auto shown = std::min(gauge.count, gauge.threshold);
    const QString left =
        gauge.msLeft > 0 ? StationText::tr("zostało %1 ms").arg(gauge.msLeft) : StationText::tr("osiągnięty");
    return StationText::tr("%1 %2/%3, %4").arg(name).arg(shown).arg(gauge.threshold).arg(left);
}

QString supplyCounter(const SupplyCounter& c)
{
    return counter(c.loss ? StationText::tr("zanik") : StationText::tr("powrót"), c.gauge);
}

QString simulatedTime(long long ticks)
{
    const long long tenths = ticks * kTickMs / 100;
    return QStringLiteral("%1:%2:%3,%4")
        .arg(tenths / 36000)
        .arg(tenths / 600 % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths / 10 % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

// The index is not checked here and must lie within kSpeeds.
QString speed(int index) { return QStringLiteral("×") + QLocale().toString(kSpeeds[static_cast<std::size_t>(index)]); }

QString scenarioFilter() { return StationText::tr("Scenariusz (*.txt *.in)"); }

}  // namespace sekvar::stationText
