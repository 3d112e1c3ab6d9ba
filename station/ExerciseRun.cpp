#include "ExerciseRun.h"

#include "cli/CommandLine.h"
#include "exercises/SittingText.h"
#include "session/SessionRecording.h"
#include "simulation/Simulation.h"

#include <QDateTime>
#include <QTimer>

#include <cstdlib>

namespace sekvar {

ExerciseRun::ExerciseRun(Simulation& simulation, SessionRecording& session, Exercise exercise, std::string name,
                         ExerciseFileId file, QObject* parent)
    : QObject(parent)
    , m_simulation(simulation)
    , m_session(session)
    , m_monitor(std::move(exercise), simulation.ticks(), simulation.state())
{
    m_sitting.exerciseName = std::move(name);
    m_sitting.exerciseTitle = m_monitor.exercise().title;
    m_sitting.exerciseFile = std::move(file);
    m_sitting.version = std::string(cli::programVersion());
    // The monitor first, so that this hears what it made of each event.
    m_monitorHeard = m_simulation.events().subscribe(m_monitor);
    m_heard = m_simulation.events().subscribe(*this);
    m_simulation.holdInputs(true);  // until the trainee begins
}

ExerciseRun::~ExerciseRun()
{
    if (m_asked || !m_begun)
        m_simulation.holdInputs(false);  // the device is the trainee's again
}

QString ExerciseRun::fileName(const QString& suffix) const
{
    const std::string stem = fileStem(m_sitting);
    return QString::fromStdString(stem.empty() ? std::string("cwiczenie") : stem) + suffix;
}

void ExerciseRun::begin(const QString& trainee, const QDateTime& at)
{
    if (m_begun)
        return;
    m_begun = true;
    m_sitting.trainee = trainee.trimmed().toStdString();
    m_sitting.startedAt = at.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    const int minutes = at.offsetFromUtc() / 60;
    m_sitting.utcOffset = QStringLiteral("%1%2:%3")
                              .arg(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                              .arg(std::abs(minutes) / 60, 2, 10, QLatin1Char('0'))
                              .arg(std::abs(minutes) % 60, 2, 10, QLatin1Char('0'))
                              .toStdString();
    m_simulation.holdInputs(false);
    followQuestion();  // one asked at the start is asked now
    emit begun();
    emit changed();
}

bool ExerciseRun::mayTick() { return m_begun && !m_monitor.over() && !m_monitor.question(); }

// A question opens after its tick and the faults due then: from that moment
// the device takes no input until the last question of the moment is answered.
void ExerciseRun::followQuestion()
{
    if (!m_begun)
        return;  // the device stays held, and a question waits, until the trainee begins
    const Prediction* open = m_monitor.question();
    if (open == m_asked)
        return;
    const bool wasAsking = m_asked != nullptr;
    m_asked = open;
    m_simulation.holdInputs(open != nullptr);
    if (open)
        QTimer::singleShot(0, this, &ExerciseRun::questionAsked);
    else if (wasAsking)
        QTimer::singleShot(0, this, &ExerciseRun::questionsAnswered);
}

std::optional<bool> ExerciseRun::answer(const QString& text)
{
    if (!m_asked)
        return std::nullopt;
    const std::string words = text.trimmed().toStdString();
    const std::optional<bool> right = m_monitor.answer(words);
    if (!right)
        return right;
    m_session.answer(words);
    heard();  // the next question of the same moment is asked at once
    return right;
}

std::optional<QString> ExerciseRun::takeHint()
{
    if (!m_begun)
        return std::nullopt;
    const std::optional<std::string> hint = m_monitor.takeHint();
    if (!hint)
        return std::nullopt;
    m_session.hint();
    heard();
    return QString::fromStdString(*hint);
}

void ExerciseRun::breakOff()
{
    m_monitor.breakOff();
    heard();
}

// Signals are sent from the event loop, not from within the window's event
// stream: whoever hears them may stop time or open windows.
void ExerciseRun::heard()
{
    followQuestion();
    const auto& entries = m_monitor.entries();
    for (; m_told < entries.size(); ++m_told) {
        if (entries[m_told].kind == ExerciseEntry::Kind::Breach) {
            const QString text = QString::fromStdString(entries[m_told].text);
            QTimer::singleShot(0, this, [this, text] { emit breached(text); });
        }
    }
    if (m_endTold)
        return;
    QTimer::singleShot(0, this, &ExerciseRun::changed);
    if (m_monitor.over()) {
        // Still a listener, for the stream may not lose one while it tells them.
        m_endTold = true;
        QTimer::singleShot(0, this, &ExerciseRun::ended);
    }
}

}  // namespace sekvar
