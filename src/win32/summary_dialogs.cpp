#include "win32/summary_dialogs.h"

#include <shellapi.h>
#include <shlobj.h>

#include "quiz/native_path.h"
#include "win32/folder_chooser.h"
#include "win32/message_box_style.h"
#include "win32/shown_text.h"

std::optional<std::string> SummaryDialogs::ChooseResultsFolder(const std::string& startFolder) {
    const std::optional<std::wstring> chosen =
        ChooseResultsFolderBySystem(nullptr, PathFromUtf8(startFolder).native());
    if (!chosen) return std::nullopt;
    return Utf8FromPath(*chosen);
}

bool SummaryDialogs::OpenInBrowser(const std::string& path) {
    const std::wstring page = PathFromUtf8(path).native();
    if (pageOpener_) return pageOpener_(page);
    // Above 32 is success; the browser goes on by itself, after this program has ended.
    const auto opened = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return opened > 32;
}

bool SummaryDialogs::ShowMessage(const std::string& text, const std::string& title,
                                 MessageIcon icon) {
    // In front: the chooser that came before it has gone, and nothing else of the program shows.
    MessageBoxW(nullptr, ShownBoxText(text, nullptr).c_str(), ShownTitle(title).c_str(),
                MB_OK | MB_SETFOREGROUND | MessageBoxIconStyle(icon));
    return true;
}

void SummaryDialogs::Beep() { MessageBeep(MB_OK); }

std::string DocumentsFolder() {
    wchar_t* path = nullptr;
    std::string folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = Utf8FromPath(std::filesystem::path(path));
    CoTaskMemFree(path);
    return folder;
}
