#include "platform/windows/extended_path.h"

#include <windows.h>

namespace {

constexpr std::wstring_view kExtendedPrefix = LR"(\\?\)";
constexpr std::wstring_view kUncExtendedPrefix = LR"(\\?\UNC\)";
constexpr std::wstring_view kDevicePrefix = LR"(\\.\)";
constexpr std::wstring_view kUncPrefix = LR"(\\)";

// Below MAX_PATH: a folder's path must leave room for a file name of 8.3 characters, and the
// listing of a folder adds "\*" to it.
constexpr std::size_t kLongestShortPath = MAX_PATH - 12;

bool IsAsItStands(std::wstring_view path) {
    return path.starts_with(kExtendedPrefix) || path.starts_with(kDevicePrefix);
}

}  // namespace

std::wstring FullPath(const std::filesystem::path& path) {
    const std::wstring& given = path.native();
    if (given.empty() || IsAsItStands(given)) return given;
    // The first call tells the size with the ending NUL, the second the length without it; the
    // working folder may change between them in another thread, so the second is checked.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const DWORD size = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
        if (size == 0) return given;
        std::wstring full(size, L'\0');
        const DWORD length = GetFullPathNameW(given.c_str(), size, full.data(), nullptr);
        if (length == 0) return given;
        if (length < size) {
            full.resize(length);
            return full;
        }
    }
    return given;
}

std::wstring ExtendedLengthPath(const std::filesystem::path& path) {
    const std::wstring& given = path.native();
    if (IsAsItStands(given)) return given;
    const std::wstring full = FullPath(path);
    if (full.size() <= kLongestShortPath || IsAsItStands(full)) return given;
    if (full.starts_with(kUncPrefix))
        return std::wstring(kUncExtendedPrefix) + full.substr(kUncPrefix.size());
    // "C:\...": anything else the system would not have made absolute.
    if (full.size() < 3 || full[1] != L':') return given;
    return std::wstring(kExtendedPrefix) + full;
}
