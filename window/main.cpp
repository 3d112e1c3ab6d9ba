#include "TForm1.h"
#include "widgets/WindowFont.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Every control uses the window font: the platform's default font is then
    // never looked up, which saves start-up time and memory.
    QApplication::setFont(sekvar::windowFont());
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.sekvar.simulator"));
    sekvar::TForm1 form;
    if (const QScreen* screen = form.screen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show();
    return application.exec();
}
