#pragma once

#include "win32/windows_api.h"

// The commands of the file list's context menu (right-click, Shift+F10 or the menu key), as in
// the Qt window: 「フォルダーを開く…」, which Ctrl+O anywhere in the window asks for too, and the
// quiz files made and checked, and the class summary. They only ask: whether any is done now is the
// quiz logic's to decide.
class FolderCommands {
public:
    // `window` is the quiz window, `fileList` its list of quiz files.
    FolderCommands(HWND window, HWND fileList);
    ~FolderCommands();
    FolderCommands(const FolderCommands&) = delete;
    FolderCommands& operator=(const FolderCommands&) = delete;

    // The command the window is sent (WM_COMMAND) for Ctrl+O.
    static constexpr int kOpenFolderCommand = 0x0100;

    // Ctrl+O taken from the queue: true when the message was it, and the window has been sent the
    // command; false for any other message, to be handled as usual.
    bool TranslateKey(MSG& message) const;
    enum class ListCommand { None, OpenFolder, MakeQuiz, CheckQuiz, ResultsSummary };

    // WM_CONTEXTMENU asked for the file list: shows the list's menu while the list is shown, at
    // the point given, or under the picked file when it is asked by keyboard, with the check
    // offered only when `canCheck` and the summary only when `canSum`. Returns the command the
    // user chose in it.
    ListCommand ChosenFromListMenu(LPARAM where, bool canCheck, bool canSum) const;

private:
    // Where the menu opens when asked by keyboard: under the picked file, or at the list's corner.
    POINT KeyboardMenuPoint() const;

    HWND window_;
    HWND fileList_;
    HACCEL accelerators_;
    HMENU listMenu_;
};
