#include "SessionReview.h"
#include "cli/Console.h"
#include "cli/OutputFile.h"
#include "cli/Quote.h"
#include "scenario/ScenarioScript.h"
#include "session/ScenarioStart.h"
#include "session/StateFile.h"
#include "station/CommandLineReplay.h"
#include "station/Instructor.h"
#include "station/Translation.h"
#include "window/TForm1.h"
#include "window/widgets/WindowFont.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace {

using namespace sekvar;

// The platform's own options, which its application object reads and
// removes from the command line; a value may also follow an "=".
constexpr cli::Option kPlatformOptions[] = {
    {"platform", "NAME", ""},
    {"platformpluginpath", "PATH", ""},
    {"platformtheme", "NAME", ""},
    {"plugin", "NAME", ""},
    {"qwindowgeometry", "GEOMETRY", ""},
    {"geometry", "GEOMETRY", ""},
    {"qwindowicon", "FILE", ""},
    {"qwindowtitle", "TITLE", ""},
    {"title", "TITLE", ""},
    {"display", "DISPLAY", ""},
    {"session", "ID", ""},
    {"style", "STYLE", ""},
    {"stylesheet", "FILE", ""},
    {"qmljsdebugger", "", ""},
    {"reverse", "", ""},
    {"widgetcount", "", ""},
    {"nograb", "", ""},
    {"dograb", "", ""},
    {"sync", "", ""},
};

constexpr cli::Option kOptions[] = {
    {"instructor", "", "open the instructor's station beside the device window"},
    {"paused", "", "start with time frozen (F5 runs it)"},
    {"speed", "X",
     "run time at X times real time: 0.1, 0.25, 0.5, 1, 2, 5 or 10 (default 1),\n"
     "or max: as fast as the window can"},
    {"play", "FILE", "replay the scenario FILE in the window, then go on live"},
    {"save-log", "FILE", "when the replay ends, save the event log (as sekvar-trace --timeline) to FILE"},
    {"save-session", "FILE", "when the replay ends, save the session (as \"Zapisz sesję...\" does) to FILE"},
    {"quit", "", "end the program when the replay ends, however it ends"},
    {"exercise", "NAME_OR_FILE",
     "with --play: grade the scenario as a trainee's session of this exercise (a built-in's name or a file)"},
    {"trainee", "TEXT", "with --exercise: the trainee's name in the review's heading, in place of the session's"},
    {"save-review", "FILE", "with --exercise: when the replay ends, save the review to FILE (.pdf, .html or .htm)"},
    {"state", "FILE", "start from the state saved in FILE (\"Zapisz stan...\" of the station)"},
};

constexpr cli::Program kProgram{
    .name = "sekvar-simulator",
    .synopsis = "[--instructor] [--paused] [--speed X] [--state FILE] [--play FILE [--save-log FILE] [--save-session "
                "FILE] [--exercise NAME_OR_FILE [--trainee TEXT] [--save-review FILE]] [--quit]] "
                "[-platform NAME] [other options of Qt]",
    .summary = "The training simulator of an automatic transfer controller for a 0.4 kV switchboard:\n"
               "its front panel, the switchboard's mimic and the supplies, in one window,\n"
               "and an instructor's station beside it (F2).",
    .options = kOptions,
    .epilog = "Qt's own options (-platform, -style, -geometry, -reverse, ...) are passed on to Qt.\n"
              "However the replay ends, what --save-log, --save-session and --save-review ask for is written\n"
              "then, with the run as it stands.\n"
              "Exit status: 0 when the window was closed or the whole scenario played with --quit;\n"
              "1 when the log, the session or the review could not be saved, or the replay was stopped before\n"
              "its end (Kontynuuj stąd, a state loaded, an exercise started, another scenario opened);\n"
              "2 for a bad option, a bad scenario file, a state file that cannot be read or is refused, or an\n"
              "exercise or a session of it that is refused, before any window opens, or a click of the scenario\n"
              "that could not be played.",
    .platformOptions = kPlatformOptions,
};

// What the command line asks of the simulator.
struct Start {
    bool instructor = false;
    bool paused = false;
    int speed = kNormalSpeed;
    bool flatOut = false;
    std::string playPath;
    std::optional<ScenarioScript> script;
    std::optional<std::string> logPath;
    std::optional<std::string> sessionPath;
    bool quit = false;
    std::unique_ptr<SessionReview> review;  // --exercise: the session graded
    std::optional<std::string> reviewPath;
    ReviewFormat reviewFormat = ReviewFormat::Pdf;
    std::optional<SavedState> state;  // read and checked before the platform starts
    std::string stateName;            // the state file's name, for the log
};

