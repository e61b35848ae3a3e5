#include <gtest/gtest.h>

#include <QApplication>

#include "window/qt_translation.h"

int main(int argc, char* argv[]) {
    // Test discovery runs this program outside CTest's environment; it needs no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Qt's own texts in Japanese, as the program has them.
    InstallQtJapanese();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
