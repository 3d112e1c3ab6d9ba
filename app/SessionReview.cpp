#include "SessionReview.h"

#include "cli/CommandLine.h"
#include "cli/InputFile.h"
#include "cli/Quote.h"
#include "tools/trace/ExerciseGrading.h"

#include <QDateTime>

namespace sekvar {

std::variant<std::unique_ptr<SessionReview>, std::string>
SessionReview::grade(const std::string& exercise, const std::string& sessionPath, std::string trainee)
{
    auto toGrade = exerciseToGrade(exercise);
    if (auto* error = std::get_if<std::string>(&toGrade))
        return std::move(*error);
    const ExerciseToGrade& read = std::get<ExerciseToGrade>(toGrade);
    auto text = cli::readRegularFile(sessionPath, cli::kLargestScenario);
    if (const auto* refusal = std::get_if<cli::FileRefusal>(&text)) {
        if (refusal->kind == cli::FileRefusal::Kind::TooLarge)
            return cli::quotePath(sessionPath) + ": " + cli::scenarioTooLongText("session");
        return "cannot read " + cli::quotePath(sessionPath) + ": " + refusal->reason;
    }
    auto graded = gradedSession(read, std::get<std::string>(text));
    if (auto* error = std::get_if<std::string>(&graded))
        return cli::quotePath(sessionPath) + ": " + *error;

    std::unique_ptr<SessionReview> review(new SessionReview);
    review->m_start = read.start;
    review->m_model = read.model;
    review->m_grading = std::get<std::unique_ptr<SessionGrading>>(std::move(graded));
    review->m_sitting = Sitting{std::move(trainee),
                                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString(),
                                exerciseNameOf(exercise), read.exercise.title, std::string(cli::programVersion())};
    return review;
}

SessionReview::~SessionReview() = default;

const std::string& SessionReview::title() const { return m_sitting.exerciseTitle; }

std::optional<std::string> SessionReview::save(const std::string& path, ReviewFormat format) const
{
    return saveReview(path, format,
                      {m_grading->monitor(), m_grading->recorder(), m_sitting, m_model ? &*m_model : nullptr});
}

}  // namespace sekvar
