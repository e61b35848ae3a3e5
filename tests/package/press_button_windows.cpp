// press-button.exe [?]ID [TEXT]: answers the installer's or the uninstaller's window as a user
// does, for tools/check-package-windows under Wine. It waits for a shown dialog window (a page of
// the setup, or a message box) that has an enabled button ID and, when TEXT is given, a text
// holding TEXT; it prints the dialog's texts in UTF-8 and clicks the button (with "?" before ID,
// it only waits for the dialog). Exit status 1 when no such dialog shows within a minute.
#include <windows.h>

#include <cstdio>
#include <string>

#include "outside_window.h"
#include "platform/windows/wide_text.h"

namespace {

struct Search {
    int id;
    std::wstring text;
    HWND dialog = nullptr;
};

BOOL CALLBACK HoldsText(HWND child, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    if (WindowText(child).find(search->text) == std::wstring::npos) return TRUE;
    search->text.clear();  // found
    return FALSE;
}

BOOL CALLBACK MatchDialog(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    wchar_t className[64] = L"";
    GetClassNameW(window, className, static_cast<int>(std::size(className)));
    HWND button = GetDlgItem(window, search->id);
    if (std::wstring(className) != L"#32770" || !IsWindowVisible(window) || !button ||
        !IsWindowEnabled(button)) {
        return TRUE;
    }
    if (!search->text.empty()) {
        Search inner = *search;
        EnumChildWindows(window, HoldsText, reinterpret_cast<LPARAM>(&inner));
        if (!inner.text.empty()) return TRUE;
    }
    search->dialog = window;
    return FALSE;
}

BOOL CALLBACK PrintText(HWND child, LPARAM) {
    const std::wstring text = WindowText(child);
    if (!text.empty()) std::printf("%s\n", Narrow(text).c_str());
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    const bool click = argv[1][0] != L'?';
    Search search{_wtoi(argv[1] + (click ? 0 : 1)), argc > 2 ? argv[2] : L""};
    for (int tries = 0; tries < 600 && !search.dialog; ++tries) {
        EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
        if (!search.dialog) Sleep(100);
    }
    if (!search.dialog) {
        std::fputs("press-button: no such dialog\n", stderr);
        return 1;
    }
    EnumChildWindows(search.dialog, PrintText, 0);
    std::fflush(stdout);
    if (!click) return 0;
    // Posted: the click runs the setup on, which this program does not wait for, except until
    // the dialog has taken it (a box goes, a page's button is disabled while the setup works),
    // so that the next answer finds the next dialog, not this one again.
    HWND button = GetDlgItem(search.dialog, search.id);
    PostMessageW(button, BM_CLICK, 0, 0);
    for (int tries = 0; tries < 100 && IsWindow(button) && IsWindowEnabled(button) &&
                        IsWindowVisible(search.dialog);
         ++tries) {
        Sleep(100);
    }
    return 0;
}
