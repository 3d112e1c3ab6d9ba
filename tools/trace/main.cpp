// sekvar-trace: replays a scenario from standard input on the simulation the
// window paints, with no window, and prints the state and look of the device
// on request, or the timeline of the run; it can also draw the run's timing
// diagram as SVG, and grade a trainee's session of an exercise.

#include "cli/Console.h"
#include "cli/OutputFile.h"
#include "cli/Quote.h"
#include "diagram/SvgPainter.h"
#include "events/DiagramRecorder.h"
#include "events/TimelineWriter.h"
#include "exercises/BuiltinExercises.h"
#include "grading/ClassCsv.h"
#include "grading/ClassGrading.h"
#include "grading/ClassHtml.h"
#include "grading/ClassXapi.h"
#include "grading/ExerciseGrading.h"
#include "playback/ScenarioPlayer.h"
#include "session/StateFile.h"
#include "simulation/Simulation.h"

#include <cstring>
#include <optional>
#include <string>
#include <variant>

#include <unistd.h>

namespace {

using namespace sekvar;

constexpr cli::Option kOptions[] = {
    {"timeline", "", "print the run as events in time order; \"state\" then prints nothing"},
    {"svg", "FILE", "draw the run's timing diagram as SVG into FILE; - is standard output"},
    {"state", "FILE", "start the scenario from the state saved in FILE, at its tick"},
    {"exercise", "EXERCISE",
     "grade the session on standard input against EXERCISE: a built-in one's name or a file;\n"
     "with --class, the exercise of the sessions whose heading names none"},
    {"list-exercises", "", "print the names of the built-in exercises, one a line"},
    {"class", "DIR", "grade every session file in DIR, each against the exercise its heading names"},
    {"csv", "FILE", "with --class: write a row a graded session into FILE as CSV; - is standard output"},
    {"html", "FOLDER", "with --class: write the class's index page and every review into FOLDER"},
    {"xapi", "FILE", "with --class: write the graded sessions as xAPI statements into FILE; - is standard output"},
    {"xapi-home", "URL", "with --xapi: the trainees' accounts' homePage and the exercises' IRIs' start"},
    {"exercises", "FOLDER", "with --class: where the exercise files the sessions name are; DIR when not given"},
};

constexpr cli::Program kProgram{
    .name = "sekvar-trace",
    .synopsis = "[--timeline] [--svg FILE] [--state FILE] < SCENARIO",
    .summary = "Plays a scenario from standard input (click NAME, tick [N], state; one a line) on the\n"
               "simulated device, with no window, and prints the state and look as JSON on each \"state\".\n"
               "With --exercise, grades a trainee's session of an exercise, whose \"hint\" and\n"
               "\"answer TEXT\" lines take a hint and answer a question, and prints the review;\n"
               "other runs skip those lines. With --class DIR and one or more of --csv, --html and\n"
               "--xapi, grades every session file in DIR, each against the exercise its heading names.",
    .options = kOptions,
    .epilog = "Exit status: 0 when the whole scenario was played and every output written;\n"
              "1 when an output could not be written; 2 for a bad option, a bad line,\n"
              "an unreadable standard input or a state file that is refused.\n"
              "With --exercise: 0 when the exercise is passed, 1 when it is failed, 2 for a\n"
              "bad option, an exercise that is refused, a bad line of the session, or a\n"
              "session that does not click the exercise's faults at their ticks.\n"
              "With --class: 0 when every session was graded and every output written; 1 when\n"
              "some session could not be graded (each is listed on standard error with its\n"
              "reason) or an output could not be written; 2 for a bad option, a folder that\n"
              "cannot be read or an exercise given that is refused.",
};

// Plays standard input line by line, then writes the diagram if asked for one.
int play(cli::Console& console, bool timeline, const std::optional<std::string>& svgPath,
         const std::optional<SavedState>& start)
{
    // Nothing ticks but the scenario's "tick".
    Simulation simulation;
    if (start)
        simulation.loadState(start->state, start->tick);
    TimelineWriter timelineWriter(&console.out());
    DiagramRecorder diagramRecorder(simulation.state(), simulation.ticks());
    EventStream::Subscription timelineHeard, diagramHeard;
    if (timeline)
        timelineHeard = simulation.events().subscribe(timelineWriter);
    if (svgPath)
        diagramHeard = simulation.events().subscribe(diagramRecorder);
    ScenarioPlayer player(simulation, console.out(), !timeline);
    if (start)
        player.refuseStart("the state to start from is given by --state already");
    // A start line puts a state in place as the station does: the log and the diagram start from it.
    player.setStarted([&](const StartingState& from) {
        timelineWriter.restart(from.saved.tick, from.label);
        diagramRecorder = DiagramRecorder(from.saved.state, from.saved.tick);
    });
    cli::LineReader input(STDIN_FILENO);
    std::string line;
    for (long long number = 1; console.out().error() == 0 && input.next(line); ++number) {
        if (const auto error = player.play(line))
            return console.fail("line " + std::to_string(number) + ": " + *error, cli::kBadUsage);
    }
    if (console.out().error() != 0)
        return console.finish(cli::kFailed);
    if (input.error() != 0)
        return console.fail(std::string("cannot read standard input: ") + std::strerror(input.error()), cli::kBadUsage);
    if (const auto over = input.overLimit("scenario"))
        return console.fail(*over, cli::kBadUsage);
    if (svgPath) {
        const std::string svg = diagram::timingDiagramSvg(diagram::describeTimingDiagram(
            diagramRecorder.changes(), diagramRecorder.ticks(), diagramRecorder.switchings()));
        if (*svgPath == "-")
            console.out() << svg;
        else if (const auto error = cli::writeOutputFile(*svgPath, svg))
            return console.fail(*error, cli::kFailed);
    }
    return console.finish(0);
}

}  // namespace

