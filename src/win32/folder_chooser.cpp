#include "win32/folder_chooser.h"

#include <shobjidl.h>

#include <string_view>

namespace {

// The chooser's title, as the menu item that opens it says.
constexpr wchar_t kTitle[] = L"フォルダーを開く";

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

}  // namespace

std::optional<std::wstring> ChooseFolderBySystem(HWND owner, const std::wstring& startFolder) {
    Held<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(dialog.Out()))))
        return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // Folders of the file system only (the list reads them), the working folder left as it is
    // (a relative path given later is taken from it), nothing added to the recent files.
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST |
                       FOS_NOCHANGEDIR | FOS_DONTADDTORECENT);
    dialog->SetTitle(kTitle);
    StartAt(*dialog.Get(), startFolder);
    // Cancelled, or the owner closed meanwhile.
    if (FAILED(dialog->Show(owner))) return std::nullopt;
    Held<IShellItem> result;
    if (FAILED(dialog->GetResult(result.Out())) || !result) return std::nullopt;
    return PathOf(*result.Get());
}
