#include "SessionReview.h"

#include "cli/CommandLine.h"
#include "cli/InputFile.h"
#include "cli/Quote.h"
#include "grading/ExerciseGrading.h"

#include <QDateTime>

namespace sekvar {

cli::Result<std::unique_ptr<SessionReview>> SessionReview::grade(const std::string& exercise,
                                                                 const std::string& sessionPath, std::string trainee)
{
    const auto toGrade = exerciseToGrade(exercise);
    if (const auto* refusal = toGrade.refusal())
        return *refusal;
    const ExerciseToGrade& read = *toGrade;
    auto text = cli::readRegularFile(sessionPath, cli::kLargestScenario);
    if (const auto* refusal = std::get_if<cli::FileRefusal>(&text)) {
        if (refusal->kind == cli::FileRefusal::Kind::TooLarge)
            return cli::Refusal{.message = cli::scenarioTooLongText("session"), .file = sessionPath};
        return cli::Refusal::unreadable(sessionPath, refusal->reason);
    }
    auto graded = gradedSession(read, std::get<std::string>(text));
    if (const auto* refusal = graded.refusal())
        return cli::Refusal{refusal->line, refusal->message, sessionPath};

    std::unique_ptr<SessionReview> review(new SessionReview);
    review->m_start = read.start;
    review->m_model = read.model;
    review->m_grading = *std::move(graded);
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
