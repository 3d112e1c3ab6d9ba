#include "ReadingHold.h"

#include "ExerciseRun.h"
#include "Instructor.h"

#include <QDialog>

namespace sekvar {

void ReadingHold::holdWhileOpen(QDialog& message)
{
    const ExerciseRun* run = m_instructor.exercise();
    if (!run || !run->holdsTimeToRead())
        return;
    if (m_open++ == 0) {
        m_wasRunning = m_instructor.clock().running();
        m_instructor.clock().freeze();
    }
    QObject::connect(
        &message, &QDialog::finished, &message, [this] { release(); }, Qt::SingleShotConnection);
}

void ReadingHold::release()
{
    if (m_open == 0 || --m_open > 0)
        return;
    ExerciseRun* run = m_instructor.exercise();
    if (m_wasRunning && run && run->mayTick())
        m_instructor.clock().run();
}

}  // namespace sekvar
