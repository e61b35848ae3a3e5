#include "win32/quiz_file_list.h"

#include <commctrl.h>

#include "platform/windows/wide_text.h"

namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

QuizFileList::QuizFileList(HWND listBox) : listBox_(listBox) {
    SetWindowSubclass(listBox_, ListProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

QuizFileList::~QuizFileList() { RemoveWindowSubclass(listBox_, ListProcedure, kSubclassId); }

LRESULT CALLBACK QuizFileList::ListProcedure(HWND listBox, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    if (message == WM_KEYDOWN && reinterpret_cast<QuizFileList*>(self)->PickOnFirstKey(wParam))
        return 0;
    return DefSubclassProc(listBox, message, wParam, lParam);
}

bool QuizFileList::PickOnFirstKey(WPARAM key) {
    // With nothing picked the system's list lets its caret, on the first file, decide: Down
    // would pick the second file, and End under Wine the first.
    if ((key != VK_DOWN && key != VK_END) || SendMessageW(listBox_, LB_GETCURSEL, 0, 0) != LB_ERR)
        return false;
    const LRESULT rows = SendMessageW(listBox_, LB_GETCOUNT, 0, 0);
    if (rows <= 0) return false;
    SendMessageW(listBox_, LB_SETCURSEL, key == VK_DOWN ? 0 : rows - 1, 0);
    // As the list tells its window of a pick by the keyboard.
    SendMessageW(GetParent(listBox_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(listBox_), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(listBox_));
    return true;
}

void QuizFileList::SetNames(const std::vector<std::string>& names) {
    SendMessageW(listBox_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(listBox_, LB_RESETCONTENT, 0, 0);
    names_ = names;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const std::wstring shown = Widen(names_[i]);
        const LRESULT row =
            SendMessageW(listBox_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
        // The list box keeps its own order; each row points at the name it shows.
        if (row >= 0) SendMessageW(listBox_, LB_SETITEMDATA, row, static_cast<LPARAM>(i));
    }
    SendMessageW(listBox_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(listBox_, nullptr, TRUE);
}

std::string QuizFileList::SelectedFileName() const {
    const LRESULT row = SendMessageW(listBox_, LB_GETCURSEL, 0, 0);
    if (row == LB_ERR) return "";
    // A failed query gives LB_ERR (-1), which becomes the largest size_t and fails the bounds
    // check below.
    const auto index = static_cast<std::size_t>(SendMessageW(listBox_, LB_GETITEMDATA, row, 0));
    return index < names_.size() ? names_[index] : "";
}

bool QuizFileList::PickFile(const std::string& name) {
    const LRESULT rows = SendMessageW(listBox_, LB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < rows; ++row) {
        const auto index = static_cast<std::size_t>(SendMessageW(listBox_, LB_GETITEMDATA, row, 0));
        if (index < names_.size() && names_[index] == name) {
            // LB_SETCURSEL sends no LBN_SELCHANGE, so the caller has to tell the form itself, as
            // MainWindow::PickFile does.
            SendMessageW(listBox_, LB_SETCURSEL, row, 0);
            return true;
        }
    }
    return false;
}

bool QuizFileList::IsFileAt(POINT screenPoint) const {
    POINT point = screenPoint;
    ScreenToClient(listBox_, &point);
    const LRESULT hit = SendMessageW(listBox_, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
    // The high word says the point lies outside every item.
    return hit != LB_ERR && HIWORD(hit) == 0;
}
