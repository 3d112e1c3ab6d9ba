#include "ExerciseDock.h"

#include "ExerciseRun.h"
#include "ExerciseStartBar.h"
#include "Instructor.h"
#include "QuestionText.h"
#include "ReviewDocument.h"
#include "StationTexts.h"
#include "UnsavedWork.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace sekvar {

namespace {

QStringList answerChoices(const Prediction& p)
{
    QStringList choices;
    if (p.ask == Prediction::Ask::Breaker)
        choices = {QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3"), QStringLiteral("W4"),
                   QStringLiteral("W5")};
    else if (p.ask == Prediction::Ask::Rule)
        for (int rule = 1; rule <= 42; ++rule)
            choices << QString::number(rule);
    // Offered for every kind of question. For one in milliseconds it is the only item, and the
    // number is typed into the editable box.
    choices << QStringLiteral("brak");
    return choices;
}

}  // namespace

ExerciseDock::ExerciseDock(Instructor& instructor, QWidget* parent)
    : QDockWidget(tr("Ćwiczenie"), parent)
    , m_instructor(instructor)
    , m_hold(instructor)
{
    setObjectName(QStringLiteral("ExerciseDock"));
    setAccessibleName(windowTitle());  // read out as its title reads
    m_pages = new QStackedWidget;
    m_pages->addWidget(makeRunPage());
    m_pages->addWidget(makeReviewPage());
    setWidget(m_pages);
    connect(&instructor, &Instructor::exerciseChanged, this, &ExerciseDock::started);
    connect(qApp, &QApplication::focusChanged, this, &ExerciseDock::keepFocusOnTheAnswer);
    // Save, when asked before the review would be lost, saves it as PDF.
    instructor.unsaved().setReviewSaver([this](QWidget*) { return saveWithDialog(true); });
}

// While a question waits, the device takes no input: a click on it that
// takes the keyboard gives it back to the answer.
void ExerciseDock::keepFocusOnTheAnswer(QWidget*, QWidget* now)
{
    if (!now || !m_question->isVisible() || now->window() != m_instructor.device().window())
        return;
    window()->activateWindow();
    m_answer->setFocus(Qt::OtherFocusReason);
}

