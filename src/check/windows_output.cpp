#include "check/windows_output.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/windows/wide_text.h"

WindowsOutput::WindowsOutput(void* handle) : handle_(handle), console_(false) {
    DWORD mode = 0;
    console_ = handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
    setp(buffer_, buffer_ + sizeof buffer_);
}

WindowsOutput::~WindowsOutput() {
    WriteBuffered();
    // A character cut at the very end is written all the same, as U+FFFD.
    if (pptr() != pbase()) WriteBytes(std::string_view(pbase(), pptr() - pbase()));
}

WindowsOutput::int_type WindowsOutput::overflow(int_type c) {
    if (!WriteBuffered()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int WindowsOutput::sync() { return WriteBuffered() ? 0 : -1; }

// Writes what the buffer holds, but for the start of a character cut at its end, which moves to
// the buffer's front.
bool WindowsOutput::WriteBuffered() {
    const std::string_view held(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    const std::size_t whole = console_ ? WholeCharactersLength(held) : held.size();
    const bool written = WriteBytes(held.substr(0, whole));
    const std::size_t kept = held.size() - whole;
    std::copy(held.end() - static_cast<std::ptrdiff_t>(kept), held.end(), buffer_);
    setp(buffer_, buffer_ + sizeof buffer_);
    pbump(static_cast<int>(kept));
    return written;
}

bool WindowsOutput::WriteBytes(std::string_view bytes) {
    if (bytes.empty()) return true;
    if (console_) return WriteToConsole(bytes);
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                       nullptr) ||
            written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

bool WindowsOutput::WriteToConsole(std::string_view utf8) {
    const std::wstring text = Widen(utf8);
    std::wstring_view rest = text;
    while (!rest.empty()) {
        DWORD written = 0;
        if (!WriteConsoleW(handle_, rest.data(), static_cast<DWORD>(rest.size()), &written,
                           nullptr) ||
            written == 0) {
            return false;
        }
        rest.remove_prefix(written);
    }
    return true;
}

std::size_t WholeCharactersLength(std::string_view utf8) {
    // A character is at most four bytes, so only the last three can start one that is cut.
    const std::size_t size = utf8.size();
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, size); ++back) {
        const auto byte = static_cast<unsigned char>(utf8[size - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return needed > back ? size - back : size;
    }
    return size;
}

bool ShouldWaitForAKey(bool outputIsConsole, unsigned long consoleProcesses) {
    return outputIsConsole && consoleProcesses == 1;
}

namespace {

// Waits until a key goes down in the console (the mouse and resizing do not count).
void ReadOneKey(HANDLE input) {
    INPUT_RECORD record{};
    DWORD read = 0;
    while (ReadConsoleInputW(input, &record, 1, &read) && read == 1) {
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) return;
    }
}

}  // namespace

void WaitForAKeyIfTheConsoleIsOwn(std::ostream& out, const WindowsOutput& outBuffer) {
    DWORD processes[2];
    const DWORD count = GetConsoleProcessList(processes, 2);
    if (!ShouldWaitForAKey(outBuffer.IsConsole(), count)) return;
    out << "\n何かキーを押すと閉じます。" << std::flush;
    const HANDLE input =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (input == INVALID_HANDLE_VALUE) return;
    ReadOneKey(input);
    CloseHandle(input);
}
