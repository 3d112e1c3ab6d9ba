#include "UnsavedWork.h"

#include "ExerciseRun.h"
#include "Instructor.h"
#include "StationTexts.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>

namespace sekvar {

namespace {

// A step's name, for the question's title, and what it does to the work
// unsaved, told below the question.
struct StepTexts {
    QString title;
    QString consequence;
};

StepTexts stepTexts(UnsavedWork::Step step)
{
    using Step = UnsavedWork::Step;
    switch (step) {
    case Step::Quit:
        return {UnsavedWork::tr("Zamknij symulator"),
                UnsavedWork::tr("Zamknięcie symulatora porzuci niezapisaną pracę.")};
    case Step::ContinueFromHere:
        return {UnsavedWork::tr("Kontynuuj stąd"),
                UnsavedWork::tr("Kontynuacja stąd zapomni przebieg sesji po pokazanym takcie. "
                                "Zapisanie zachowa całą sesję.")};
    case Step::BreakOff:
        return {UnsavedWork::tr("Przerwij ćwiczenie"),
                UnsavedWork::tr("Ćwiczenia nie da się potem wznowić. Ocena pokaże jego przebieg do tej chwili.")};
    case Step::StartExercise:
        return {UnsavedWork::tr("Rozpocznij ćwiczenie"),
                UnsavedWork::tr("Ćwiczenie zaczyna nową sesję: niezapisana praca przepadnie.")};
    case Step::CloseExercise:
        return {UnsavedWork::tr("Zamknij ćwiczenie"), UnsavedWork::tr("Zamknięcie ćwiczenia porzuci jego ocenę.")};
    case Step::LoadState:
        return {UnsavedWork::tr("Wczytaj stan"),
                UnsavedWork::tr("Wczytany stan zaczyna nową sesję: niezapisana praca przepadnie.")};
    }
    return {};
}

}  // namespace

UnsavedWork::Answer UnsavedWork::Dialogs::ask(QWidget* parent, const Question& question)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    const StepTexts texts = stepTexts(question.step);
    box.setWindowTitle(texts.title);
    box.setInformativeText(texts.consequence);
    if (question.step == Step::BreakOff) {
        box.setText(tr("Przerwać ćwiczenie?"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Yes ? Answer::Discard : Answer::Cancel;
    }
    box.setText(question.session && question.review ? tr("Sesja i ocena ćwiczenia nie zostały zapisane.")
                : question.session                  ? tr("Sesja nie została zapisana.")
                                                    : tr("Ocena ćwiczenia nie została zapisana."));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    default:
        return Answer::Cancel;
    }
}

QString UnsavedWork::Dialogs::savePath(QWidget* parent, const QString& title, const QString& name,
                                       const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, name, filter);
}

void UnsavedWork::Dialogs::warn(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text);
}

UnsavedWork::UnsavedWork(Instructor& instructor)
    : QObject(&instructor)
    , m_instructor(instructor)
    , m_dialogs(std::make_unique<Dialogs>())
{
    // A session started afresh holds nothing saved; one cut back holds at most what it kept.
    connect(&instructor, &Instructor::stateLoaded, this, [this] { m_savedInputs = 0; });
    connect(&instructor, &Instructor::rewound, this, [this] { m_savedInputs = std::min(m_savedInputs, inputs()); });
    connect(&instructor, &Instructor::exerciseChanged, this, [this] { m_reviewSaved = false; });
    instructor.device().installEventFilter(this);
}

UnsavedWork::~UnsavedWork() = default;

std::size_t UnsavedWork::inputs(long long after) const
{
    const SessionRecording& session = m_instructor.session();
    const auto clicks = std::count_if(session.clicks().begin(), session.clicks().end(),
                                      [after](const SessionRecording::Click& click) { return click.tick > after; });
    const auto others =
        std::count_if(session.exerciseInputs().begin(), session.exerciseInputs().end(),
                      [after](const SessionRecording::ExerciseInput& input) { return input.tick > after; });
    return static_cast<std::size_t>(clicks + others);
}

bool UnsavedWork::sessionUnsaved() const { return inputs() > m_savedInputs; }

bool UnsavedWork::reviewUnsaved() const
{
    const ExerciseRun* run = m_instructor.exercise();
    return run && run->monitor().over() && !m_reviewSaved;
}

bool UnsavedWork::mayGoOn(Step step, QWidget* parent)
{
    Question question{step};
    switch (step) {
    case Step::Quit:
    case Step::StartExercise:
    case Step::LoadState:
        question.session = sessionUnsaved();
        question.review = reviewUnsaved();
        break;
    case Step::ContinueFromHere:
        // Only what comes after the tick shown is forgotten.
        question.session = sessionUnsaved() && m_instructor.rewoundTo() && inputs(*m_instructor.rewoundTo()) > 0;
        break;
    case Step::CloseExercise:
        question.review = reviewUnsaved();
        break;
    case Step::BreakOff:
        break;
    }
    if (step != Step::BreakOff && !question.session && !question.review)
        return true;
    switch (m_dialogs->ask(parent, question)) {
    case Answer::Cancel:
        return false;
    case Answer::Discard:
        return true;
    case Answer::Save:
        if (question.session && !saveSession(parent))
            return false;
        return !question.review || (m_saveReview && m_saveReview(parent));
    }
    return false;
}

bool UnsavedWork::saveSession(QWidget* parent)
{
    const ExerciseRun* run = m_instructor.exercise();
    const QString path =
        m_dialogs->savePath(parent, tr("Zapisz sesję"), run ? run->fileName(QStringLiteral(".txt")) : tr("sesja.txt"),
                            stationText::scenarioFilter());
    if (path.isEmpty())
        return false;
    if (const auto error = m_instructor.saveSession(path.toStdString())) {
        m_dialogs->warn(parent, tr("Zapisz sesję"),
                        tr("Sesja nie została zapisana.\n%1").arg(QString::fromStdString(*error)));
        return false;
    }
    m_savedInputs = inputs();
    return true;
}

// Closing the device window ends the program: the close waits for the answer.
bool UnsavedWork::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && watched == &m_instructor.device()
        && !mayGoOn(Step::Quit, &m_instructor.device())) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace sekvar
