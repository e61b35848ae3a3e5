/*
 * Offers the file list's commands in a popup menu, and the folder command by Ctrl+O as well. The
 * menu and the key table are made once and kept until destruction. The two ways report
 * differently: the key sends the window WM_COMMAND, while the menu sends no command and returns
 * the choice to its caller.
 */
#include "win32/folder_commands.h"

namespace {

// The menu's commands, chosen by their access keys (O as Ctrl+O) or by Enter.
constexpr UINT kOpenFolderItem = 1;
constexpr UINT kMakeQuizItem = 2;
constexpr UINT kCheckQuizItem = 3;
constexpr UINT kResultsSummaryItem = 4;
// The part after the tab is only shown beside the item; the key itself works through the
// accelerator table.
constexpr wchar_t kOpenFolderText[] = L"フォルダーを開く(&O)…\tCtrl+O";
constexpr wchar_t kMakeQuizText[] = L"問題ファイルを作る(&M)…";
constexpr wchar_t kCheckQuizText[] = L"問題ファイルを確かめる(&C)";
constexpr wchar_t kResultsSummaryText[] = L"結果のまとめを見る(&R)";

}  // namespace

FolderCommands::FolderCommands(HWND window, HWND fileList)
    : window_(window), fileList_(fileList), listMenu_(CreatePopupMenu()) {
    ACCEL openFolder{FCONTROL | FVIRTKEY, 'O', kOpenFolderCommand};
    accelerators_ = CreateAcceleratorTableW(&openFolder, 1);
    AppendMenuW(listMenu_, MF_STRING, kOpenFolderItem, kOpenFolderText);
    AppendMenuW(listMenu_, MF_STRING, kMakeQuizItem, kMakeQuizText);
    AppendMenuW(listMenu_, MF_STRING, kCheckQuizItem, kCheckQuizText);
    AppendMenuW(listMenu_, MF_STRING, kResultsSummaryItem, kResultsSummaryText);
}

FolderCommands::~FolderCommands() {
    DestroyMenu(listMenu_);
    DestroyAcceleratorTable(accelerators_);
}

// The command has been handled by the window when this returns true, so the message must not be
// dispatched as well.
bool FolderCommands::TranslateKey(MSG& message) const {
    // Only the window's own keys: a box or chooser it owns handles its own.
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
    return TranslateAcceleratorW(window_, accelerators_, &message) != 0;
}

FolderCommands::ListCommand FolderCommands::ChosenFromListMenu(LPARAM where, bool canCheck,
                                                               bool canSum) const {
    if (!IsWindowVisible(fileList_)) return ListCommand::None;
    // The menu is reused, so both states are set at each opening, or the last one's would remain.
    EnableMenuItem(listMenu_, kCheckQuizItem, MF_BYCOMMAND | (canCheck ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(listMenu_, kResultsSummaryItem,
                   MF_BYCOMMAND | (canSum ? MF_ENABLED : MF_GRAYED));
    // (-1, -1) when asked by keyboard.
    POINT point{static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
    // Both halves must be -1: a click at (-1, 200), on a monitor left of the main one, keeps its
    // own point.
    if (where == -1) point = KeyboardMenuPoint();
    // Returns the chosen item's number, or 0 when the menu is dismissed, which is why no item is
    // numbered 0.
    const UINT chosen = TrackPopupMenu(listMenu_, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                       point.x, point.y, 0, window_, nullptr);
    switch (chosen) {
        case kOpenFolderItem:
            return ListCommand::OpenFolder;
        case kMakeQuizItem:
            return ListCommand::MakeQuiz;
        case kCheckQuizItem:
            return ListCommand::CheckQuiz;
        case kResultsSummaryItem:
            return ListCommand::ResultsSummary;
    }
    return ListCommand::None;
}

POINT FolderCommands::KeyboardMenuPoint() const {
    RECT place{};
    const LRESULT row = SendMessageW(fileList_, LB_GETCURSEL, 0, 0);
    if (row == LB_ERR ||
        SendMessageW(fileList_, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&place)) == LB_ERR)
        place = RECT{};
    // A picked row reaching from 32 down to 48 opens the menu at 48; with no row the zero
    // rectangle gives the list's top left corner.
    POINT point{place.left, place.bottom};
    // The row's rectangle is in the list's client coordinates, but the menu is placed in screen
    // coordinates.
    ClientToScreen(fileList_, &point);
    return point;
}
