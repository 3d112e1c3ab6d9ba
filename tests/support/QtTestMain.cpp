// The main of every test program that makes widgets: one QApplication for the
// whole program, made before the first test and kept until the last has run,
// on the offscreen platform unless the environment names another. Tests make
// and drop their own windows; none of them makes an application.
//
// Whatever else must be in the environment before the application is made
// (window_hidpi_tests' scale factor) is set by the test program's own static
// objects, which are made before main.

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);  // takes its own options out of argv
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
