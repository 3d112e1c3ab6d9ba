#include "Console.h"

#include <cstring>
#include <string>

#include <unistd.h>

namespace sekvar::cli {

Console::Console(const Program& program)
    : m_program(program)
{
    guardStandardDescriptors();
}

CheckedStream& Console::out()
{
    if (!m_out)
        m_out = std::make_unique<CheckedStream>(STDOUT_FILENO);
    return *m_out;
}

CheckedStream& Console::err()
{
    if (!m_err)
        m_err = std::make_unique<CheckedStream>(STDERR_FILENO);
    return *m_err;
}

std::optional<Arguments> Console::readCommandLine(int argc, const char* const argv[])
{
    ParseResult parsed = parseCommandLine(m_program, argc, argv);
    if (!parsed.exitStatus)
        return std::move(parsed.arguments);
    if (!parsed.output.empty())
        out() << parsed.output;
    if (!parsed.error.empty())
        err() << parsed.error;
    m_exitStatus = finish(*parsed.exitStatus);
    return std::nullopt;
}

int Console::finish(int status)
{
    const bool outWritten = !m_out || m_out->flushed();
    if (!outWritten)
        err() << m_program.name << ": cannot write standard output: " << std::strerror(m_out->error()) << '\n';
    const bool errWritten = !m_err || m_err->flushed();
    return errWritten && outWritten ? status : kFailed;
}

int Console::fail(std::string_view message, int status)
{
    if (m_out)
        m_out->flush();
    err() << m_program.name << ": " << message << '\n';
    return finish(status);
}

int Console::usageError(std::string_view message)
{
    if (m_out)
        m_out->flush();
    err() << m_program.name << ": " << message << '\n' << usageLine(m_program) << '\n';
    return finish(kBadUsage);
}

}  // namespace sekvar::cli
