#pragma once

#include <string>

namespace sekvar {

// Who sat an exercise, when, and with which program: the heading of its
// session and of its review, and the stem of the names its files are offered.
struct Sitting {
    std::string trainee;       // as typed; may be empty
    std::string startedAt;     // local date and time, "2027-01-03 10:15"
    std::string exerciseName;  // the built-in's name ("zanik-u1") or the file's name without its folder
    std::string exerciseTitle;
    std::string version;  // the program's version, "1.0"
    bool operator==(const Sitting&) const = default;
};

}  // namespace sekvar
