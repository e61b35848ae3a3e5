#pragma once

#include "win32/windows_api.h"

// The two ways to ask for another folder of quizzes, as in the Qt window: Ctrl+O anywhere in the
// window, and 「フォルダーを開く…」 in the file list's context menu (right-click, Shift+F10 or the
// menu key). Both only ask: whether a folder is chosen now is the quiz logic's to decide.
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
    // WM_CONTEXTMENU asked for the file list: shows the list's menu while the list is shown, at
    // the point given, or under the picked file when it is asked by keyboard. True when the user
    // chose 「フォルダーを開く…」 in it.
    bool ChosenFromListMenu(LPARAM where) const;

private:
    // Where the menu opens when asked by keyboard: under the picked file, or at the list's corner.
    POINT KeyboardMenuPoint() const;

    HWND window_;
    HWND fileList_;
    HACCEL accelerators_;
    HMENU listMenu_;
};
