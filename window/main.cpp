#include "TForm1.h"
#include "cli/Console.h"
#include "widgets/WindowFont.h"

#include <QApplication>
#include <QScreen>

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

constexpr cli::Program kProgram{
    .name = "sekvar-simulator",
    .synopsis = "[-platform NAME] [-style STYLE] [other options of Qt]",
    .summary = "The training simulator of an automatic transfer controller for a 0.4 kV switchboard:\n"
               "its front panel, the switchboard's mimic and the supplies, in one window.",
    .epilog = "Qt's own options (-platform, -style, -geometry, -reverse, ...) are passed on to Qt.\n"
              "Exit status: 0 when the window was closed; 2 for a bad option.",
    .platformOptions = kPlatformOptions,
};

}  // namespace

int main(int argc, char* argv[])
{
    {
        // The command line is read before the platform starts, so --help
        // works without a display.
        cli::Console console(kProgram);
        if (!console.readCommandLine(argc, argv))
            return console.exitStatus();
    }
    QApplication application(argc, argv);
    // Every control uses the window font: the platform's default font is then
    // never looked up, which saves start-up time and memory.
    QApplication::setFont(windowFont());
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.sekvar.simulator"));
    TForm1 form;
    if (const QScreen* screen = form.screen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show();
    return application.exec();
}
