#include "TimelineExport.h"

#include "RuleWords.h"
#include "automation/TickLength.h"
#include "cli/Quote.h"

namespace sekvar {

namespace {

constexpr const char* kCsvEnd = "\r\n";

std::string csvRecord(const TimelineEntry& entry)
{
    std::string record = std::to_string(entry.tick);
    record += ',' + std::to_string(entry.tick * kTickMs);
    record += ',' + cli::csvField(timelineKindName(entry.kind));
    record += ',' + (entry.rule > 0 ? std::to_string(entry.rule) : std::string());
    record += ',' + (entry.breaker > 0 ? breakerName(entry.breaker) : std::string());
    record += ',' + cli::csvField(entry.text);
    return record + kCsvEnd;
}

}  // namespace

std::string timelineKindName(TimelineKind kind)
{
    switch (kind) {
    case TimelineKind::Click:
        return "klik";
    case TimelineKind::Change:
        return "zmiana";
    case TimelineKind::Manual:
        return "ręcznie";
    case TimelineKind::Refused:
        return "bez skutku";
    case TimelineKind::RuleActed:
        return "reguła";
    case TimelineKind::Loaded:
        return "stan";
    case TimelineKind::Fault:
        return "zakłócenie";
    case TimelineKind::Replay:
        return "odtwarzanie";
    case TimelineKind::Continued:
        return "kontynuacja";
    }
    return {};
}

std::string timelineText(std::span<const TimelineEntry> entries)
{
    std::string text;
    for (const TimelineEntry& entry : entries)
        text += entry.line() + '\n';
    return text;
}

std::string timelineCsv(std::span<const TimelineEntry> entries)
{
    // The names must stay in the order in which csvRecord() writes the fields.
    std::string csv = "takt,czas_ms,rodzaj,reguła,wyłącznik,tekst";
    csv += kCsvEnd;
    for (const TimelineEntry& entry : entries)
        csv += csvRecord(entry);
    return csv;
}

}  // namespace sekvar
