#pragma once

#include "exercises/Sitting.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

class QTextDocument;

namespace sekvar {

class DiagramRecorder;
class ExerciseMonitor;
struct ComparedRun;

// An exercise's review as the documents it is kept in: the review's text
// (exercises/Review.h) with the timing diagram of the run from the
// exercise's start, cut by time into parts as wide as the page
// (diagram/ReviewDiagram.h). `recorder` kept the run the monitor judged.
// `model`, when the exercise has a model solution, is its run: the review
// then shows it beside the trainee's (exercises/RunComparison.h).
struct ReviewSources {
    const ExerciseMonitor& monitor;
    const DiagramRecorder& recorder;
    const Sitting& sitting;
    const ComparedRun* model = nullptr;
};

// A PDF on A4: the text at 10 pt and more, laid out over as many pages as
// it takes with no line cut, then the diagram's parts a page each, scaled to
// the page with no text of it under 9 pt; every page numbered "strona 2 z 5".
QByteArray reviewPdf(const ReviewSources& review);

// A whole HTML page, the diagram's parts in it as SVG (exercises/ReviewPage.h).
std::string reviewHtmlPage(const ReviewSources& review);

// The review for a rich text view, whose document is `document`: the same
// text, the diagram's parts as pictures added to the document's resources.
QString reviewForScreen(QTextDocument& document, const ReviewSources& review);

// Whether `path` names a PDF (".pdf") or an HTML page (".html", ".htm"), in any case; nothing for any other.
enum class ReviewFormat { Pdf, Html };
std::optional<ReviewFormat> reviewFormatOf(const std::string& path);

// Saves the review as `format`, whole or not at all (cli::writeOutputFile);
// returns why it failed, or nothing.
std::optional<std::string> saveReview(const std::string& path, ReviewFormat format, const ReviewSources& review);

}  // namespace sekvar
