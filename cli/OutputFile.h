#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sekvar::cli {

// Writes `content` to the file a user named, by the kind of thing at `path`:
// - nothing: a new regular file, written whole under a temporary name in the
//   same folder and then moved into place, so no half-written file is ever
//   seen and nothing that appeared meanwhile is replaced;
// - a regular file: replaced the same way, keeping its permission bits (and
//   its owner, where the program may set it);
// - a symbolic link: followed to the end of its chain, whose target is
//   written by these same rules; the links stay (a dangling link creates its
//   target);
// - anything else that can be opened for writing (a FIFO, a character device
//   such as /dev/null or /dev/stdout): written straight into, never replaced;
// - a folder, or anything that cannot be written: nothing is changed.
// Returns the one-line reason it failed, naming the path, or nothing.
std::optional<std::string> writeOutputFile(const std::string& path, std::string_view content);

}  // namespace sekvar::cli
