#pragma once

#include "ReplayStop.h"
#include "scenario/ScenarioScript.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>

namespace sekvar {

class Instructor;

// The replay the command line asks for (--play FILE), and what it asks for
// once that replay ends, however it ends: played to its end, stopped before
// it (ReplayStop: the instructor went on from a tick shown back, loaded a
// state, started an exercise or opened another scenario), or refused at a
// click it could not play. Then, and only for the first end, the files asked
// for are written with the run as it stands, each reason for a status other
// than 0 is said in one line, and ended() gives the status the program ends
// with under --quit:
// - 0: the whole scenario was played and every file written;
// - 1: a file could not be written, or the replay was stopped before its end;
// - 2: a click was refused, as sekvar-trace refuses its line.
// It does not end the program itself; whoever made it does, on ended().
class CommandLineReplay : public QObject {
    Q_OBJECT

public:
    // What is written when the replay ends.
    struct Outputs {
        std::optional<std::string> log;      // the log, as sekvar-trace --timeline prints it
        std::optional<std::string> session;  // the session, as "Zapisz sesję..." saves it
        // Writes the review, when one is asked for; returns why it could not.
        std::function<std::optional<std::string>()> review;
    };
    // Takes each line for standard error, without the program's name.
    using Say = std::function<void(const std::string&)>;

    // `path` is the scenario's file, as the lines said name it.
    CommandLineReplay(Instructor& instructor, std::string path, Outputs outputs, Say say, QObject* parent = nullptr);

    // Plays `script` from the start of the program, while no other replay plays.
    void play(ScenarioScript script);
    // The status the program ends with, once the replay has ended.
    std::optional<int> status() const { return m_status; }

    // Why the replay stopped, as its line says: "a state was loaded".
    static std::string stopText(ReplayStop by);

signals:
    // The replay ended and what was asked for is written.
    void ended(int status);

private:
    void end(int status, const std::optional<std::string>& why);
    // Writes the outputs; returns whether every one was written.
    bool write();

    Instructor& m_instructor;
    std::string m_path;
    Outputs m_outputs;
    Say m_say;
    long long m_ticks = 0;  // the scenario's
    std::optional<int> m_status;
};

}  // namespace sekvar
