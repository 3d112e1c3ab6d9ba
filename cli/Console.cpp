/*
 * Ties parsing, output and exit status together for a command-line program. Each way of ending the
 * run goes through finish(), so a failed write on either stream turns the intended status into
 * kFailed, even after --help.
 */
#include "Console.h"

#include <cstring>
#include <string>

#include <unistd.h>

namespace sekvar::cli {

namespace {

// Runs before the streams are made, so that they are made on safe descriptors.
int guarded(int fd)
{
    guardStandardDescriptors();
    return fd;
}

}  // namespace

// Members are built in declaration order, so guarding within m_out's initializer also covers
// m_err.
Console::Console(const Program& program)
    : m_program(program)
    , m_out(guarded(STDOUT_FILENO))
    , m_err(STDERR_FILENO)
{}

std::optional<Arguments> Console::readCommandLine(int argc, const char* const argv[])
{
    ParseResult parsed = parseCommandLine(m_program, argc, argv);
    if (!parsed.exitStatus)
        return std::move(parsed.arguments);
    m_out << parsed.output;
    m_err << parsed.error;
    m_exitStatus = finish(*parsed.exitStatus);
    return std::nullopt;
}

int Console::finish(int status)
{
    if (!m_out.flushed())
        m_err << m_program.name << ": cannot write standard output: " << std::strerror(m_out.error()) << '\n';
    return m_err.flushed() && m_out.error() == 0 ? status : kFailed;
}

int Console::fail(std::string_view message, int status)
{
    // Flushed first so that earlier output comes before the message when both streams share a
    // terminal.
    m_out.flush();
    m_err << m_program.name << ": " << message << '\n';
    return finish(status);
}

int Console::usageError(std::string_view message)
{
    m_out.flush();
    m_err << m_program.name << ": " << message << '\n' << usageLine(m_program) << '\n';
    return finish(kBadUsage);
}

}  // namespace sekvar::cli
