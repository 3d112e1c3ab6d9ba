#pragma once

class QDialog;

namespace sekvar {

class Instructor;

// Holds time while a message of an act exercise waits to be read
// (ExerciseRun::holdsTimeToRead()): the clock freezes as the first such
// message opens and runs again as the last one closes, if it ran before and
// the exercise may go on. A message of any other exercise, or outside one,
// holds nothing. Frozen time adds no tick, so the session is the same as if
// the message had been read at once.
class ReadingHold {
public:
    explicit ReadingHold(Instructor& instructor)
        : m_instructor(instructor)
    {}

    // `message`, about to open, holds time until it is finished, if it is to.
    void holdWhileOpen(QDialog& message);

private:
    void release();

    Instructor& m_instructor;
    int m_open = 0;  // messages open that hold time
    bool m_wasRunning = false;
};

}  // namespace sekvar
