#pragma once

#include "automation/SimulatorState.h"

#include <QString>

namespace sekvar {

struct CounterGauge;
struct SupplyCounter;

// The station's own words, in the user's language. What the automat does
// and why (the log's lines, the feeds of the sections, the next switching)
// is told in Polish, as the device and `sekvar-trace` tell it.
namespace stationText {

// "zanik 2/5, zostało 300 ms"; at a delay of 0 ms "zanik bez zwłoki, w następnym takcie".
QString supplyCounter(const SupplyCounter& counter);
QString counter(const QString& name, const CounterGauge& gauge);
// Simulated time as "0:01:23,4".
QString simulatedTime(long long ticks);
// "×0,25".
QString speed(int index);
// The file dialogs' filter of scenarios and saved sessions.
QString scenarioFilter();

}  // namespace stationText

}  // namespace sekvar