QWidget* ExerciseDock::makeRunPage()
{
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    m_title = new QLabel;
    m_title->setWordWrap(true);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_instruction = new QLabel;
    m_instruction->setWordWrap(true);
    m_instruction->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_waiting = new ExerciseStartBar(m_instructor);
    m_progress = new QLabel;
    m_progress->setAccessibleName(tr("Postęp ćwiczenia"));
    m_entries = new QListWidget;
    m_entries->setAccessibleName(tr("Przebieg ćwiczenia"));
    m_entries->setWordWrap(true);

    m_question = new QGroupBox(tr("Pytanie"));
    auto* questionBox = new QVBoxLayout(m_question);
    m_asked = new QLabel;
    m_asked->setWordWrap(true);
    auto* waiting = new QLabel(tr("Czas stoi, a przyciski i klawisze urządzenia nie działają, dopóki nie odpowiesz."));
    waiting->setWordWrap(true);
    m_answer = new QComboBox;
    m_answer->setEditable(true);
    m_answer->setAccessibleName(tr("Odpowiedź"));
    m_answer->lineEdit()->setAccessibleName(m_answer->accessibleName());  // where the answer is typed
    m_asked->setBuddy(m_answer);
    m_send = new QPushButton(tr("&Odpowiedz"));
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(m_answer, 1);
    answerRow->addWidget(m_send);
    questionBox->addWidget(m_asked);
    questionBox->addLayout(answerRow);
    questionBox->addWidget(waiting);
    m_question->hide();

    m_hint = new QPushButton;
    auto* giveUp = new QPushButton(tr("&Przerwij ćwiczenie"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_hint);
    buttons->addStretch();
    buttons->addWidget(giveUp);

    box->addWidget(m_title);
    box->addWidget(m_instruction);
    box->addWidget(m_waiting);
    box->addWidget(m_progress);
    box->addWidget(m_question);
    box->addWidget(m_entries, 1);
    box->addLayout(buttons);
    connect(m_send, &QPushButton::clicked, this, &ExerciseDock::answer);
    connect(m_answer->lineEdit(), &QLineEdit::returnPressed, this, &ExerciseDock::answer);
    connect(m_hint, &QPushButton::clicked, this, &ExerciseDock::hint);
    connect(giveUp, &QPushButton::clicked, this, &ExerciseDock::breakOff);
    return page;
}

QWidget* ExerciseDock::makeReviewPage()
{
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    m_review = new QTextBrowser;
    m_review->setAccessibleName(tr("Ocena ćwiczenia"));
    auto* pdf = new QPushButton(tr("Zapisz jako &PDF…"));
    auto* html = new QPushButton(tr("Zapisz jako &HTML…"));
    auto* close = new QPushButton(tr("&Zamknij ćwiczenie"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pdf);
    buttons->addWidget(html);
    buttons->addStretch();
    buttons->addWidget(close);
    box->addWidget(m_review, 1);
    box->addLayout(buttons);
    connect(pdf, &QPushButton::clicked, this, [this] { saveWithDialog(true); });
    connect(html, &QPushButton::clicked, this, [this] { saveWithDialog(false); });
    connect(close, &QPushButton::clicked, this, &ExerciseDock::closeReview);
    return page;
}

// A new exercise is shown from its start; a closed one leaves the dock hidden.
void ExerciseDock::started()
{
    ExerciseRun* run = m_instructor.exercise();
    if (!run) {
        hide();
        return;
    }
    const Exercise& exercise = run->monitor().exercise();
    m_title->setText(QString::fromStdString(exercise.title));
    m_instruction->setText(QString::fromStdString(exercise.instruction));
    m_entries->clear();
    m_shown = 0;
    m_question->hide();
    m_pages->setCurrentIndex(0);
    connect(run, &ExerciseRun::changed, this, &ExerciseDock::showProgress);
    connect(run, &ExerciseRun::breached, this, &ExerciseDock::showBreach);
    connect(run, &ExerciseRun::questionAsked, this, &ExerciseDock::ask);
    connect(run, &ExerciseRun::ended, this, &ExerciseDock::ended);
    showProgress();
    show();
    raise();
    m_waiting->beginButton()->setFocus(Qt::OtherFocusReason);
}

void ExerciseDock::showProgress()
{
    const ExerciseRun* run = m_instructor.exercise();
    if (!run)
        return;
    const ExerciseMonitor& monitor = run->monitor();
    const Exercise& exercise = monitor.exercise();
    m_progress->setText(
        tr("Czas %1 z %2 · punkty %3 z 100, próg %4")
            .arg(stationText::simulatedTime(monitor.ticks()), stationText::simulatedTime(exercise.timeLimit))
            .arg(monitor.score())
            .arg(exercise.passScore));
    const auto& entries = monitor.entries();
    for (; m_shown < entries.size(); ++m_shown) {
        const ExerciseEntry& entry = entries[m_shown];
        QString line =
            QStringLiteral("%1  %2").arg(stationText::simulatedTime(entry.tick), QString::fromStdString(entry.text));
        if (entry.points > 0)
            line += tr(" (−%1 pkt)").arg(entry.points);
        auto* item = new QListWidgetItem(line, m_entries);
        if (entry.mistake || entry.kind == ExerciseEntry::Kind::Breach)
            item->setForeground(Qt::darkRed);
        m_entries->scrollToItem(item);
    }
    const std::size_t taken = monitor.hintsTaken();
    const bool more = taken < exercise.hints.size();
    m_hint->setEnabled(more && !monitor.over() && !run->waiting());
    m_hint->setText(more ? tr("Po&dpowiedź (−%1 pkt)").arg(exercise.hints[taken].points) : tr("Brak podpowiedzi"));
}

// A breach is told at once, in a message over the station; in an act
// exercise it holds time, and the device, until it is read.
void ExerciseDock::showBreach(const QString& text)
{
    const ExerciseRun* run = m_instructor.exercise();
    if (!m_breach)
        m_breach = new QMessageBox(QMessageBox::Warning, tr("Naruszenie"), QString(), QMessageBox::Ok, this);
    m_breach->setText(text);
    if (!m_breach->isVisible() && run) {
        m_breach->setWindowModality(run->holdsTimeToRead() ? Qt::ApplicationModal : Qt::NonModal);
        m_hold.holdWhileOpen(*m_breach);
    }
    m_breach->show();
    m_breach->raise();
}

void ExerciseDock::ask()
{
    const ExerciseRun* run = m_instructor.exercise();
    // The signal is posted through the event loop, so by now the run or its question may be gone.
    const Prediction* question = run ? run->monitor().question() : nullptr;
    if (!question)
        return;
    m_asked->setText(questionText(*question));
    m_answer->clear();
    m_answer->addItems(answerChoices(*question));
    // Filling an empty combo box selects its first item. Without clearing that, pressing Return at
    // once would send the first choice as the trainee's answer.
    m_answer->setCurrentIndex(-1);
    m_answer->clearEditText();
    m_question->show();
    show();
    raise();
    // Time stopped to ask: the answer box takes the keyboard, from the device window too.
    window()->raise();
    window()->activateWindow();
    m_answer->setFocus(Qt::OtherFocusReason);
}

void ExerciseDock::answer()
{
    // An empty answer leaves the question open, and nothing is sent while the question is not on
    // screen.
    const QString text = m_answer->currentText().trimmed();
    if (text.isEmpty() || !m_question->isVisible())
        return;
    m_question->hide();
    if (!m_instructor.answerQuestion(text))
        return;
    showProgress();
}

void ExerciseDock::hint()
{
    ExerciseRun* run = m_instructor.exercise();
    if (!run)
        return;
    if (const auto text = run->takeHint()) {
        QMessageBox message(QMessageBox::Information, tr("Podpowiedź"), *text, QMessageBox::Ok, this);
        m_hold.holdWhileOpen(message);
        message.exec();
    }
    showProgress();
}

void ExerciseDock::ended()
{
    const ExerciseRun* run = m_instructor.exercise();
    if (!run)
        return;
    showProgress();
    m_question->hide();
    m_review->setHtml(reviewForScreen(*m_review->document(),
                                      {run->monitor(), m_instructor.recorder(), run->sitting(), run->model()}));
    m_pages->setCurrentIndex(1);
    show();
    raise();
    m_review->setFocus(Qt::OtherFocusReason);
}

void ExerciseDock::breakOff()
{
    const ExerciseRun* asked = m_instructor.exercise();
    if (!asked || asked->monitor().over() || !m_instructor.unsaved().mayGoOn(UnsavedWork::Step::BreakOff, window()))
        return;
    // Time ran while the question was open: the exercise may have ended meanwhile.
    if (ExerciseRun* run = m_instructor.exercise(); run && !run->monitor().over())
        run->breakOff();
}

void ExerciseDock::closeReview()
{
    if (m_instructor.unsaved().mayGoOn(UnsavedWork::Step::CloseExercise, window()))
        m_instructor.closeExercise();
}

std::optional<QString> ExerciseDock::save(const QString& path, ReviewFormat format) const
{
    const ExerciseRun* run = m_instructor.exercise();
    if (!run)
        return tr("Brak ćwiczenia.");
    if (const auto error = saveReview(path.toStdString(), format,
                                      {run->monitor(), m_instructor.recorder(), run->sitting(), run->model()}))
        return QString::fromStdString(*error);
    m_instructor.unsaved().reviewSaved();
    return std::nullopt;
}

std::optional<QString> ExerciseDock::saveHtml(const QString& path) const { return save(path, ReviewFormat::Html); }

std::optional<QString> ExerciseDock::savePdf(const QString& path) const { return save(path, ReviewFormat::Pdf); }

bool ExerciseDock::saveWithDialog(bool pdf)
{
    const ExerciseRun* run = m_instructor.exercise();
    if (!run)
        return false;
    UnsavedWork::Dialogs& dialogs = m_instructor.unsaved().dialogs();
    const QString path = dialogs.savePath(this, pdf ? tr("Zapisz ocenę jako PDF") : tr("Zapisz ocenę jako HTML"),
                                          run->fileName(pdf ? QStringLiteral(".pdf") : QStringLiteral(".html")),
                                          pdf ? tr("PDF (*.pdf)") : tr("Strona HTML (*.html *.htm)"));
    if (path.isEmpty())
        return false;
    if (const auto error = pdf ? savePdf(path) : saveHtml(path)) {
        dialogs.warn(this, tr("Zapisz ocenę"), tr("Ocena nie została zapisana.\n%1").arg(*error));
        return false;
    }
    return true;
}

}  // namespace sekvar
