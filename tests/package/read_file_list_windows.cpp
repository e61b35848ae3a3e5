// read-file-list.exe: prints the file list of the ブリモラ window that is open on the desktop, as a
// program reaching it from outside through window messages reads it. tools/check-package-windows
// runs it under Wine after opening a quiz file through its association, to see which file the
// window offers. It waits for the window to be shown, then writes, in UTF-8, one line per listed
// file, the picked one marked "* " and the others "  ". Exit status 1 when no window shows.
#include <windows.h>

#include <cstdio>
#include <string>

#include "outside_window.h"
#include "platform/windows/wide_text.h"
#include "win32/control_ids.h"

namespace {

std::wstring ItemText(HWND list, LRESULT index) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, index, 0);
    if (length == LB_ERR) return {};
    std::wstring text(length + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(length);
    return text;
}

}  // namespace

int wmain() {
    HWND window = WaitForQuizWindow();
    HWND list = window ? GetDlgItem(window, kFileListId) : nullptr;
    if (!list) {
        std::fputs("read-file-list: no ブリモラ window with a file list\n", stderr);
        return 1;
    }
    const LRESULT picked = SendMessageW(list, LB_GETCURSEL, 0, 0);
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::printf("%s%s\n", i == picked ? "* " : "  ", Narrow(ItemText(list, i)).c_str());
    }
    return 0;
}
