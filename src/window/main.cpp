#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "play/clock_random.h"
#include "play/command_line.h"
#include "play/quiz_location.h"
#include "play/start_up.h"
#include "window/application_setup.h"
#include "window/executable_folder.h"
#include "window/main_window.h"
#include "window/session_bus.h"

namespace {

// The help of the Qt window, which also takes Qt's own options.
std::string QtHelpText() {
    return HelpText() + "\nQt の標準のオプション（-platform など）も使えます。\n";
}

std::vector<std::string> Arguments(int argc, char* argv[]) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

// Help and the version are answered before Qt starts, so they need no display.
bool AnsweredWithoutAWindow(const CommandLine& command) {
    if (command.action == CommandLine::Action::ShowHelp) {
        std::cout << QtHelpText() << std::flush;
        return true;
    }
    if (command.action == CommandLine::Action::ShowVersion) {
        std::cout << VersionText() << std::flush;
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (AnsweredWithoutAWindow(ReadCommandLine(Arguments(argc, argv)))) return std::cout ? 0 : 2;

    AvoidStartingASessionBus();
    QApplication app(argc, argv);  // takes Qt's own options out of argv
    SetUpApplication();

    const CommandLine command = ReadCommandLine(Arguments(argc, argv));
    if (command.action == CommandLine::Action::Refuse) {
        std::cerr << "burimora: " << command.error << "\n" << QtHelpText();
        return 2;
    }
    const QuizLocation location = LocateQuizzes(ExecutableFolder(), command.path);

    ClockRandom random;
    MainWindow window(location.folder, random);
    QObject::connect(&window, &MainWindow::Closed, &app, &QCoreApplication::quit);
    StartShowing(window, location, command.path);
    return app.exec();
}