// --exercise, --trainee and --save-review: the session graded against the
// exercise before any window opens. Returns the exit status of a refusal, or 0.
int readReview(cli::Console& console, const cli::Arguments& arguments, Start& start)
{
    const std::optional<std::string> exercise = arguments.value("exercise");
    start.reviewPath = arguments.value("save-review");
    if (!exercise) {
        if (start.reviewPath || arguments.has("trainee"))
            return console.fail("--trainee and --save-review need --exercise", cli::kBadUsage);
        return 0;
    }
    if (!start.script)
        return console.fail("--exercise needs --play", cli::kBadUsage);
    if (start.state)
        return console.fail("--state cannot be given with --exercise: the exercise starts from a state of its own",
                            cli::kBadUsage);
    if (start.reviewPath) {
        const std::optional<ReviewFormat> format = reviewFormatOf(*start.reviewPath);
        if (!format)
            return console.fail("--save-review " + cli::quotePath(*start.reviewPath)
                                    + " names neither a PDF (.pdf) nor an HTML page (.html, .htm)",
                                cli::kBadUsage);
        start.reviewFormat = *format;
    }
    auto graded = SessionReview::grade(*exercise, start.playPath, arguments.value("trainee").value_or(""));
    if (const auto* refusal = graded.refusal())
        return console.fail(refusal->text(), cli::kBadUsage);
    start.review = *std::move(graded);
    return 0;
}

// Reads what the command line asks for; on a bad option or a bad scenario
// file, says why and returns the exit status.
std::variant<Start, int> readStart(cli::Console& console, int argc, char* argv[])
{
    Start start;
    const std::optional<cli::Arguments> arguments = console.readCommandLine(argc, argv);
    if (!arguments)
        return console.exitStatus();
    start.instructor = arguments->has("instructor");
    start.paused = arguments->has("paused");
    start.quit = arguments->has("quit");
    start.logPath = arguments->value("save-log");
    start.sessionPath = arguments->value("save-session");
    if (const auto speed = arguments->value("speed")) {
        const std::optional<int> index = speedNamed(*speed);
        start.flatOut = *speed == "max";
        if (!index && !start.flatOut)
            return console.usageError("--speed " + cli::quote(*speed)
                                      + " is not one of 0.1, 0.25, 0.5, 1, 2, 5, 10, max");
        start.speed = index.value_or(start.speed);
    }
    if (const auto path = arguments->value("state")) {
        StateFileResult state = readStateFile(*path);
        if (const auto* refusal = state.refusal())
            return console.fail(cli::quotePath(*path) + ": " + refusal->text(), cli::kBadUsage);
        start.state = *std::move(state);
        start.stateName = std::filesystem::path(*path).filename().string();
    }
    const std::optional<std::string> play = arguments->value("play");
    if (!play && (start.logPath || start.sessionPath || start.quit))
        return console.usageError("--save-log, --save-session and --quit need --play");
    if (play) {
        // The whole file is checked before any window opens.
        auto script = readPlayableScenario(*play);
        if (const auto* refusal = script.refusal())
            return console.fail(refusal->text(), cli::kBadUsage);
        start.script = *std::move(script);
        start.playPath = *play;
        if (start.state && start.script->start)
            return console.usageError("--state cannot be given for a scenario with a start line: "
                                      + cli::quotePath(*play) + " starts from a state of its own");
    }
    if (const int status = readReview(console, *arguments, start); status != 0)
        return status;
    return start;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The command line is read before the platform starts, so --help works
    // without a display.
    cli::Console console(kProgram);
    std::variant<Start, int> read = readStart(console, argc, argv);
    if (const int* status = std::get_if<int>(&read))
        return *status;
    const Start& start = std::get<Start>(read);
    QApplication application(argc, argv);
    installStationTranslation(application);
    // Every control uses the window font: the platform's default font is then
    // never looked up, which saves start-up time and memory.
    QApplication::setFont(windowFont());
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SEKVAR_APP_ID));
    Simulation simulation;
    TForm1 form(simulation);
    Instructor instructor(simulation, form);
    std::unique_ptr<CommandLineReplay> replay;
    // Before the station opens: the command line's replay then ends before the
    // station tells of a click refused, so that --quit never waits on a message box.
    if (start.script) {
        CommandLineReplay::Outputs outputs{start.logPath, start.sessionPath, {}};
        if (start.reviewPath)
            outputs.review = [&start] { return start.review->save(*start.reviewPath, start.reviewFormat); };
        replay = std::make_unique<CommandLineReplay>(
            instructor, start.playPath, std::move(outputs),
            [&console](const std::string& line) { console.fail(line, cli::kFailed); });
        if (start.quit)
            QObject::connect(replay.get(), &CommandLineReplay::ended, &application, &QCoreApplication::exit);
        // Once the event loop runs, so that a scenario over at once can still end it.
        QTimer::singleShot(0, replay.get(), [&] { replay->play(*start.script); });
    }
    if (start.state)
        instructor.loadState(start.state->state, start.state->tick, QString::fromStdString(start.stateName));
    // An exercise's session without a start line of its own plays from the exercise's state.
    if (start.review && !start.script->start)
        instructor.loadState(start.review->start().state, start.review->start().tick,
                             QStringLiteral("ćwiczenie \"%1\"").arg(QString::fromStdString(start.review->title())));
    instructor.clock().setSpeed(start.speed);
    instructor.clock().setFlatOut(start.flatOut);
    if (!start.paused)
        instructor.clock().run();
    if (const QScreen* screen = form.screen())
        form.move(screen->availableGeometry().center() - form.rect().center());  // centred
    form.show();
    form.activateWindow();  // keyboard focus from the start, where no window manager hands it over
    if (start.instructor)
        instructor.openStationAtStart();
    const int status = application.exec();
    const int replayStatus = replay ? replay->status().value_or(0) : 0;
    return replayStatus != 0 ? replayStatus : status;
}
