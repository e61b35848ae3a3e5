/*
 * Starts a program as a separate process and plays its user from outside. Windows are found by
 * process id and class or title, polled for with WaitUntil, read through sent messages and driven
 * by posted ones. ProgramUnderTest holds the process handles until its destructor, which ends a
 * program still running. RunForOutput is a path of its own: it runs a program and collects both
 * output streams through pipes.
 */
#include "program_under_test.h"

#include <thread>

#include "win32/control_ids.h"

namespace {

// Quotes each part so that spaces do not split it: p.exe with the argument a b gives "p.exe" "a
// b". Nothing is escaped, so an argument must not contain a quote or end in a backslash.
std::wstring CommandLineOf(const std::filesystem::path& program,
                           const std::vector<std::wstring>& args) {
    std::wstring line = L"\"" + program.wstring() + L"\"";
    for (const std::wstring& arg : args) line += L" \"" + arg + L"\"";
    return line;
}

struct WindowSearch {
    DWORD processId;
    const wchar_t* className;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (processId == search->processId && IsWindowVisible(window) &&
        wcscmp(name, search->className) == 0) {
        search->found = window;
        // Ends the enumeration at the first match; without one, `found` stays null.
        return FALSE;
    }
    return TRUE;
}

HWND FindTopWindow(DWORD processId, const wchar_t* className) {
    WindowSearch search{processId, className, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string ReadAll(HANDLE pipe) {
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    // ReadFile fails once the pipe is drained and its last write end is closed, which ends the
    // loop. The caller must therefore have closed its own write end first.
    while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    return bytes;
}

}  // namespace

// Asks `done` before looking at the clock, so it is called at least once even with a limit of
// zero. The limit is not checked during a call, so a `done` that blocks can overrun it.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::wstring Widen(const std::string& utf8) {
    // The conversion treats a length of zero as an error, so empty text is answered here.
    if (utf8.empty()) return {};
    // The first call only measures, the second converts. With the size given, no terminator is
    // counted: the 3 bytes of "あ" give a length of 1.
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
    return wide;
}

std::string Narrow(const std::wstring& utf16) {
    if (utf16.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), narrow.data(),
                        length, nullptr, nullptr);
    return narrow;
}

std::string WindowText(HWND window) {
    // Uses messages because GetWindowTextW cannot read a control's text in another process.
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    // WM_GETTEXT counts the terminator in the buffer size but not in its result: "OK" has length
    // 2, needs a buffer of 3 and reads 2, to which the text is then cut.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto read =
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(read));
    return Narrow(text);
}

namespace {

struct Found {
    DWORD process;
    std::string title;
    HWND window = nullptr;
};

// The shown top-level window of that process and title, or nullptr.
HWND ShownWindowOfProcessTitled(DWORD process, const std::string& title) {
    Found found{process, title};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& found = *reinterpret_cast<Found*>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            // The text is compared last, so that messages go only to visible windows of this
            // process and an unresponsive window elsewhere cannot hold up the search.
            if (process != found.process || !IsWindowVisible(window) ||
                WindowText(window) != found.title)
                return TRUE;
            found.window = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.window;
}

}  // namespace

HWND ShownWindowTitled(HWND programWindow, const std::string& title) {
    DWORD process = 0;
    GetWindowThreadProcessId(programWindow, &process);
    return ShownWindowOfProcessTitled(process, title);
}

std::string ClassName(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return Narrow(name);
}

ProgramUnderTest::ProgramUnderTest(const std::filesystem::path& program,
                                   const std::vector<std::wstring>& args,
                                   const std::filesystem::path& workingFolder) {
    // A mutable string, because CreateProcessW may write into the command line it is given.
    std::wstring line = CommandLineOf(program, args);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       workingFolder.c_str(), &startup, &process_)) {
        threadId_ = process_.dwThreadId;
    }
}

