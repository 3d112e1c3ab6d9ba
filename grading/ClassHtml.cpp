#include "ClassHtml.h"

#include "ClassRules.h"
#include "ClassTable.h"
#include "cli/OutputFile.h"
#include "cli/Quote.h"
#include "exercises/Review.h"
#include "exercises/ReviewPage.h"
#include "exercises/ReviewSections.h"

#include <filesystem>

namespace sekvar {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReviews = "reviews";

std::string link(const GradedSession& session, std::string_view text)
{
    return "<a href=\"" + htmlEscaped(cli::percentEncoded(reviewPageName(session), "/")) + "\">" + htmlEscaped(text)
           + "</a>";
}

// "1 podejście", "3 podejścia", "5 podejść", "22 podejścia".
std::string attemptsText(std::size_t n)
{
    const std::size_t tens = n % 100, ones = n % 10;
    const char* word = n == 1                                                 ? "podejście"
                       : (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) ? "podejścia"
                                                                              : "podejść";
    return std::to_string(n) + " " + word;
}

std::string headings(std::initializer_list<std::string_view> names)
{
    std::string html = "<thead><tr>";
    for (const std::string_view name : names)
        html += "<th scope=\"col\"><button type=\"button\">" + htmlEscaped(name) + "</button></th>";
    return html + "</tr></thead>\n";
}

std::string number(long long value)
{
    return "<td data-sort=\"" + std::to_string(value) + "\">" + std::to_string(value) + "</td>";
}

std::string verdictCell(bool passed)
{
    const Verdict verdict = passed ? Verdict::Passed : Verdict::Failed;
    return std::string("<td class=\"") + (passed ? "passed" : "failed") + "\">" + review::verdictText(verdict)
           + "</td>";
}

std::string classSection(const ClassGrades& grades)
{
    const ClassTable table = classTable(grades.graded);
    std::string html = "<h2>Uczniowie i ćwiczenia</h2>\n<table class=\"sortable\">\n"
                       "<caption>Najlepszy wynik ucznia w ćwiczeniu i liczba podejść</caption>\n<thead><tr>"
                       "<th scope=\"col\"><button type=\"button\">Uczeń</button></th>";
    for (const std::string& exercise : table.exercises)
        html += "<th scope=\"col\"><button type=\"button\">" + htmlEscaped(exercise) + "</button></th>";
    html += "</tr></thead>\n<tbody>\n";
    for (std::size_t row = 0; row < table.trainees.size(); ++row) {
        html += "<tr><th scope=\"row\">" + htmlEscaped(table.trainees[row]) + "</th>";
        for (const ClassCell& cell : table.cells[row]) {
            if (cell.sessions.empty()) {
                html += "<td data-sort=\"-1\">—</td>";
                continue;
            }
            const GradedSession& best = grades.graded[cell.best];
            const SessionFigures figures = figuresOf(best.grading->monitor());
            html += "<td data-sort=\"" + std::to_string(figures.score) + "\" class=\""
                    + (figures.passed ? "passed" : "failed") + "\">" + link(best, std::to_string(figures.score)) + " ("
                    + attemptsText(cell.sessions.size()) + ")</td>";
        }
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

std::string rulesSection(const ClassGrades& grades)
{
    std::string html =
        "<h2>Reguły automatu</h2>\n<table class=\"sortable\">\n"
        "<caption>Pytania o regułę i przebiegi, w których automat przełączał według niej</caption>\n"
        + headings({"Reguła", "Pytania: dobrze", "Pytania: zadane", "Przebiegi: zaliczone", "Przebiegi: wszystkie"})
        + "<tbody>\n";
    for (const RuleTally& tally : ruleTallies(grades.graded))
        html += "<tr>" + number(tally.rule) + number(tally.answered) + number(tally.asked) + number(tally.runsPassed)
                + number(tally.runs) + "</tr>\n";
    return html + "</tbody>\n</table>\n";
}

std::string sessionsSection(const ClassGrades& grades)
{
    std::string html = "<h2>Sesje</h2>\n<table class=\"sortable\">\n"
                       + headings({"Plik", "Uczeń", "Ćwiczenie", "Rozpoczęte", "Wynik", "Próg", "Werdykt",
                                   "Zakończenie", "Naruszenia", "Podpowiedzi", "Błędne odpowiedzi"})
                       + "<tbody>\n";
    for (const GradedSession& session : grades.graded) {
        const SessionFigures figures = figuresOf(session.grading->monitor());
        html += "<tr><td>" + link(session, session.file) + "</td><td>" + htmlEscaped(session.sitting.trainee)
                + "</td><td>" + htmlEscaped(session.sitting.exerciseName) + "</td><td>"
                + htmlEscaped(session.sitting.startedAt) + "</td>" + number(figures.score) + number(figures.threshold)
                + verdictCell(figures.passed) + "<td>" + htmlEscaped(figures.ending) + "</td>"
                + number(figures.breaches) + number(figures.hints) + number(figures.wrongAnswers) + "</tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

std::string ungradedSection(const ClassGrades& grades)
{
    if (grades.ungraded.empty())
        return {};
    std::string html = "<h2>Sesje nieocenione</h2>\n<ul class=\"ungraded\">\n";
    for (const UngradedSession& session : grades.ungraded)
        html += "<li><b>" + htmlEscaped(session.file) + "</b>: " + htmlEscaped(session.reason) + "</li>\n";
    return html + "</ul>\n";
}

// Sorts a table by the column whose heading's button is pressed, by each
// cell's data-sort number or else its text; a second press reverses. Written
// with no "<" or "&", so that the page stays well-formed XML.
constexpr std::string_view kSortScript = R"(<script>
function sortKey(cell) {
  var sort = cell.getAttribute("data-sort");
  return sort === null ? cell.textContent : Number(sort);
}
document.querySelectorAll("table.sortable").forEach(function (table) {
  var heads = table.querySelectorAll("thead th");
  heads.forEach(function (head, column) {
    head.querySelector("button").addEventListener("click", function () {
      var down = head.getAttribute("aria-sort") === "ascending";
      heads.forEach(function (other) { other.removeAttribute("aria-sort"); });
      head.setAttribute("aria-sort", down ? "descending" : "ascending");
      var body = table.tBodies[0];
      var rows = Array.prototype.slice.call(body.rows);
      rows.sort(function (a, b) {
        var x = sortKey(a.cells[column]), y = sortKey(b.cells[column]);
        var order = typeof x === "number" ? x - y : String(x).localeCompare(String(y), "pl");
        return down ? -order : order;
      });
      rows.forEach(function (row) { body.appendChild(row); });
    });
  });
});
</script>
)";

constexpr std::string_view kStyle = R"(<style>
body { font-family: "DejaVu Sans", sans-serif; margin: 1.5em; }
table { border-collapse: collapse; margin-bottom: 1.5em; }
th, td { border: 1px solid #999; padding: 0.2em 0.5em; text-align: left; }
th button { font: inherit; font-weight: bold; border: none; background: none; cursor: pointer; padding: 0; }
td.passed { background: #e3f4e3; }
td.failed { background: #f8e0e0; }
</style>
)";

}  // namespace

std::string reviewPageName(const GradedSession& session)
{
    const std::string_view stem = std::string_view(session.file).substr(0, session.file.size() - 4);
    return std::string(kReviews) + "/" + std::string(stem) + ".html";
}

std::string classIndexHtml(const ClassGrades& grades)
{
    std::string html = "<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                       "<title>Wyniki grupy</title>\n"
                       + std::string(kStyle) + "</head>\n<body>\n<h1>Wyniki grupy</h1>\n<p>Sesje ocenione: "
                       + std::to_string(grades.graded.size())
                       + ", nieocenione: " + std::to_string(grades.ungraded.size()) + ".</p>\n";
    html += classSection(grades) + rulesSection(grades) + sessionsSection(grades) + ungradedSection(grades);
    return html + std::string(kSortScript) + "</body>\n</html>\n";
}

std::optional<std::string> writeClassHtml(const std::string& folder, const ClassGrades& grades)
{
    for (const fs::path& made : {fs::path(folder), fs::path(folder) / kReviews}) {
        std::error_code error;
        fs::create_directory(made, error);
        if (error || !fs::is_directory(made, error))
            return "cannot make the folder " + cli::quotePath(made.string()) + ": "
                   + (error ? error.message() : std::string("something else has its name"));
    }
    for (const GradedSession& session : grades.graded) {
        const SessionGrading& grading = *session.grading;
        const std::string page =
            reviewHtmlPage(grading.monitor(), grading.recorder(), session.sitting, session.modelRun());
        if (auto error = cli::writeOutputFile((fs::path(folder) / reviewPageName(session)).string(), page))
            return error;
    }
    return cli::writeOutputFile((fs::path(folder) / "index.html").string(), classIndexHtml(grades));
}

}  // namespace sekvar
