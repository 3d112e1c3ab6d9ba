#pragma once

#include "TimelineWriter.h"

#include <span>
#include <string>

namespace sekvar {

// The kind of an entry as the log names it: "klik", "zmiana", "ręcznie",
// "bez skutku", "reguła", "stan", "zakłócenie", "odtwarzanie", "kontynuacja".
std::string timelineKindName(TimelineKind kind);

// The entries as the timeline prints them, each line ending in '\n'.
std::string timelineText(std::span<const TimelineEntry> entries);

// The entries as CSV after RFC 4180, in UTF-8: the header
// "takt,czas_ms,rodzaj,reguła,wyłącznik,tekst", then one record per entry;
// records end in CRLF; a field with a comma, a quote or a line break is
// quoted, its quotes doubled. The rule and the breaker stay empty where the
// entry has none; the breaker is written as "W4".
std::string timelineCsv(std::span<const TimelineEntry> entries);

}  // namespace sekvar