ProgramUnderTest::~ProgramUnderTest() {
    if (!process_.hProcess) return;
    // A test that failed half-way leaves the program running; it must not outlive the test.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 99);
        // TerminateProcess only begins the ending; the wait lets the process release its files
        // before the test clears its folders.
        WaitForSingleObject(process_.hProcess, 10000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND ProgramUnderTest::Window() {
    // The handle is kept once found, even after the window is destroyed. A search that timed out
    // leaves null, so the next call searches again.
    if (window_) return window_;
    if (!process_.hProcess) return nullptr;
    WaitUntil([this] {
        window_ = FindTopWindow(process_.dwProcessId, kMainWindowClass);
        return window_ != nullptr;
    });
    return window_;
}

HWND ProgramUnderTest::WaitForWindowTitled(const std::string& title) {
    if (!process_.hProcess) return nullptr;
    HWND window = nullptr;
    WaitUntil([&] {
        window = ShownWindowOfProcessTitled(process_.dwProcessId, title);
        return window != nullptr;
    });
    return window;
}

bool ProgramUnderTest::ShowsWindowOfClass(const wchar_t* className) const {
    return FindTopWindow(process_.dwProcessId, className) != nullptr;
}

HWND ProgramUnderTest::Control(int id) { return GetDlgItem(Window(), id); }

HWND ProgramUnderTest::Focus() const {
    // GetFocus would tell only of the calling thread's queue; this asks about the program's first
    // thread.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(threadId_, &info)) return nullptr;
    return info.hwndFocus;
}

HWND ProgramUnderTest::BoxNow() const { return FindTopWindow(process_.dwProcessId, L"#32770"); }

// On timeout the returned box has a null window, which AnswerBox turns into false.
OpenBox ProgramUnderTest::WaitForBox() {
    OpenBox box;
    HWND found = nullptr;
    // The box is ready once its text is in place.
    if (!WaitUntil([&] {
            found = BoxNow();
            return found && GetDlgItem(found, 0xFFFF) && GetDlgItem(found, IDOK);
        }))
        return box;
    box.window = found;
    box.title = WindowText(found);
    box.text = WindowText(GetDlgItem(found, 0xFFFF));
    return box;
}

bool ProgramUnderTest::AnswerBox(const OpenBox& box) {
    if (!box.window) return false;
    // Posted, because a sent click would block here for as long as its handler runs, for instance
    // while a further box is open.
    PostMessageW(GetDlgItem(box.window, IDOK), BM_CLICK, 0, 0);
    return WaitUntil([&] { return !IsWindow(box.window) || !IsWindowVisible(box.window); });
}

void ProgramUnderTest::PressKey(HWND target, UINT key) {
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    // The low word is the repeat count, the scan code starts at bit 16, and bits 30 and 31 mark a
    // release. For Enter, scan code 0x1C, that gives 0x001C0001 down and 0xC01C0001 up.
    PostMessageW(target, WM_KEYDOWN, key, 1 | (scan << 16));
    PostMessageW(target, WM_KEYUP, key, 1 | (scan << 16) | (3u << 30));
}

void ProgramUnderTest::RepeatKey(HWND target, UINT key) {
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    // Bit 30 says the key was already down, as auto-repeat does; no release follows.
    PostMessageW(target, WM_KEYDOWN, key, 1 | (scan << 16) | (1u << 30));
}

void ProgramUnderTest::Type(HWND target, const std::string& text) {
    // Posts characters without key messages; one outside the basic plane goes as its two
    // surrogates in order.
    for (wchar_t unit : Widen(text)) PostMessageW(target, WM_CHAR, unit, 1);
}

void ProgramUnderTest::Click(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

bool ProgramUnderTest::WaitForExit(DWORD& exitCode) {
    // On false, `exitCode` is left as the caller set it.
    if (!process_.hProcess || WaitForSingleObject(process_.hProcess, 20000) != WAIT_OBJECT_0)
        return false;
    GetExitCodeProcess(process_.hProcess, &exitCode);
    return true;
}

ProgramOutput RunForOutput(const std::filesystem::path& program,
                           const std::vector<std::wstring>& args) {
    ProgramOutput result;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE outRead, outWrite, errRead, errWrite;
    CreatePipe(&outRead, &outWrite, &inherit, 0);
    CreatePipe(&errRead, &errWrite, &inherit, 0);
    // Only the write ends are for the child; the read ends stay with this process.
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    std::wstring line = CommandLineOf(program, args);
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    // The child has its own copies by now. If these stayed open, the pipes would never report
    // their end and ReadAll would block.
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (started) {
        // Small outputs: the pipes hold them whole, so reading one after the other cannot stall.
        result.output = ReadAll(outRead);
        result.error = ReadAll(errRead);
        WaitForSingleObject(process.hProcess, 20000);
        // A program that outlasts the wait reports STILL_ACTIVE, 259.
        GetExitCodeProcess(process.hProcess, &result.exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        result.exitCode = 0xFFFFFFFF;
    }
    CloseHandle(outRead);
    CloseHandle(errRead);
    return result;
}
