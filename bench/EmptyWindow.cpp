// An empty window of the simulator's size with a 100 ms timer, built the same
// way: the baseline for what the simulator's window costs to show and to keep
// idle. With --text it shows one line of text, so that it also pays what
// any window with text pays first: loading the font configuration.

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <iostream>

int main(int argc, char* argv[])
{
    const bool withText = argc == 2 && std::strcmp(argv[1], "--text") == 0;
    if (argc > 1 && !withText) {
        std::cerr << "sekvar-empty-window: unknown argument \"" << argv[1] << "\" (expected nothing or --text)\n";
        return 2;
    }
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.setFixedSize(866, 576);
    if (withText)
        new QLabel(QStringLiteral("Symulator"), &window);
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, [] {});
    timer.start(100);
    window.show();
    return application.exec();
}
