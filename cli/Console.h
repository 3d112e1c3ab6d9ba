#pragma once

#include "CommandLine.h"
#include "Streams.h"

#include <memory>
#include <optional>
#include <string_view>

namespace sekvar::cli {

// A command-line program's dealings with its user: the standard streams,
// checked; the command line; and how the run ends, with an honest status.
// Build it first thing in main: it guards the standard descriptors before
// anything else can open a file. Each stream is made when first written to,
// so a program that never writes to it (the simulator's window) pays
// neither its buffer nor the streams' locale.
class Console {
public:
    explicit Console(const Program& program);

    // Reads the command line. When the program is to end at once (it printed
    // the help or the version, or refused an option), returns nothing, and
    // exitStatus() is the status to end with.
    std::optional<Arguments> readCommandLine(int argc, const char* const argv[]);
    int exitStatus() const { return m_exitStatus; }

    CheckedStream& out();
    CheckedStream& err();

    // Ends the run: writes standard output out, and says on standard error
    // why it could not if it could not. Returns `status`, or kFailed if either
    // stream failed.
    int finish(int status);
    // "PROGRAM: MESSAGE" on standard error after what standard output holds, then finish(status).
    int fail(std::string_view message, int status);
    // The message and the usage line, then finish(kBadUsage).
    int usageError(std::string_view message);

private:
    const Program& m_program;
    std::unique_ptr<CheckedStream> m_out;
    std::unique_ptr<CheckedStream> m_err;
    int m_exitStatus = 0;
};

}  // namespace sekvar::cli
