#include "ExerciseMonitor.h"

#include <algorithm>
#include <cstdio>

namespace sekvar {

namespace {

// The review is built once as sections of rows, then written as text or as
// HTML: both tell the same things in the same order.
struct ReviewRow {
    std::vector<std::string> cells;
    bool mistake = false;
};

struct ReviewSection {
    std::string heading;
    std::vector<ReviewRow> rows;
    bool oneLine = false;  // a single row, told beside its heading
};

constexpr std::string_view kMistakeMark = "← błąd";
constexpr std::string_view kNone = "brak";

// Exercise ticks as the time since the start: "0:00:05,0".
std::string clockText(long long tick)
{
    char text[40];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld,%lld", tick / 36000, tick / 600 % 60, tick / 10 % 60,
                  tick % 10);
    return text;
}

// "takt    50": the tick right-aligned, so that the time line reads as columns.
std::string tickText(long long tick)
{
    char text[32];
    std::snprintf(text, sizeof text, "takt %5lld", tick);
    return text;
}

std::string pointsText(int points) { return "−" + std::to_string(points) + " pkt"; }

std::vector<const ExerciseEntry*> entriesOf(const ExerciseMonitor& monitor,
                                            std::initializer_list<ExerciseEntry::Kind> kinds)
{
    std::vector<const ExerciseEntry*> found;
    for (const ExerciseEntry& entry : monitor.entries()) {
        if (std::find(kinds.begin(), kinds.end(), entry.kind) != kinds.end())
            found.push_back(&entry);
    }
    return found;
}

std::string verdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Passed:
        return "zaliczone";
    case Verdict::Failed:
        return "niezaliczone";
    case Verdict::BrokenOff:
        return "przerwane";
    case Verdict::Running:
        return "w toku";
    }
    return {};
}

ReviewSection instructionSection(const ExerciseMonitor& monitor)
{
    ReviewSection section{"Polecenie", {}};
    std::string_view rest = monitor.exercise().instruction;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        section.rows.push_back({{std::string(rest.substr(0, end))}});
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return section;
}

ReviewSection resultSection(const ExerciseMonitor& monitor)
{
    const std::string result = verdictText(monitor.verdict()) + ", " + std::to_string(monitor.score())
                               + " z 100 punktów (próg " + std::to_string(monitor.exercise().passScore) + ")";
    return {"Wynik", {{{result}}}, true};
}

// 100 to start with, each cost with its reason and tick, and the sum.
ReviewSection scoreSection(const ExerciseMonitor& monitor)
{
    ReviewSection section{"Punkty", {{{"100", "na początek"}}}};
    for (const ExerciseEntry& entry : monitor.entries()) {
        if (entry.points == 0)
            continue;
        const char* why = entry.kind == ExerciseEntry::Kind::Breach ? "naruszenie: "
                          : entry.kind == ExerciseEntry::Kind::Hint ? "podpowiedź: "
                                                                    : "";
        section.rows.push_back({{"−" + std::to_string(entry.points), why + entry.text, tickText(entry.tick)}});
    }
    std::string total = "= " + std::to_string(monitor.score());
    section.rows.push_back({{total, monitor.score() == 0 ? "wynik nie spada poniżej 0" : "wynik"}});
    return section;
}

// Entries of these kinds, each with its tick, time and cost.
ReviewSection listSection(const ExerciseMonitor& monitor, std::string heading, ExerciseEntry::Kind kind)
{
    ReviewSection section{std::move(heading), {}};
    for (const ExerciseEntry* entry : entriesOf(monitor, {kind})) {
        ReviewRow row{{tickText(entry->tick), clockText(entry->tick), entry->text}, entry->mistake};
        if (entry->points > 0)
            row.cells.push_back(pointsText(entry->points));
        section.rows.push_back(std::move(row));
    }
    return section;
}

// The trainee's clicks, and the faults among them for what they answered.
ReviewSection timeLineSection(const ExerciseMonitor& monitor)
{
    ReviewSection section{"Przebieg", {}};
    for (const ExerciseEntry* entry : entriesOf(monitor, {ExerciseEntry::Kind::Action, ExerciseEntry::Kind::Fault})) {
        const std::string text = entry->kind == ExerciseEntry::Kind::Fault ? "zakłócenie: " + entry->text : entry->text;
        section.rows.push_back({{tickText(entry->tick), clockText(entry->tick), text}, entry->mistake});
    }
    return section;
}

