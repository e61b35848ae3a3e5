#include <QApplication>

#include "play/clock_random.h"
#include "window/main_window.h"
#include "window/program_folder.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("burimora"));
    QApplication::setDesktopFileName(QStringLiteral("burimora"));

    ClockRandom random;
    MainWindow window(ExecutableFolder(), random);
    QObject::connect(&window, &MainWindow::Closed, &app, &QCoreApplication::quit);
    window.show();
    return app.exec();
}
