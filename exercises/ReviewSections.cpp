#include "ReviewSections.h"

#include "diagram/TimeInWords.h"

#include <algorithm>
#include <map>
#include <set>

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

// What a run did at each tick: the automat's switchings (the automat
// understood, to keep the rows short), the faults, then the clicks.
std::map<long long, std::vector<std::string>> doneBy(const ComparedRun& run,
                                                     const std::vector<const ExerciseEntry*>& faults)
{
    std::map<long long, std::vector<std::string>> done;
    for (const RuleSwitching& s : run.run.switchings)
        done[s.tick].push_back(switchingWords(s));
    for (const ExerciseEntry* fault : faults)
        done[fault->tick].push_back("zakłócenie: " + fault->text);
    for (const ExerciseEntry& action : run.actions)
        done[action.tick].push_back(action.text);
    return done;
}

// The two lists of one tick lined up: the longest run of what both did, in
// order, each on one row; between two of those what only one did, the
// trainee's and the model's paired in order, "—" where one has nothing.
std::vector<std::pair<std::string, std::string>> linedUp(const std::vector<std::string>& a,
                                                         const std::vector<std::string>& b)
{
    // common[i][j]: the longest common run of a[i..] and b[j..].
    std::vector<std::vector<std::size_t>> common(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
    std::vector<std::pair<std::string, std::string>> rows;
    std::vector<std::string> onlyA, onlyB;
    const auto flush = [&] {
        for (std::size_t k = 0; k < std::max(onlyA.size(), onlyB.size()); ++k)
            rows.push_back({k < onlyA.size() ? onlyA[k] : "—", k < onlyB.size() ? onlyB[k] : "—"});
        onlyA.clear();
        onlyB.clear();
    };
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            flush();
            rows.push_back({a[i++], b[j++]});
        } else if (j == b.size() || (i < a.size() && common[i + 1][j] >= common[i][j + 1])) {
            onlyA.push_back(a[i++]);
        } else {
            onlyB.push_back(b[j++]);
        }
    }
    flush();
    return rows;
}

// The model's run beside the trainee's, tick by tick (linedUp()); a row whose two sides differ marked.
Section sideBySideSection(const ExerciseMonitor& monitor, const RunComparison& comparison)
{
    Section section{"Przebieg ucznia i rozwiązanie wzorcowe", {}};
    section.columns = {"czas", "takt", "uczeń", "wzorzec"};
    section.mark = "← różnica";
    const auto faults = entriesOf(monitor, {Kind::Fault});
    auto trainee = doneBy(comparison.trainee, faults), model = doneBy(comparison.model, faults);
    std::set<long long> ticks;
    for (const auto* done : {&trainee, &model}) {
        for (const auto& entry : *done)
            ticks.insert(entry.first);
    }
    for (long long tick : ticks) {
        for (auto& [ours, theirs] : linedUp(trainee[tick], model[tick])) {
            const bool differ = ours != theirs;
            section.rows.push_back({{timeText(tick), tickText(tick), std::move(ours), std::move(theirs)}, differ});
        }
    }
    return section;
}

std::string joinedBy(const std::vector<std::string>& texts, std::string_view between)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : std::string(between)) + text;
    return joined;
}

// The first tick the switchboards differ, what differs, and why (told as a wrong answer's reason is).
Section partingSection(const RunComparison& comparison)
{
    if (!comparison.parting)
        return {
            "Pierwsza rozbieżność",
            {{{"brak: stan rozdzielnicy zgodny ze wzorcowym do końca, " + tickText(comparison.trainee.run.lastTick)}}},
            true};
    const RunParting& p = *comparison.parting;
    return {"Pierwsza rozbieżność",
            {{{timeText(p.tick), tickText(p.tick), joinedBy(p.differences, "; ")}, false, joinedBy(p.causes, "; ")}}};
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

std::vector<Section> reviewSections(const ExerciseMonitor& monitor, const RunComparison* comparison)
{
    std::vector<Section> sections = {
        instructionSection(monitor),
        resultSection(monitor),
        scoreSection(monitor),
        listSection(monitor, "Naruszenia", Kind::Breach),
        listSection(monitor, "Podpowiedzi", Kind::Hint),
        listSection(monitor, "Odpowiedzi", Kind::Answer),
        timeLineSection(monitor),
        endingSection(monitor),
    };
    if (comparison) {
        sections.push_back(sideBySideSection(monitor, *comparison));
        sections.push_back(partingSection(*comparison));
    }
    return sections;
}

}  // namespace sekvar::review