ReviewSection endingSection(const ExerciseMonitor& monitor)
{
    const auto endings = entriesOf(monitor, {ExerciseEntry::Kind::Goal, ExerciseEntry::Kind::End});
    if (endings.empty())
        return {"Zakończenie", {{{"ćwiczenie trwa, takt " + std::to_string(monitor.ticks())}}}, true};
    const ExerciseEntry& last = *endings.back();
    return {"Zakończenie",
            {{{last.text + " w takcie " + std::to_string(last.tick) + " (" + clockText(last.tick) + ")"}}},
            true};
}

std::vector<ReviewSection> reviewSections(const ExerciseMonitor& monitor)
{
    return {
        instructionSection(monitor),
        resultSection(monitor),
        scoreSection(monitor),
        listSection(monitor, "Naruszenia", ExerciseEntry::Kind::Breach),
        listSection(monitor, "Podpowiedzi", ExerciseEntry::Kind::Hint),
        listSection(monitor, "Odpowiedzi", ExerciseEntry::Kind::Answer),
        timeLineSection(monitor),
        endingSection(monitor),
    };
}

// ---- Text ----

std::string rowText(const ReviewRow& row)
{
    std::string text;
    for (const std::string& cell : row.cells)
        text += (text.empty() ? "" : "  ") + cell;
    if (row.mistake)
        text += "  " + std::string(kMistakeMark);
    return text;
}

std::string sectionText(const ReviewSection& section)
{
    if (section.oneLine)
        return section.heading + ": " + rowText(section.rows.front()) + "\n";
    std::string text = section.heading + ":\n";
    if (section.rows.empty())
        text += "  " + std::string(kNone) + "\n";
    for (const ReviewRow& row : section.rows)
        text += "  " + rowText(row) + "\n";
    return text;
}

// ---- HTML ----

std::string escaped(std::string_view text)
{
    std::string html;
    for (char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

std::string rowHtml(const ReviewRow& row)
{
    std::string html = row.mistake ? "<tr class=\"mistake\">" : "<tr>";
    for (const std::string& cell : row.cells)
        html += "<td>" + escaped(cell) + "</td>";
    if (row.mistake)
        html += "<td>" + std::string(kMistakeMark) + "</td>";
    return html + "</tr>\n";
}

std::string sectionHtml(const ReviewSection& section)
{
    std::string html = "<section>\n<h2>" + escaped(section.heading) + "</h2>\n";
    if (section.oneLine)
        return html + "<p>" + escaped(rowText(section.rows.front())) + "</p>\n</section>\n";
    if (section.rows.empty())
        return html + "<p>" + std::string(kNone) + "</p>\n</section>\n";
    html += "<table>\n";
    for (const ReviewRow& row : section.rows)
        html += rowHtml(row);
    return html + "</table>\n</section>\n";
}

constexpr std::string_view kStyle = "body { font-family: sans-serif; margin: 2em; }\n"
                                    "td { padding: 0.1em 0.8em 0.1em 0; vertical-align: top; }\n"
                                    "tr.mistake { color: #b00000; }\n";

}  // namespace

std::string reviewText(const ExerciseMonitor& monitor)
{
    std::string text = monitor.exercise().title + "\n\n";
    for (const ReviewSection& section : reviewSections(monitor))
        text += sectionText(section) + "\n";
    text.pop_back();  // one blank line between sections, none at the end
    return text;
}

std::string reviewHtml(const ExerciseMonitor& monitor, std::string_view svg)
{
    const std::string title = escaped(monitor.exercise().title);
    std::string html = "<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title
                       + "</title>\n<style>\n" + std::string(kStyle) + "</style>\n</head>\n<body>\n<h1>" + title
                       + "</h1>\n";
    for (const ReviewSection& section : reviewSections(monitor))
        html += sectionHtml(section);
    if (!svg.empty())
        html += "<section>\n<h2>Wykres czasowy</h2>\n" + std::string(svg) + "\n</section>\n";
    return html + "</body>\n</html>\n";
}

}  // namespace sekvar
