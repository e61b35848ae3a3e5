#include <gtest/gtest.h>

#include <QApplication>

#include "window/application_setup.h"

int main(int argc, char* argv[]) {
    // Test discovery runs this program outside CTest's environment; it needs no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set up as the program sets itself up: Qt's own texts in Japanese among the rest.
    SetUpApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
