#include "Streams.h"

#include "InputFile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace sekvar::cli {

void guardStandardDescriptors()
{
    // open() takes the lowest free descriptor, which is the closed one here.
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    }
}

namespace {

[[noreturn]] void endByBrokenPipe()
{
    // Restores the default action in case SIGPIPE was ignored. If the signal is blocked, raise()
    // returns and _Exit() gives the status a shell would report, 128 plus the signal number.
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
    std::_Exit(128 + SIGPIPE);
}

}  // namespace

CheckedStream::CheckedStream(int fd)
    : std::ostream(nullptr)
    , m_buffer(fd)
{
    // The base class is built before m_buffer, so the buffer can be attached only here; rdbuf()
    // also clears the bad state left by the null buffer.
    rdbuf(&m_buffer);
}

CheckedStream::Buffer::Buffer(int fd)
    : fd(fd)
{
    setp(bytes.data(), bytes.data() + bytes.size());
}

CheckedStream::~CheckedStream() { m_buffer.drain(); }

bool CheckedStream::flushed()
{
    flush();
    return m_buffer.error == 0;
}

bool CheckedStream::Buffer::drain()
{
    const char* at = pbase();
    while (error == 0 && at < pptr()) {
        // A write may take only part of the bytes, so the loop goes on from where it stopped.
        const ssize_t n = ::write(fd, at, static_cast<std::size_t>(pptr() - at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EPIPE)
            endByBrokenPipe();
        if (n <= 0)
            error = n < 0 ? errno : EIO;
        else
            at += n;
    }
    // After a failure the rest is dropped: the program is about to say so and end.
    setp(bytes.data(), bytes.data() + bytes.size());
    return error == 0;
}

CheckedStream::Buffer::int_type CheckedStream::Buffer::overflow(int_type c)
{
    if (!drain())
        return traits_type::eof();
    // The drained buffer has room, so sputc() stores the character without coming back here.
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int CheckedStream::Buffer::sync() { return drain() ? 0 : -1; }

LineReader::LineReader(int fd)
    : m_fd(fd)
{}

bool LineReader::fill()
{
    if (m_begin > 0) {
        std::memmove(m_bytes.data(), m_bytes.data() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    for (;;) {
        const ssize_t n = ::read(m_fd, m_bytes.data() + m_end, m_bytes.size() - m_end);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            m_error = errno;
        if (n <= 0)
            return false;
        m_end += static_cast<std::size_t>(n);
        m_read += static_cast<std::size_t>(n);
        if (m_read > kLargestScenario) {
            m_over = Over::Input;
            return false;
        }
        return true;
    }
}

bool LineReader::next(std::string& line)
{
    line.clear();
    if (m_ended)
        return false;
    for (;;) {
        const char* begin = m_bytes.data() + m_begin;
        const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', m_end - m_begin));
        const std::size_t length = newline ? static_cast<std::size_t>(newline - begin) : m_end - m_begin;
        if (line.size() + length > kLongestLine) {
            m_over = Over::Line;
            m_ended = true;
            return false;
        }
        // A line split by the end of the buffer is gathered piece by piece.
        line.append(begin, length);
        if (newline) {
            m_begin += length + 1;
            ++m_lines;
            return true;
        }
        m_begin = m_end = 0;
        if (!fill()) {
            m_ended = true;
            if (m_error != 0 || m_over != Over::Nothing || line.empty())
                return false;
            ++m_lines;
            return true;
        }
    }
}

std::optional<std::string> LineReader::overLimit(std::string_view what) const
{
    switch (m_over) {
    case Over::Nothing:
        break;
    case Over::Line:
        return "line " + std::to_string(m_lines + 1) + ": " + lineTooLongText();
    case Over::Input:
        return scenarioTooLongText(what);
    }
    return std::nullopt;
}

PrivateRuntimeFolder::PrivateRuntimeFolder()
{
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if (given && *given)
        return;
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/sekvar-runtime-XXXXXX";
    // mkdtemp makes the folder readable by its owner only, as the platform requires.
    if (!::mkdtemp(path.data()))
        return;
    m_path = path;
    ::setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
}

void PrivateRuntimeFolder::remove()
{
    // Makes a second call harmless, as the destructor calls this too.
    if (!m_path)
        return;
    ::rmdir(m_path->c_str());
    m_path.reset();
}

}  // namespace sekvar::cli
