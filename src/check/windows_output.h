#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string_view>

// Standard output or standard error of the Windows checker, taking UTF-8. To a console it writes
// UTF-16 through WriteConsoleW, so that Japanese reads correctly in cmd.exe and PowerShell
// whatever the console's code page; to a file or a pipe it writes the UTF-8 bytes as they are,
// with no line ends changed, the same bytes as on Linux. A failed write fails the stream.
class WindowsOutput : public std::streambuf {
public:
    // `handle` is a HANDLE such as GetStdHandle gives.
    explicit WindowsOutput(void* handle);
    ~WindowsOutput() override;
    WindowsOutput(const WindowsOutput&) = delete;
    WindowsOutput& operator=(const WindowsOutput&) = delete;

    bool IsConsole() const { return console_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool WriteBuffered();
    bool WriteBytes(std::string_view bytes);
    bool WriteToConsole(std::string_view utf8);

    void* handle_;
    bool console_;
    char buffer_[4096];
};

// How many bytes at the start of `utf8` end on a character's boundary: all of them unless the
// text ends inside a character, which a console write must leave for the next one.
std::size_t WholeCharactersLength(std::string_view utf8);

// True when the checker should wait for a key before it ends: its standard output is a console,
// and that console was made for it alone (`consoleProcesses`, what GetConsoleProcessList counts,
// is 1), as when it is started from Explorer by a double-click or with files dropped on it. Such
// a console closes with the process, before its report could be read; from a prompt the console
// is the prompt's too, and the checker ends as it always has.
bool ShouldWaitForAKey(bool outputIsConsole, unsigned long consoleProcesses);

// Asks for a key in Japanese on `out` and waits for one, read from the console's own input (not
// standard input, which may be redirected), when ShouldWaitForAKey says so for `outBuffer`.
void WaitForAKeyIfTheConsoleIsOwn(std::ostream& out, const WindowsOutput& outBuffer);
