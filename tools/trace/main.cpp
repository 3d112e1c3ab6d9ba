// sekvar-trace: replays a scenario from standard input on the real window,
// offscreen, and prints the state and look of the window on request.

#include "ScenarioPlayer.h"
#include "window/TForm1.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    if (argc > 1) {
        std::cerr << "sekvar-trace: unexpected argument \"" << argv[1]
                  << "\": the scenario is read from standard input\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    // The event loop never runs, so Timer1 expires only when the scenario says "tick".
    sekvar::TForm1 form;
    sekvar::ScenarioPlayer player(form, std::cout);
    std::string line;
    for (long long number = 1; std::getline(std::cin, line); ++number) {
        if (const auto error = player.play(line)) {
            std::cout.flush();
            std::cerr << "sekvar-trace: line " << number << ": " << *error << '\n';
            return 2;
        }
    }
    return 0;
}
