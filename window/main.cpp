#include "TForm1.h"
#include "cli/Console.h"
#include "cli/Quote.h"
#include "session/StateFile.h"
#include "station/Instructor.h"
#include "station/StationWindow.h"
#include "station/Translation.h"
#include "widgets/WindowFont.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <filesystem>
#include <optional>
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
    {"speed", "X", "run time at X times real time: 0.1, 0.25, 0.5, 1, 2, 5 or 10 (default 1)"},
    {"state", "FILE", "start from the state saved in FILE (\"Zapisz stan...\" of the station)"},
};

constexpr cli::Program kProgram{
    .name = "sekvar-simulator",
    .synopsis = "[--instructor] [--paused] [--speed X] [--state FILE] [-platform NAME] [other options of Qt]",
    .summary = "The training simulator of an automatic transfer controller for a 0.4 kV switchboard:\n"
               "its front panel, the switchboard's mimic and the supplies, in one window,\n"
               "and an instructor's station beside it (F2).",
    .options = kOptions,
    .epilog = "Qt's own options (-platform, -style, -geometry, -reverse, ...) are passed on to Qt.\n"
              "Exit status: 0 when the window was closed; 2 for a bad option or a state file\n"
              "that cannot be read or is refused, before any window opens.",
    .platformOptions = kPlatformOptions,
};

// What the command line asks of the simulator.
struct Start {
    bool instructor = false;
    bool paused = false;
    int speed = kNormalSpeed;
    std::optional<SavedState> state;  // read and checked before the platform starts
    QString stateName;                // the state file's name, for the log
};

}  // namespace

int main(int argc, char* argv[])
{
    Start start;
    {
        // The command line is read before the platform starts, so --help
        // works without a display.
        cli::Console console(kProgram);
        const std::optional<cli::Arguments> arguments = console.readCommandLine(argc, argv);
        if (!arguments)
            return console.exitStatus();
        start.instructor = arguments->has("instructor");
        start.paused = arguments->has("paused");
        if (const auto speed = arguments->value("speed")) {
            const std::optional<int> index = speedNamed(*speed);
            if (!index)
                return console.usageError("--speed " + cli::quote(*speed)
                                          + " is not one of 0.1, 0.25, 0.5, 1, 2, 5, 10");
            start.speed = *index;
        }
        if (const auto path = arguments->value("state")) {
            StateFileResult read = readStateFile(*path);
            if (const auto* error = std::get_if<std::string>(&read))
                return console.fail(*path + ": " + *error, cli::kBadUsage);
            start.state = std::get<SavedState>(std::move(read));
            start.stateName = QString::fromStdString(std::filesystem::path(*path).filename().string());
        }
    }
    QApplication application(argc, argv);
    installStationTranslation(application);
    // Every control uses the window font: the platform's default font is then
    // never looked up, which saves start-up time and memory.
    QApplication::setFont(windowFont());
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.sekvar.simulator"));
    TForm1 form;
    Instructor instructor(form);
    if (start.state)
        instructor.loadState(start.state->state, start.state->tick, start.stateName);
    instructor.clock().setSpeed(start.speed);
    if (!start.paused)
        instructor.clock().run();
    if (const QScreen* screen = form.screen()) {
        // Centred; with the station, the two windows are centred together.
        const QRect room = screen->availableGeometry();
        QPoint at = room.center() - form.rect().center();
        if (start.instructor)
            at.setX(
                std::max(room.left(), room.center().x() - (form.width() + StationWindow::kDefaultSize.width()) / 2));
        form.move(at);
    }
    form.show();
    form.activateWindow();  // keyboard focus from the start, where no window manager hands it over
    if (start.instructor)
        instructor.openStation();
    return application.exec();
}
