#include <gtest/gtest.h>

#include <QApplication>

// These tests are about where a window manager puts the window's boxes; tests/window/
// with_window_manager.sh runs them on an X display that openbox frames.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "needs an X display with a window manager: run it through %s\n",
                     "tests/window/with_window_manager.sh");
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
