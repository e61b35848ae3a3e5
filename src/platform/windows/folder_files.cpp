#include <windows.h>

#include <filesystem>
#include <functional>

#include "platform/windows/extended_path.h"
#include "platform/windows/link_target.h"
#include "quiz/folder_files.h"
#include "quiz/native_path.h"

namespace {

bool IsRegularFile(const std::filesystem::path& folder, const WIN32_FIND_DATAW& entry) {
    if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return false;
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) return true;
    // A link: listed when it leads to a regular file.
    const DWORD attributes = AttributesBehindLink(ExtendedLengthPath(folder / entry.cFileName));
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Calls `take` with each entry of the folder, in the order the system gives them.
void ForEachEntry(const std::filesystem::path& path,
                  const std::function<void(const WIN32_FIND_DATAW&)>& take,
                  std::error_code& error) {
    error.clear();
    // "*" names every entry; the names are then judged by the caller. A narrower pattern such as
    // "*.tst" would also match longer extensions through the short 8.3 names (a.tstx).
    WIN32_FIND_DATAW entry;
    // A path of any length, also one longer than MAX_PATH.
    const HANDLE search =
        FindFirstFileExW(ExtendedLengthPath(path / L"*").c_str(), FindExInfoBasic, &entry,
                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        // An empty drive root has no entries at all; that is no error.
        if (code != ERROR_FILE_NOT_FOUND)
            error = std::error_code(static_cast<int>(code), std::system_category());
        return;
    }
    do {
        take(entry);
    } while (FindNextFileW(search, &entry));
    const DWORD code = GetLastError();
    if (code != ERROR_NO_MORE_FILES)
        error = std::error_code(static_cast<int>(code), std::system_category());
    FindClose(search);
}

std::string EntryName(const WIN32_FIND_DATAW& entry) {
    const std::wstring_view units = entry.cFileName;
    return Utf8FromPath(std::filesystem::path(units));
}

bool IsDotEntry(const std::string& name) { return name == "." || name == ".."; }

}  // namespace

std::vector<FolderEntry> FolderEntries(const std::string& folder,
                                       const std::function<bool(const std::string&)>& wanted,
                                       std::error_code& error) {
    std::vector<FolderEntry> found;
    const std::filesystem::path path = PathFromUtf8(folder);
    ForEachEntry(
        path,
        [&](const WIN32_FIND_DATAW& entry) {
            std::string name = EntryName(entry);
            if (IsDotEntry(name) || !wanted(name)) return;
            const bool regularFile = IsRegularFile(path, entry);
            found.push_back({std::move(name), regularFile});
        },
        error);
    return found;
}
