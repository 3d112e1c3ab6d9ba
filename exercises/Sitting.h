#pragma once

#include <string>

namespace sekvar {

// The exercise file a sitting's exercise was read from: its name, without its
// folder, and the SHA-256 of its text (sha256Hex). Empty for a built-in one.
struct ExerciseFileId {
    std::string name;    // "Moje ćwiczenie.txt"
    std::string sha256;  // 64 lower-case hexadecimal digits
    bool operator==(const ExerciseFileId&) const = default;
};

// Who sat an exercise, when, and with which program: the heading of its
// session and of its review, and the stem of the names its files are offered.
struct Sitting {
    std::string trainee;       // as typed; may be empty
    std::string startedAt;     // local date and time, "2027-01-03 10:15"
    std::string exerciseName;  // the built-in's name ("zanik-u1") or the file's name without its folder
    std::string exerciseTitle;
    std::string version;  // the program's version, "1.0"
    ExerciseFileId exerciseFile = {};
    std::string utcOffset = {};  // startedAt's offset from UTC, "+01:00"; empty when not known
    bool operator==(const Sitting&) const = default;
};

}  // namespace sekvar
