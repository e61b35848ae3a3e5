#include "win32/folder_chooser.h"

#include <shobjidl.h>

#include <span>
#include <string_view>

namespace {

// The choosers' titles, as the menu items that open them say.
constexpr wchar_t kFolderTitle[] = L"フォルダーを開く";
constexpr wchar_t kSourceTitle[] = L"問題ファイルを作る";
// Says what to pick, as nothing else on screen does when the Start menu opens it.
constexpr wchar_t kResultsTitle[] = L"結果のまとめ：結果のフォルダーを選んでください";

// The kinds of file a quiz is made from. Excel's "Unicode テキスト" and a GIFT file may both end
// in .txt; the checker tells them apart by their contents.
constexpr COMDLG_FILTERSPEC kSourceTypes[] = {
    {L"表計算", L"*.csv;*.tsv;*.txt"},
    {L"GIFT", L"*.gift;*.txt"},
    {L"Moodle XML", L"*.xml"},
    {L"すべてのファイル", L"*.*"},
};

// Releases a COM interface when it goes.
template <typename Interface>
class Held {
public:
    Held() = default;
    ~Held() {
        if (pointer_) pointer_->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    Interface** Out() { return &pointer_; }
    Interface* Get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    Interface* pointer_ = nullptr;
};

// The folder as the shell parses it: the extended-length form ("\\?\C:\...", "\\?\UNC\...") is
// the file functions' own, and the shell takes the path written as usual.
std::wstring AsTheShellWritesIt(std::wstring_view path) {
    constexpr std::wstring_view kUncExtended = LR"(\\?\UNC\)";
    constexpr std::wstring_view kExtended = LR"(\\?\)";
    if (path.starts_with(kUncExtended))
        return LR"(\\)" + std::wstring(path.substr(kUncExtended.size()));
    if (path.starts_with(kExtended)) return std::wstring(path.substr(kExtended.size()));
    return std::wstring(path);
}

// Opens the chooser at the folder, as the listed folder is the one the user is likely to go
// from; the system's memory of the last folder does not override it.
void StartAt(IFileOpenDialog& dialog, const std::wstring& startFolder) {
    if (startFolder.empty()) return;
    Held<IShellItem> folder;
    if (SUCCEEDED(SHCreateItemFromParsingName(AsTheShellWritesIt(startFolder).c_str(), nullptr,
                                              IID_PPV_ARGS(folder.Out()))))
        dialog.SetFolder(folder.Get());
}

std::optional<std::wstring> PathOf(IShellItem& item) {
    wchar_t* path = nullptr;
    if (FAILED(item.GetDisplayName(SIGDN_FILESYSPATH, &path)) || !path) return std::nullopt;
    std::wstring chosen = path;
    CoTaskMemFree(path);
    return chosen;
}

// The system's open dialog with the options and title given, and the file types when any;
// the path chosen, or nothing.
std::optional<std::wstring> ChooseBySystem(HWND owner, const std::wstring& startFolder,
                                           FILEOPENDIALOGOPTIONS wanted, const wchar_t* title,
                                           std::span<const COMDLG_FILTERSPEC> types) {
    Held<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(dialog.Out()))))
        return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // Of the file system only (the program reads them), the working folder left as it is (a
    // relative path given later is taken from it), nothing added to the recent files.
    dialog->SetOptions(options | wanted | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST |
                       FOS_NOCHANGEDIR | FOS_DONTADDTORECENT);
    dialog->SetTitle(title);
    if (!types.empty()) dialog->SetFileTypes(static_cast<UINT>(types.size()), types.data());
    StartAt(*dialog.Get(), startFolder);
    // Cancelled, or the owner closed meanwhile.
    if (FAILED(dialog->Show(owner))) return std::nullopt;
    Held<IShellItem> result;
    if (FAILED(dialog->GetResult(result.Out())) || !result) return std::nullopt;
    return PathOf(*result.Get());
}

}  // namespace

std::optional<std::wstring> ChooseFolderBySystem(HWND owner, const std::wstring& startFolder) {
    return ChooseBySystem(owner, startFolder, FOS_PICKFOLDERS, kFolderTitle, {});
}

std::optional<std::wstring> ChooseResultsFolderBySystem(HWND owner,
                                                        const std::wstring& startFolder) {
    return ChooseBySystem(owner, startFolder, FOS_PICKFOLDERS, kResultsTitle, {});
}

std::optional<std::wstring> ChooseQuizSourceBySystem(HWND owner, const std::wstring& startFolder) {
    return ChooseBySystem(owner, startFolder, FOS_FILEMUSTEXIST, kSourceTitle, kSourceTypes);
}
