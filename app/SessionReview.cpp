#include "SessionReview.h"

#include "cli/CommandLine.h"
#include "cli/InputFile.h"
#include "cli/Quote.h"
#include "exercises/SittingText.h"
#include "grading/ExerciseGrading.h"

#include <QDateTime>

namespace sekvar {

namespace {

// Who sat the session, when and with which program, as its heading tells
// (a session saved before it had one tells nothing): the trainee given
// here in place of the heading's, the exercise as graded, and for what the
// heading leaves out, the time of grading and this program.
Sitting sittingOf(Sitting heading, const std::string& exercise, const std::string& title, std::string trainee)
{
    if (!trainee.empty())
        heading.trainee = std::move(trainee);
    if (heading.startedAt.empty()) {
        heading.startedAt = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
        heading.utcOffset.clear();
    }
    if (heading.version.empty())
        heading.version = std::string(cli::programVersion());
    heading.exerciseName = exerciseNameOf(exercise);
    heading.exerciseTitle = title;
    return heading;
}

}  // namespace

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
    const std::string& session = std::get<std::string>(text);
    auto heading = readSessionHeading(session);
    if (const auto* refusal = heading.refusal())
        return cli::Refusal{refusal->line, refusal->message, sessionPath};
    auto graded = gradedSession(read, session);
    if (const auto* refusal = graded.refusal())
        return cli::Refusal{refusal->line, refusal->message, sessionPath};

    std::unique_ptr<SessionReview> review(new SessionReview);
    review->m_start = read.start;
    review->m_model = read.model;
    review->m_grading = *std::move(graded);
    review->m_sitting = sittingOf(*std::move(heading), exercise, read.exercise.title, std::move(trainee));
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
