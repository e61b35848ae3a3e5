#include <QApplication>

#include "window/main_window.h"
#include "window/program_folder.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("burimora"));
    QApplication::setDesktopFileName(QStringLiteral("burimora"));

    MainWindow window(ExecutableFolder());
    QObject::connect(&window, &MainWindow::Unloaded, &app, &QCoreApplication::quit);
    window.show();
    return app.exec();
}
