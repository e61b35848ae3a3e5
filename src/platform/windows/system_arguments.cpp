#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "check/system_arguments.h"
#include "platform/windows/extended_path.h"
#include "platform/windows/windows_error.h"
#include "quiz/wtf8.h"

namespace {

bool IsWildcard(char16_t unit) { return unit == u'*' || unit == u'?'; }

bool HasWildcard(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), IsWildcard);
}

// Where the path's last part starts: behind its last separator, or behind the colon of a drive
// ("C:*.tst").
std::size_t LastPartStart(std::u16string_view path) {
    const std::size_t separator = path.find_last_of(u"\\/");
    if (separator != std::u16string_view::npos) return separator + 1;
    return path.size() >= 2 && path[1] == u':' ? 2 : 0;
}

// The "?" of "\\?\C:\..." and the "." of "\\.\..." are part of the path's form, no wildcard.
std::u16string_view WithoutLongPathPrefix(std::u16string_view path) {
    if (path.starts_with(u"\\\\?\\") || path.starts_with(u"\\\\.\\")) path.remove_prefix(4);
    return path;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The units of the character at `at`: two for a surrogate pair, one otherwise.
std::size_t CharacterUnits(std::u16string_view text, std::size_t at) {
    return IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]) ? 2
                                                                                             : 1;
}

// Names compare as Windows compares them: ordinal, without regard to letter case.
int CompareIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return CompareStringOrdinal(
        reinterpret_cast<const wchar_t*>(a.data()), static_cast<int>(a.size()),
        reinterpret_cast<const wchar_t*>(b.data()), static_cast<int>(b.size()), TRUE);
}

// "*" is any run of characters, "?" any one character, and anything else itself in either case.
bool Matches(std::u16string_view pattern, std::u16string_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = std::u16string_view::npos;  // the last "*" passed, to fall back on
    std::size_t starName = 0;                      // where in the name that "*" stops for now
    while (n < name.size()) {
        const std::size_t units = CharacterUnits(name, n);
        if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            starName = n;
        } else if (p < pattern.size() && pattern[p] == u'?') {
            ++p;
            n += units;
        } else if (p < pattern.size() &&
                   CompareIgnoringCase(pattern.substr(p, 1), name.substr(n, 1)) == CSTR_EQUAL) {
            ++p;
            ++n;
        } else if (star != std::u16string_view::npos) {
            // Let the last "*" take one more character, and go on behind it.
            p = star + 1;
            starName += CharacterUnits(name, starName);
            n = starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

// As in the command prompt, "*.*" is every file and "name.*" also the name without a dot.
bool MatchesAsWindows(std::u16string_view pattern, std::u16string_view name) {
    if (Matches(pattern, name)) return true;
    return pattern.ends_with(u".*") && Matches(pattern.substr(0, pattern.size() - 2), name) &&
           name.find(u'.') == std::u16string_view::npos;
}

FileArgument Problem(std::string problem) { return {{}, std::move(problem)}; }

}  // namespace

FileArgument ExpandFileArgument(const std::string& argument) {
    const std::u16string path = Utf16FromWtf8(argument);
    const std::size_t lastPart = LastPartStart(path);
    const std::u16string_view folder = std::u16string_view(path).substr(0, lastPart);
    const std::u16string_view pattern = std::u16string_view(path).substr(lastPart);
    if (HasWildcard(WithoutLongPathPrefix(folder))) {
        return Problem("ワイルドカード（* と ?）は、パスの最後の名前にだけ使えます。");
    }
    if (!HasWildcard(pattern)) return {{argument}, {}};

    // Every entry of the folder is listed and judged here: a pattern given to Windows would also
    // match through the short 8.3 names ("*.tst" would find a.tstx). The folder may be deeper
    // than MAX_PATH, as a file given by name may.
    const std::wstring everything = ExtendedLengthPath(std::filesystem::path(
        std::wstring(reinterpret_cast<const wchar_t*>(folder.data()), folder.size()) + L"*"));
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileExW(everything.c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (OpenFailureOfWindowsError(error) == OpenFailure::Missing) {
            return Problem("一致するファイルがありません。");
        }
        return Problem("一致するファイルを探せません（システムの理由: " + WindowsErrorText(error) +
                       "）。");
    }
    std::vector<std::u16string> names;
    do {
        // A folder is no quiz file, and "." and ".." are folders.
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        const std::u16string name(reinterpret_cast<const char16_t*>(entry.cFileName));
        if (MatchesAsWindows(pattern, name)) names.push_back(name);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    if (names.empty()) return Problem("一致するファイルがありません。");

    std::sort(names.begin(), names.end(), [](const std::u16string& a, const std::u16string& b) {
        const int order = CompareIgnoringCase(a, b);
        return order == CSTR_EQUAL ? a < b : order == CSTR_LESS_THAN;
    });
    FileArgument expanded;
    for (const std::u16string& name : names) {
        expanded.files.push_back(Wtf8FromUtf16(std::u16string(folder) + name));
    }
    return expanded;
}

bool IsSystemHelpOption(const std::string& argument) { return argument == "/?"; }

std::string SystemHelpNotes() {
    return "\n"
           "ファイルの名前の最後の部分には、ワイルドカードが使えます（* は何文字でも、? は 1 "
           "文字。例: *.tst）。一致するファイルを名前の順に確かめます。フォルダーは確かめません。"
           "\n"
           "/? は --help と同じです。\n";
}
