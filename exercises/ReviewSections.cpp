#include "ReviewSections.h"

#include "diagram/TimeInWords.h"

#include <algorithm>

namespace sekvar::review {

namespace {

using Kind = ExerciseEntry::Kind;

std::string pointsText(int points) { return "−" + std::to_string(points) + " pkt"; }

std::vector<const ExerciseEntry*> entriesOf(const ExerciseMonitor& monitor, std::initializer_list<Kind> kinds)
{
    std::vector<const ExerciseEntry*> found;
    for (const ExerciseEntry& entry : monitor.entries()) {
        if (std::find(kinds.begin(), kinds.end(), entry.kind) != kinds.end())
            found.push_back(&entry);
    }
    return found;
}

// The moment of an entry, as its first cells.
Row momentRow(const ExerciseEntry& entry, std::string text)
{
    return {{timeText(entry.tick), tickText(entry.tick), std::move(text)}, entry.mistake, entry.why};
}

Section instructionSection(const ExerciseMonitor& monitor)
{
    Section section{"Polecenie", {}};
    std::string_view rest = monitor.exercise().instruction;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        section.rows.push_back({{std::string(rest.substr(0, end))}});
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return section;
}

Section resultSection(const ExerciseMonitor& monitor)
{
    const std::string result = verdictText(monitor.verdict()) + ", " + std::to_string(monitor.score())
                               + " z 100 punktów (próg " + std::to_string(monitor.exercise().passScore) + ")";
    return {"Wynik", {{{result}}}, true};
}

// 100 to start with, each cost with its reason and moment, and the sum.
Section scoreSection(const ExerciseMonitor& monitor)
{
    Section section{"Punkty", {{{"100", "na początek"}}}};
    for (const ExerciseEntry& entry : monitor.entries()) {
        if (entry.points == 0)
            continue;
        const char* why = entry.kind == Kind::Breach ? "naruszenie: " : entry.kind == Kind::Hint ? "podpowiedź: " : "";
        section.rows.push_back(
            {{"−" + std::to_string(entry.points), why + entry.text, timeText(entry.tick), tickText(entry.tick)}});
    }
    std::string total = "= " + std::to_string(monitor.score());
    section.rows.push_back({{total, monitor.score() == 0 ? "wynik nie spada poniżej 0" : "wynik"}});
    return section;
}

// Entries of this kind, each with its moment and cost.
Section listSection(const ExerciseMonitor& monitor, std::string heading, Kind kind)
{
    Section section{std::move(heading), {}};
    for (const ExerciseEntry* entry : entriesOf(monitor, {kind})) {
        Row row = momentRow(*entry, entry->text);
        if (entry->points > 0)
            row.cells.push_back(pointsText(entry->points));
        section.rows.push_back(std::move(row));
    }
    return section;
}

// The trainee's clicks, the faults and what the automat switched, in order.
Section timeLineSection(const ExerciseMonitor& monitor)
{
    Section section{"Przebieg", {}};
    for (const ExerciseEntry* entry : entriesOf(monitor, {Kind::Action, Kind::Fault, Kind::Switching})) {
        const std::string text = entry->kind == Kind::Fault ? "zakłócenie: " + entry->text : entry->text;
        section.rows.push_back(momentRow(*entry, text));
    }
    return section;
}

Section endingSection(const ExerciseMonitor& monitor)
{
    const auto endings = entriesOf(monitor, {Kind::Goal, Kind::End});
    if (endings.empty())
        return {"Zakończenie",
                {{{"ćwiczenie trwa, " + timeText(monitor.ticks()) + ", " + tickText(monitor.ticks())}}},
                true};
    const ExerciseEntry& last = *endings.back();
    return {"Zakończenie", {{{last.text + ": " + timeText(last.tick) + ", " + tickText(last.tick)}}}, true};
}

}  // namespace

std::string timeText(long long tick) { return diagram::durationInWords(tick); }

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

std::string tickText(long long tick) { return "takt " + std::to_string(tick); }

Section sittingSection(const Sitting& sitting)
{
    Section section{"Ocena ćwiczenia", {}};
    section.fields = true;
    const auto field = [&](std::string name, std::string value) {
        if (!value.empty())
            section.rows.push_back({{std::move(name), std::move(value)}});
    };
    field("Uczeń", sitting.trainee);
    field("Data", sitting.startedAt);
    std::string exercise = sitting.exerciseName;
    if (!sitting.exerciseTitle.empty())
        exercise += (exercise.empty() ? "" : " — ") + sitting.exerciseTitle;
    field("Ćwiczenie", exercise);
    field("Program", sitting.version.empty() ? std::string() : "sekvar-simulator " + sitting.version);
    return section;
}

std::vector<Section> reviewSections(const ExerciseMonitor& monitor)
{
    return {
        instructionSection(monitor),
        resultSection(monitor),
        scoreSection(monitor),
        listSection(monitor, "Naruszenia", Kind::Breach),
        listSection(monitor, "Podpowiedzi", Kind::Hint),
        listSection(monitor, "Odpowiedzi", Kind::Answer),
        timeLineSection(monitor),
        endingSection(monitor),
    };
}

}  // namespace sekvar::review
