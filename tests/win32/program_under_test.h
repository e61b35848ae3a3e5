#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The quiz program started by the driver, and the ways to reach its window from outside: window
// messages, as a user's mouse and keyboard or an accessibility tool would reach it.

// Waits until `done` holds, looking every few milliseconds; false if it did not within `limit`.
// Only a guard against a program that hangs: no test depends on how long anything takes.
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(20));

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& utf16);
std::string WindowText(HWND window);
std::string ClassName(HWND window);
// A visible window of the process that owns `programWindow`, found by its title (a box, a
// chooser, a view); nullptr when there is none.
HWND ShownWindowTitled(HWND programWindow, const std::string& title);

// A message box the program has open: its window, title and text.
struct OpenBox {
    HWND window = nullptr;
    std::string title;
    std::string text;
};

class ProgramUnderTest {
public:
    // Starts the program with `args`, in `workingFolder`.
    ProgramUnderTest(const std::filesystem::path& program, const std::vector<std::wstring>& args,
                     const std::filesystem::path& workingFolder);
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // The quiz window once it is shown; nullptr if it did not show.
    HWND Window();
    HWND Control(int id);
    // A visible top-level window of the program with the title, once one is shown; nullptr if
    // none showed.
    HWND WaitForWindowTitled(const std::string& title);
    // Whether the program shows a window of the class now.
    bool ShowsWindowOfClass(const wchar_t* className) const;
    // The control with the keyboard focus in the program.
    HWND Focus() const;

    // The program's message box, once one is open; an empty box if none opened.
    OpenBox WaitForBox();
    // Any message box the program has open now.
    HWND BoxNow() const;
    // Presses the box's OK button and waits until the box has gone.
    bool AnswerBox(const OpenBox& box);

    // Keys and characters as the keyboard gives them, through the program's message queue.
    void PressKey(HWND target, UINT key);
    // The key's press once more while it is held down, as the keyboard repeats it: bit 30 of
    // lParam, the key's previous state, says it was down already.
    void RepeatKey(HWND target, UINT key);
    void Type(HWND target, const std::string& text);
    // A click on a button.
    void Click(HWND button);

    // True once the program has ended, within the wait; its exit code in `exitCode`.
    bool WaitForExit(DWORD& exitCode);
    DWORD ThreadId() const { return threadId_; }

private:
    PROCESS_INFORMATION process_{};
    DWORD threadId_ = 0;
    HWND window_ = nullptr;
};

// Runs the program to its end with its standard output and error in pipes.
struct ProgramOutput {
    DWORD exitCode = 0;
    std::string output;
    std::string error;
};
ProgramOutput RunForOutput(const std::filesystem::path& program,
                           const std::vector<std::wstring>& args);
