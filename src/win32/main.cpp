// Before shellapi.h, which needs it.
#include "win32/windows_api.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/windows/wide_text.h"
#include "platform/windows/windows_error.h"
#include "play/clock_random.h"
#include "play/command_line.h"
#include "play/form_design.h"
#include "play/program_folder.h"
#include "play/quiz_location.h"
#include "play/results_summary_start.h"
#include "play/start_up.h"
#include "win32/com_apartment.h"
#include "win32/console_output.h"
#include "win32/main_window.h"
#include "win32/running_instance.h"
#include "win32/summary_dialogs.h"

namespace {

// The arguments after the program's name, as UTF-8.
std::vector<std::string> Arguments() {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    // Entry 0 is the program's name. When the split fails, `wide` is null and the list stays
    // empty, as if the program had been started without arguments.
    for (int i = 1; wide && i < count; ++i) args.push_back(Narrow(wide[i]));
    LocalFree(wide);
    return args;
}

// Without its window the program can do nothing; it says so rather than run unseen.
void TellWindowNotCreated(unsigned long error) {
    std::string message = "ブリモラのウィンドウを作れませんでした。";
    if (error != 0) message += "\r\n" + WindowsErrorText(error);
    MessageBoxW(nullptr, Widen(message).c_str(), Widen(kApplicationTitle).c_str(),
                MB_OK | MB_ICONSTOP);
}

// What the Windows program offers beyond the Qt window's options.
constexpr OfferedOptions kOffered{.resultsSummary = true};

// 「結果のまとめ」 of the Start menu: the chooser and the page, with no quiz window. The running
// mutex is held all the same, so that an installer waits for this to end rather than replace the
// program under it.
int ShowResultsSummaryAlone(const std::optional<std::string>& path) {
    const RunningInstance running;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // The chooser is a COM object of the thread's apartment.
    const ComApartment apartment;
    SummaryDialogs dialogs;
    const ResultsSummaryStart start{
        LocateQuizzes(ProgramFolder(), path).folder, DocumentsFolder(), {}};
    return ShowChosenResultsSummary(dialogs, start) ? 0 : 1;
}

int RunMessageLoop(MainWindow& window) {
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 on an error; testing for > 0 ends the loop on both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // A message taken here has already been translated and dispatched by IsDialogMessageW, so
        // it must not be dispatched again.
        if (window.HandleDialogMessage(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace

// The show command reaches the window through the system (SW_SHOWDEFAULT, see ShowOnScreen).
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const CommandLine command = ReadCommandLine(Arguments(), kOffered);
    switch (command.action) {
        case CommandLine::Action::ShowHelp:
            return PrintToUser(HelpText(kOffered), false) ? 0 : 2;
        case CommandLine::Action::ShowVersion:
            return PrintToUser(VersionText(), false) ? 0 : 2;
        case CommandLine::Action::Refuse:
            PrintToUser("burimora: " + command.error + "\n" + HelpText(kOffered), true);
            return 2;
        case CommandLine::Action::ShowResultsSummary:
            return ShowResultsSummaryAlone(command.path);
        case CommandLine::Action::Run:
            break;
    }

    // Before the window, so that an installer that finds no mutex finds no window either.
    const RunningInstance running;
    // The controls of Common Controls 6, which the manifest asks for, come with its library.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // Screen readers reach the controls' accessible objects through the window's thread.
    const ComApartment apartment;
    if (!MainWindow::RegisterWindowClass(instance)) return 1;
    const QuizLocation location = LocateQuizzes(ProgramFolder(), command.path);
    ClockRandom random;
    MainWindow window(instance, location.folder, random);
    if (!window.IsCreated()) {
        TellWindowNotCreated(window.CreationError());
        return 1;
    }
    StartShowing(window, location, command.path);
    return RunMessageLoop(window);
}
