#include "ExerciseStartBar.h"

#include "ExerciseRun.h"
#include "Instructor.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sekvar {

namespace {

constexpr int kLongestName = 80;
constexpr int kNameWidth = 40;  // characters

}  // namespace

ExerciseStartBar::ExerciseStartBar(Instructor& instructor, QWidget* parent)
    : QWidget(parent)
    , m_instructor(instructor)
{
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins({});
    auto* ready = new QLabel(tr("Czas stoi. Przeczytaj polecenie, a gdy będziesz gotów, naciśnij Rozpocznij (F5)."));
    ready->setWordWrap(true);
    m_begin = new QPushButton(tr("&Rozpocznij"));
    m_begin->setAccessibleDescription(ready->text());
    box->addWidget(ready, 1);
    box->addWidget(m_begin);
    connect(m_begin, &QPushButton::clicked, this, &ExerciseStartBar::begin);
    connect(&instructor, &Instructor::beginAsked, this, &ExerciseStartBar::begin);
    connect(&instructor, &Instructor::exerciseChanged, this, &ExerciseStartBar::follow);
    hide();
}

// Shown while an exercise waits, from its start until it begins.
void ExerciseStartBar::follow()
{
    const ExerciseRun* run = m_instructor.exercise();
    setVisible(run && run->waiting());
    if (run)
        connect(run, &ExerciseRun::begun, this, &QWidget::hide);
}

void ExerciseStartBar::begin()
{
    const ExerciseRun* run = m_instructor.exercise();
    if (!run || !run->waiting())
        return;
    m_instructor.openStation();  // F5 from the device window: the dialog opens over the exercise's dock
    const std::optional<QString> trainee = askTrainee();
    if (!trainee)
        return;
    m_trainee = *trainee;
    m_instructor.beginExercise(*trainee, QDateTime::currentDateTime());
}

std::optional<QString> ExerciseStartBar::askTrainee()
{
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("TraineeDialog"));
    dialog.setWindowTitle(tr("Rozpocznij ćwiczenie"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(tr("Imię i nazwisko ucznia (można pominąć):"));
    dialog.setTextValue(m_trainee);
    dialog.setOkButtonText(tr("Rozpocznij"));
    dialog.setCancelButtonText(tr("Anuluj"));
    if (auto* name = dialog.findChild<QLineEdit*>()) {
        name->setAccessibleName(tr("Uczeń"));
        name->setMaxLength(kLongestName);
        name->setMinimumWidth(name->fontMetrics().averageCharWidth() * kNameWidth);  // a whole name in view
        name->selectAll();                                                           // typing replaces the name offered
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().trimmed();
}

}  // namespace sekvar
