/*
 * Polls for the quiz window by class and reads window texts by message, keeping no state.
 */
#include "outside_window.h"

#include "win32/control_ids.h"

std::wstring WindowText(HWND window) {
    wchar_t text[4096] = L"";
    DWORD_PTR copied = 0;
    // If this times out, the text stays empty; a long one is cut to 4095 units.
    SendMessageTimeoutW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, &copied);
    return text;
}

HWND WaitForQuizWindow() {
    // 600 sleeps of 100 ms make the minute.
    for (int tries = 0; tries < 600; ++tries) {
        HWND window = FindWindowW(kMainWindowClass, nullptr);
        if (window && IsWindowVisible(window)) return window;
        Sleep(100);
    }
    return nullptr;
}
