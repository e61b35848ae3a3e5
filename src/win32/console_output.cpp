/*
 * Sends a text to the first place that can take it: a redirected file or pipe gets the bytes as
 * given, the parent's console gets UTF-16, and a message box is the last resort. Failure to reach
 * the console leads on to the box, but a failed write to a file or pipe goes back to the caller as
 * false.
 */
#include "win32/console_output.h"

#include "platform/windows/wide_text.h"
#include "play/form_design.h"
#include "win32/windows_api.h"

namespace {

bool WriteAll(HANDLE file, const std::string& bytes) {
    DWORD written = 0;
    return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

// Character devices, a console's handle among them, count as not redirected.
bool IsRedirected(HANDLE handle) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
    const DWORD type = GetFileType(handle);
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

std::wstring WithConsoleLineBreaks(const std::wstring& text) {
    std::wstring result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An existing pair is left alone: "a\nb\r\n" becomes "a\r\nb\r\n".
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) result += L'\r';
        result += text[i];
    }
    return result;
}

// A console takes UTF-16 whatever its code page, so the Japanese reads right in any of them.
bool WriteToParentConsole(const std::string& text) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    // CONOUT$ opens the attached console's screen itself, whatever the standard handles refer to.
    HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    bool written = false;
    if (console != INVALID_HANDLE_VALUE) {
        // The prompt came back when the program started; the text begins on a line of its own.
        const std::wstring wide = L"\r\n" + WithConsoleLineBreaks(Widen(text));
        DWORD count = 0;
        written = WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &count,
                                nullptr) != 0;
        CloseHandle(console);
    }
    // Reached whether or not the console opened, so a successful attach is undone each time.
    FreeConsole();
    return written;
}

}  // namespace

bool PrintToUser(const std::string& text, bool isError) {
    HANDLE output = GetStdHandle(isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (IsRedirected(output)) return WriteAll(output, text);
    if (WriteToParentConsole(text)) return true;
    MessageBoxW(nullptr, Widen(text).c_str(), Widen(kApplicationTitle).c_str(),
                MB_OK | (isError ? MB_ICONHAND : MB_ICONINFORMATION));
    return true;
}
