#pragma once

// A folder of a test's own under the test temporary folder, made empty for
// it and removed with everything in it when the test ends, with the kinds of
// file the readers of outside input must tell apart.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace sekvar::test {

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::path(testing::TempDir()) / "sekvar-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
        EXPECT_FALSE(m_path.empty()) << "no scratch folder could be made";
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

    // A regular file `name` holding `text`, its folders made first.
    std::string file(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path path = m_path / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // A file of `size` zero bytes that takes no room on the disk.
    std::string sparseFile(const std::string& name, std::uintmax_t size) const
    {
        const std::string path = file(name, "");
        std::filesystem::resize_file(path, size);
        return path;
    }
    std::string fifo(const std::string& name) const
    {
        const std::string path = *this / name;
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
        return path;
    }
    std::string folder(const std::string& name) const
    {
        const std::string path = *this / name;
        std::filesystem::create_directories(path);
        return path;
    }
    std::string link(const std::string& name, const std::string& target) const
    {
        const std::string path = *this / name;
        std::filesystem::create_symlink(target, path);
        return path;
    }

private:
    std::filesystem::path m_path;
};

}  // namespace sekvar::test
