// A bare Win32 window with the controls of the program's window (a list, a label, an edit box, a
// drop-down list and an OK button, in the same styles, under the program's manifest) and nothing
// else: what a window costs to reach the screen under the same system, to measure the program's
// start beside it (tools/perf --windows-start).
#include <windows.h>

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void AddControl(HWND form, const wchar_t* className, const wchar_t* text, DWORD style,
                DWORD extendedStyle, int top) {
    CreateWindowExW(extendedStyle, className, text, WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE | style,
                    10, top, 200, 24, form, nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(0, L"BareWindow", L"bare", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 480, 360, nullptr, nullptr,
                                  instance, nullptr);
    AddControl(window, L"LISTBOX", L"",
               WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS,
               WS_EX_CLIENTEDGE, 10);
    AddControl(window, L"STATIC", L"", SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, 0, 40);
    AddControl(window, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 70);
    AddControl(window, L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 100);
    AddControl(window, L"BUTTON", L"OK", WS_TABSTOP | WS_DISABLED | BS_DEFPUSHBUTTON, 0, 130);
    ShowWindow(window, SW_SHOWDEFAULT);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
