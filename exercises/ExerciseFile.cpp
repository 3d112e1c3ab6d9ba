#include "ExerciseReader.h"

#include "cli/Quote.h"
#include "session/ReadyStates.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sekvar {

namespace {

// Far more than any exercise needs; a larger file is not one.
constexpr std::size_t kLargestExerciseFile = 1 << 20;

}  // namespace

std::variant<Exercise, std::string> readExerciseFile(const std::string& path)
{
    // Non-blocking, so that a pipe or a device named by mistake cannot hold the open up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return "cannot read " + cli::quotePath(path) + ": " + std::strerror(errno);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return "cannot read " + cli::quotePath(path) + ": not a regular file";
    }
    std::string text;
    char buffer[1 << 14];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return "cannot read " + cli::quotePath(path) + ": " + std::strerror(error);
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > kLargestExerciseFile) {
            ::close(fd);
            return cli::quotePath(path) + ": the file is larger than 1024 KiB, too large for an exercise";
        }
    }
    ::close(fd);
    auto read = readExercise(text);
    if (const auto* error = std::get_if<ExerciseError>(&read))
        return cli::quotePath(path) + ": " + error->text();
    return std::get<Exercise>(std::move(read));
}

StateFileResult readExerciseStart(const ExerciseStart& start, const std::string& exerciseFile)
{
    if (start.kind == ExerciseStart::Kind::Ready) {
        const ReadyState* ready = readyState(start.name);
        if (!ready)
            return "no ready state " + cli::quote(start.name);
        return readStateFileText(ready->text);
    }
    if (exerciseFile.empty())
        return "a built-in exercise cannot start from a state file";
    const std::filesystem::path path = std::filesystem::path(exerciseFile).parent_path() / start.name;
    StateFileResult read = readStateFile(path.string());
    if (auto* error = std::get_if<std::string>(&read))
        *error = cli::quotePath(path.string()) + ": " + *error;
    return read;
}

}  // namespace sekvar
