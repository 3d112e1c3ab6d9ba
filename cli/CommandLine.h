#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sekvar::cli {

// The programs' version, as --version tells it: "1.0".
std::string_view programVersion();

// An option of a program: "--name" alone when it takes no value, else
// "--name VALUE" or "--name=VALUE".
struct Option {
    std::string_view name;   // without the dashes
    std::string_view value;  // the value's name in the help, empty for a flag
    std::string_view help;
};

// What a program tells its users about its command line.
struct Program {
    std::string_view name;      // "sekvar-trace"
    std::string_view synopsis;  // what follows the name in the usage line
    std::string_view summary;   // one sentence of what the program does
    std::span<const Option> options = {};
    std::size_t operands = 0;      // how many operands it takes; all are required
    std::string_view epilog = {};  // exit statuses and the like, at the end of --help
    // Options that belong to the platform: accepted with one dash or two,
    // with their value, and left in the arguments for the platform to read.
    std::span<const Option> platformOptions = {};
};

// The options and operands of one command line.
class Arguments {
public:
    bool has(std::string_view name) const { return m_values.contains(std::string(name)); }
    // The value of an option given with one, or nothing.
    std::optional<std::string> value(std::string_view name) const;
    const std::vector<std::string>& operands() const { return m_operands; }

private:
    friend struct Parser;
    std::map<std::string, std::string, std::less<>> m_values;
    std::vector<std::string> m_operands;
};

// The outcome of reading a command line: the arguments, or the exit status
// and what to print before exiting (the help or version on standard output,
// or an error and the usage line on standard error).
struct ParseResult {
    Arguments arguments;
    std::optional<int> exitStatus;
    std::string output;
    std::string error;
};

// Reads argv by the rules every program here follows: --help (-h) and
// --version print and end with status 0; "--" ends the options, after which
// everything is an operand, as is "-" alone; an unknown option, a missing
// value, a value given to a flag, a repeated option or a wrong number of
// operands ends with status 2. Needs no display: nothing of the platform runs.
ParseResult parseCommandLine(const Program& program, int argc, const char* const argv[]);

// The usage line: "usage: NAME SYNOPSIS".
std::string usageLine(const Program& program);

// The exit statuses every tool here uses.
constexpr int kFailed = 1;    // the work could not be done: a file, a write
constexpr int kBadUsage = 2;  // the command line or the input was wrong

}  // namespace sekvar::cli
