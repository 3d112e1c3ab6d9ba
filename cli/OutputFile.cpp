#include "OutputFile.h"

#include "Quote.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sekvar::cli {

namespace {

// As the kernel counts them: more links than this in a chain is a loop.
constexpr int kMostLinks = 40;

// The path reached by following the symbolic links that start at `path`.
// A relative target is read from the folder of the link that names it.
std::optional<std::string> followLinks(std::string path, int& error)
{
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) {
            error = errno;
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(n));
        const std::size_t slash = path.rfind('/');
        path = target.starts_with('/') || slash == std::string::npos ? target : path.substr(0, slash + 1) + target;
    }
    error = ELOOP;
    return std::nullopt;
}

bool writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes straight into what is there: a FIFO, a device.
int writeInto(const std::string& path, std::string_view content)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = writeAll(fd, content) ? 0 : errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}

// Moves `from` to `to` unless something is at `to` by now.
int moveToFreeName(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    // A file system without that kind of rename: a hard link is never made over an existing name either.
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    ::unlink(from.c_str());
    return 0;
}

// Writes a new file under a temporary name beside `path`, then moves it to
// `path`: over the regular file `replaced`, or, with none, only if the name is
// still free.
int writeBeside(const std::string& path, std::string_view content, const struct stat* replaced)
{
    const std::size_t slash = path.rfind('/');
    std::string temporary = (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + ".sekvar-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    if (replaced) {
        // The owner can be kept only where the program may give files away (as root); that is no failure.
        [[maybe_unused]] const int owned = ::fchown(fd, replaced->st_uid, replaced->st_gid);
        ::fchmod(fd, replaced->st_mode & 0777);
    } else {
        // mkostemp makes the file private; give it the mode any new file gets.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    int error = writeAll(fd, content) && ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0)
        error =
            replaced ? (::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : errno) : moveToFreeName(temporary, path);
    if (error != 0)
        ::unlink(temporary.c_str());
    return error;
}

}  // namespace

std::optional<std::string> writeOutputFile(const std::string& path, std::string_view content)
{
    int error = 0;
    const std::optional<std::string> target = followLinks(path, error);
    if (target) {
        struct stat info;
        if (::stat(target->c_str(), &info) != 0)
            error = errno == ENOENT ? writeBeside(*target, content, nullptr) : errno;
        else if (S_ISDIR(info.st_mode))
            error = EISDIR;
        else if (S_ISREG(info.st_mode))
            error = writeBeside(*target, content, &info);
        else
            error = writeInto(*target, content);
    }
    if (error == 0)
        return std::nullopt;
    return "cannot write " + quotePath(path) + ": " + std::strerror(error);
}

}  // namespace sekvar::cli
