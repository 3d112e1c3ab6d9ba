// sekvar-trace: replays a scenario from standard input on the real window,
// offscreen, and prints the state and look of the window on request, or the
// timeline of the run; it can also draw the run's timing diagram as SVG.

#include "ScenarioPlayer.h"
#include "Timeline.h"
#include "TimingDiagram.h"
#include "window/TForm1.h"

#include <QApplication>

#include <iostream>
#include <optional>
#include <string>

namespace {

struct Options {
    bool timeline = false;
    std::optional<std::string> svgPath;
};

// Reads the options; on a bad one prints its error and returns nothing.
std::optional<Options> parseOptions(int argc, char* argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--timeline") {
            options.timeline = true;
        } else if (arg == "--svg") {
            if (i + 1 == argc || std::string(argv[i + 1]).empty()) {
                std::cerr << "sekvar-trace: --svg needs the name of the file to write\n";
                return std::nullopt;
            }
            options.svgPath = argv[++i];
        } else if (arg.starts_with("-")) {
            std::cerr << "sekvar-trace: unknown option \"" << arg << "\": expected --timeline or --svg FILE\n";
            return std::nullopt;
        } else {
            std::cerr << "sekvar-trace: unexpected argument \"" << arg
                      << "\": the scenario is read from standard input\n";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);

    // The event loop never runs, so Timer1 expires only when the scenario says "tick".
    sekvar::TForm1 form;
    const bool recording = options->timeline || options->svgPath;
    sekvar::TimelineRecorder recorder(form.state(), form, options->timeline ? &std::cout : nullptr);
    recorder.keepSamples(options->svgPath.has_value());
    sekvar::ScenarioPlayer player(form, std::cout, recording ? &recorder : nullptr, !options->timeline);
    std::string line;
    for (long long number = 1; std::getline(std::cin, line); ++number) {
        if (const auto error = player.play(line)) {
            std::cout.flush();
            std::cerr << "sekvar-trace: line " << number << ": " << *error << '\n';
            return 2;
        }
    }
    if (options->svgPath) {
        const std::string svg = sekvar::timingDiagramSvg(recorder.changes(), recorder.ticks(), recorder.switchings());
        if (const auto error = sekvar::writeFileWhole(*options->svgPath, svg)) {
            std::cout.flush();
            std::cerr << "sekvar-trace: " << *error << '\n';
            return 1;
        }
    }
    return 0;
}
