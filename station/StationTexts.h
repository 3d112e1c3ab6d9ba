#pragma once

#include "automation/SimulatorState.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace sekvar {

struct CounterGauge;
struct NextSwitching;
struct SupplyCounter;

// The station's words for what the automat does, in the user's language.
namespace stationText {

// "W1", "W1 i W4", "W3, W5 i W4".
QString listed(const QStringList& names);
// "Sekcja 2: zasilana z U1 przez W1 i W4", "Sekcja 3: bez zasilania".
QString sectionFeed(const SimulatorState& s, int section);
// A warning naming the supplies that closed breakers join, or empty.
QString joinedSupplies(const SimulatorState& s);
// "W4: zamknięcie, reguła 16, za 300 ms", or "brak".
QString nextSwitching(const std::optional<NextSwitching>& next);
// "zanik 2/5 taktów, zostało 300 ms".
QString supplyCounter(const SupplyCounter& counter);
QString counter(const QString& name, const CounterGauge& gauge);
// Simulated time as "0:01:23,4".
QString simulatedTime(long long ticks);
// "×0,25".
QString speed(int index);

}  // namespace stationText

}  // namespace sekvar