int listExercises(cli::Console& console)
{
    for (const BuiltinExercise& exercise : builtinExercises())
        console.out() << exercise.name << '\n';
    return console.finish(0);
}

// The class's outputs asked for, each written whole or not at all.
int gradeClass(cli::Console& console, const cli::Arguments& arguments)
{
    for (const char* other : {"timeline", "svg", "state", "list-exercises"}) {
        if (arguments.has(other))
            return console.usageError(std::string("--class cannot be combined with --") + other);
    }
    const auto csv = arguments.value("csv"), html = arguments.value("html"), xapi = arguments.value("xapi");
    if (!csv && !html && !xapi)
        return console.usageError("--class needs an output: --csv, --html or --xapi");
    if (csv == "-" && xapi == "-")
        return console.usageError("--csv - and --xapi - would both write to standard output");
    if (arguments.has("xapi-home") && !xapi)
        return console.usageError("--xapi-home goes with --xapi");
    std::string home(kXapiHome);
    if (const auto given = arguments.value("xapi-home")) {
        const auto checked = xapiHome(*given);
        if (!checked)
            return console.usageError("--xapi-home takes an http:// or https:// address: " + cli::quote(*given));
        home = *checked;
    }
    const ClassSource source{*arguments.value("class"), arguments.value("exercises").value_or(""),
                             arguments.value("exercise")};
    auto graded = sekvar::gradeClass(source);
    if (const auto* refusal = graded.refusal())
        return console.fail(refusal->text(), cli::kBadUsage);
    const ClassGrades& grades = *graded;
    int status = 0;
    for (const UngradedSession& session : grades.ungraded) {
        console.err() << kProgram.name << ": " << cli::quotePath(session.file) << ": " << session.reason << '\n';
        status = cli::kFailed;
    }
    const auto write = [&](const std::optional<std::string>& path, const std::string& text) {
        if (!path)
            return;
        if (*path == "-")
            console.out() << text;
        else if (const auto error = cli::writeOutputFile(*path, text))
            console.err() << kProgram.name << ": " << *error << '\n', status = cli::kFailed;
    };
    write(csv, csv ? classCsv(grades.graded) : std::string());
    write(xapi, xapi ? classXapi(grades.graded, home) : std::string());
    if (html) {
        if (const auto error = writeClassHtml(*html, grades)) {
            console.err() << kProgram.name << ": " << *error << '\n';
            status = cli::kFailed;
        }
    }
    return console.finish(status);
}

int gradeExercise(cli::Console& console, const cli::Arguments& arguments)
{
    for (const char* other : {"timeline", "svg", "state", "list-exercises"}) {
        if (arguments.has(other))
            return console.usageError(std::string("--exercise cannot be combined with --") + other);
    }
    const std::string name = *arguments.value("exercise");
    const auto exercise = exerciseToGrade(name);
    if (const auto* refusal = exercise.refusal())
        return console.fail(refusal->text(), cli::kBadUsage);
    return gradeSession(console, *exercise, exerciseNameOf(name));
}

int main(int argc, char* argv[])
{
    cli::Console console(kProgram);
    const std::optional<cli::Arguments> arguments = console.readCommandLine(argc, argv);
    if (!arguments)
        return console.exitStatus();
    if (arguments->has("class"))
        return gradeClass(console, *arguments);
    for (const char* classOnly : {"csv", "html", "xapi", "xapi-home", "exercises"}) {
        if (arguments->has(classOnly))
            return console.usageError(std::string("--") + classOnly + " goes with --class");
    }
    if (arguments->has("exercise"))
        return gradeExercise(console, *arguments);
    if (arguments->has("list-exercises"))
        return listExercises(console);
    const bool timeline = arguments->has("timeline");
    const std::optional<std::string> svgPath = arguments->value("svg");
    if (timeline && svgPath == "-")
        return console.usageError("--svg - and --timeline would both write to standard output");
    std::optional<SavedState> start;
    if (const auto path = arguments->value("state")) {
        StateFileResult read = readStateFile(*path);
        if (const auto* refusal = read.refusal())
            return console.fail(cli::quotePath(*path) + ": " + refusal->text(), cli::kBadUsage);
        start = *std::move(read);
    }
    return play(console, timeline, svgPath, start);
}
