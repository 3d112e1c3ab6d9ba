#include "ClassCsv.h"

#include "cli/Quote.h"

#include <initializer_list>

namespace sekvar {

namespace {

std::string record(std::initializer_list<std::string> fields)
{
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty())
            line += ',';
        line += cli::csvField(field);
    }
    return line + "\r\n";
}

}  // namespace

std::string classCsv(const std::vector<GradedSession>& graded)
{
    std::string csv = record({"session", "trainee", "exercise", "started", "score", "threshold", "verdict", "ending",
                              "breaches", "hints", "wrong_answers"});
    for (const GradedSession& session : graded) {
        const SessionFigures figures = figuresOf(session.grading->monitor());
        csv += record({session.file, session.sitting.trainee, session.sitting.exerciseName, session.sitting.startedAt,
                       std::to_string(figures.score), std::to_string(figures.threshold),
                       figures.passed ? "passed" : "failed", figures.ending, std::to_string(figures.breaches),
                       std::to_string(figures.hints), std::to_string(figures.wrongAnswers)});
    }
    return csv;
}

}  // namespace sekvar
