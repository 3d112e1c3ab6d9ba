#include "CommandLine.h"

#include "Quote.h"

#include <algorithm>

namespace sekvar::cli {

std::optional<std::string> Arguments::value(std::string_view name) const
{
    // The map compares with std::less<>, so the string_view is looked up without building a
    // string.
    const auto found = m_values.find(name);
    if (found == m_values.end())
        return std::nullopt;
    return found->second;
}

std::string usageLine(const Program& program)
{
    return "usage: " + std::string(program.name) + " " + std::string(program.synopsis);
}

std::string_view programVersion() { return SEKVAR_VERSION; }

namespace {

// The first line of --version: "NAME VERSION".
std::string versionLine(std::string_view name) { return std::string(name) + " " + std::string(programVersion()); }

// The help text, built by appending (operator+ on literals trips GCC 12's -Wrestrict).
std::string helpText(const Program& program)
{
    std::string text = usageLine(program);
    text.append("\n\n").append(program.summary).append("\n\nOptions:\n");
    const auto line = [&](std::string_view name, std::string_view value, std::string_view help) {
        std::string head(name);
        if (!value.empty())
            head.append(" ").append(value);
        head.resize(std::max<std::size_t>(head.size() + 2, 22), ' ');
        text.append("  ").append(head);
        // A help of several lines keeps its column on each.
        const std::string indent(2 + head.size(), ' ');
        for (std::size_t from = 0;;) {
            const std::size_t end = help.find('\n', from);
            text.append(help.substr(from, end - from)).append("\n");
            if (end == std::string_view::npos)
                break;
            text.append(indent);
            from = end + 1;
        }
    };
    for (const Option& option : program.options)
        line(std::string("--").append(option.name), option.value, option.help);
    line("-h, --help", "", "print this help and exit");
    line("--version", "", "print the program's name and version and exit");
    if (!program.epilog.empty())
        text.append("\n").append(program.epilog).append("\n");
    return text;
}

// The pointer leads into the caller's table and lasts only as long as that table.
const Option* findOption(std::span<const Option> options, std::string_view name)
{
    const auto found = std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.name == name; });
    return found == options.end() ? nullptr : &*found;
}

}  // namespace

// Walks argv once; the first fault ends the walk.
struct Parser {
    const Program& program;
    int argc;
    const char* const* argv;
    ParseResult result;

    ParseResult run()
    {
        bool optionsEnded = false;
        // Starts at 1 to skip the program's name. When option() returns the index of a value it
        // consumed, ++i moves past that value.
        for (int i = 1; i < argc && !result.exitStatus; ++i) {
            const std::string_view arg = argv[i];
            if (optionsEnded || arg == "-" || !arg.starts_with('-'))
                result.arguments.m_operands.emplace_back(arg);
            else if (arg == "--")
                optionsEnded = true;
            else
                i = option(i, arg);
        }
        // With one operand wanted and two given, the message quotes m_operands[1], the first
        // surplus one.
        if (!result.exitStatus && result.arguments.m_operands.size() != program.operands)
            fail(result.arguments.m_operands.size() < program.operands
                     ? "missing operand"
                     : "unexpected argument " + quote(result.arguments.m_operands[program.operands]));
        return std::move(result);
    }

    // Reads the option at argv[i]; returns the index of its last word.
    int option(int i, std::string_view arg)
    {
        if (arg == "--help" || arg == "-h")
            return finish(0, helpText(program)), i;
        if (arg == "--version")
            return finish(0, versionLine(program.name) + "\n"), i;
        // Splits at the first '=' only: "--name=a=b" gives the name "name" and the value "a=b".
        // Without '=', equals is npos and the name is the whole body.
        const std::string_view body = arg.substr(arg.starts_with("--") ? 2 : 1);
        const std::size_t equals = body.find('=');
        const std::string_view name = body.substr(0, equals);
        // Looked up before the program's own options, so a name in both tables counts as the
        // platform's. Nothing is stored; a separate value word is merely stepped over, lest it be
        // taken for an operand.
        if (const Option* platform = findOption(program.platformOptions, name)) {
            if (platform->value.empty() || equals != std::string_view::npos)
                return i;
            if (i + 1 == argc)
                fail("option " + std::string(arg) + " needs " + std::string(platform->value));
            return i + 1;
        }
        // Only two dashes reach the program's own options, so "-name" is reported as unknown.
        const Option* known = arg.starts_with("--") ? findOption(program.options, name) : nullptr;
        if (!known)
            return fail("unknown option " + quote(arg)), i;
        // Must come before the value is stored: emplace() would silently keep the first one.
        if (result.arguments.has(name))
            return fail("option --" + std::string(name) + " given twice"), i;
        if (known->value.empty()) {
            if (equals != std::string_view::npos)
                return fail("option --" + std::string(name) + " takes no value"), i;
            result.arguments.m_values.emplace(name, "");
            return i;
        }
        if (equals != std::string_view::npos)
            return store(name, body.substr(equals + 1)), i;
        if (i + 1 == argc)
            return fail("option --" + std::string(name) + " needs " + std::string(known->value)), i;
        // The next word is the value whatever it looks like, so a value may begin with a dash.
        store(name, argv[i + 1]);
        return i + 1;
    }

    void store(std::string_view name, std::string_view value)
    {
        if (value.empty())
            return fail("option --" + std::string(name) + " needs a value, not an empty one");
        result.arguments.m_values.emplace(name, value);
    }

    void fail(const std::string& what)
    {
        finish(kBadUsage, "", std::string(program.name) + ": " + what + "\n" + usageLine(program) + "\n");
    }

    void finish(int status, std::string output, std::string error = {})
    {
        result.exitStatus = status;
        result.output = std::move(output);
        result.error = std::move(error);
    }
};

ParseResult parseCommandLine(const Program& program, int argc, const char* const argv[])
{
    return Parser{program, argc, argv, {}}.run();
}

}  // namespace sekvar::cli
