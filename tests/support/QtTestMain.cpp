// The main of every test program that makes widgets: one QApplication for the
// whole program, made before the first test and kept until the last has run,
// on the offscreen platform unless the environment names another. Tests make
// and drop their own windows; none of them makes an application.
//
// The programs' settings (the station's) go to a folder of the test program's
// own, made empty for each run: a test never reads or writes the user's.
//
// Whatever else must be in the environment before the application is made
// (window_hidpi_tests' scale factor) is set by the test program's own static
// objects, which are made before main.

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);  // takes its own options out of argv
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
