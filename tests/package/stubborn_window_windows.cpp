// stubborn-window.exe: stands for a ブリモラ that will not end, to check that the installer and
// the uninstaller then change nothing and fail. It holds the program's running mutex and shows a
// top-level window of the program's class, as ブリモラ does, but ignores WM_CLOSE. It writes
// "ready" on its output once both are there. tools/check-package-windows starts it under Wine
// and ends it itself; it ends on its own after two minutes, so that it never outlives a check.
#include <windows.h>

#include <cstdio>

#include "win32/control_ids.h"
#include "win32/running_instance.h"

namespace {

constexpr UINT kLifetimeMs = 120'000;

LRESULT CALLBACK IgnoreClosing(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            return 0;
        case WM_TIMER:
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int wmain() {
    const RunningInstance running;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = IgnoreClosing;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kMainWindowClass;
    if (!RegisterClassW(&windowClass)) return 1;
    HWND window =
        CreateWindowExW(0, kMainWindowClass, L"ブリモラ", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                        300, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window) return 1;
    SetTimer(window, 1, kLifetimeMs, nullptr);
    std::puts("ready");
    std::fflush(stdout);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
