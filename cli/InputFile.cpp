#include "InputFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sekvar::cli {

std::string lineTooLongText() { return "a line is longer than " + std::to_string(kLongestLine) + " bytes"; }

std::string scenarioTooLongText(std::string_view what)
{
    return "the " + std::string(what) + " is longer than " + std::to_string(kLargestScenario >> 20) + " MiB";
}

InputFile::InputFile(int fd, std::size_t size)
    : m_fd(fd)
    , m_size(size)
{}

InputFile::InputFile(InputFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_size(other.m_size)
{}

InputFile& InputFile::operator=(InputFile&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_size = other.m_size;
    }
    return *this;
}

InputFile::~InputFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Result<InputFile> InputFile::open(const std::string& path)
{
    // Opening a FIFO waits for a writer, and opening a device may act on it:
    // neither is opened.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return Refusal::unreadable(path, std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return Refusal::unreadable(path, "not a regular file");
    // O_NONBLOCK does nothing to a regular file's reads; it is there for what
    // may have taken the name since the look above.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return Refusal::unreadable(path, std::strerror(errno));
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Refusal::unreadable(path, "not a regular file");
    }
    return InputFile(fd, static_cast<std::size_t>(status.st_size));
}

std::variant<std::string, FileRefusal> readRegularFile(const std::string& path, std::size_t most)
{
    auto opened = InputFile::open(path);
    if (!opened)
        return FileRefusal{FileRefusal::Kind::Unreadable, opened.refusal()->message};
    const InputFile& file = *opened;
    if (file.size() > most)
        return FileRefusal{FileRefusal::Kind::TooLarge, {}};
    std::string text;
    char buffer[1 << 14];
    while (text.size() <= most) {
        const ssize_t got = ::read(file.fd(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return FileRefusal{FileRefusal::Kind::Unreadable, std::strerror(errno)};
        if (got == 0)
            return text;
        text.append(buffer, std::min(static_cast<std::size_t>(got), most + 1 - text.size()));
    }
    return FileRefusal{FileRefusal::Kind::TooLarge, {}};
}

}  // namespace sekvar::cli
