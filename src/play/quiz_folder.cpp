/*
 * Picks files out of a folder by name, with A to Z matched in either case. Both searches hand
 * FolderFiles a name test and share one ordering, so the result does not hang on the order the
 * system lists files in.
 */
#include "play/quiz_folder.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "quiz/ascii_case.h"
#include "quiz/folder_files.h"
#include "quiz/folder_settings.h"

namespace {

bool EndsWithIgnoringCase(std::string_view name, std::string_view lowerSuffix) {
    // Without this, the subtraction below would wrap round for a short name and substr would
    // throw.
    if (name.size() < lowerSuffix.size()) return false;
    const std::string_view end = name.substr(name.size() - lowerSuffix.size());
    // Only the name's letters are lowered, so the suffix must be passed in lower case.
    return std::equal(end.begin(), end.end(), lowerSuffix.begin(),
                      [](char a, char b) { return LowerAsciiLetter(a) == b; });
}

// Names in any encoding compare byte by byte with A to Z lowered ("a.qz" before "B.tst"); names
// equal but for case keep a fixed order all the same.
bool ComesBefore(const std::string& a, const std::string& b) {
    const std::string lowerA = LoweredAscii(a);
    const std::string lowerB = LoweredAscii(b);
    // "A.tst" and "a.tst" tie once lowered; the raw bytes then put "A.tst" first.
    return lowerA != lowerB ? lowerA < lowerB : a < b;
}

}  // namespace

std::string AddBackslash(const std::string& path) {
    if (!path.empty() && path.back() == kPathSeparator) return path;
    return path + kPathSeparator;
}

bool IsQuizFileName(const std::string& name) {
    return EndsWithIgnoringCase(name, ".tst") || EndsWithIgnoringCase(name, ".qz");
}

std::vector<std::string> ListQuizFiles(const std::string& folder) {
    std::error_code error;
    std::vector<std::string> names = FolderFiles(folder, IsQuizFileName, error);
    std::sort(names.begin(), names.end(), ComesBefore);
    return names;
}

std::string SettingsFileNameIn(const std::string& folder) {
    std::error_code error;
    const std::vector<std::string> names = FolderFiles(
        folder, [](const std::string& name) { return LoweredAscii(name) == kSettingsFileName; },
        error);
    // The exact name wins over other spellings; the empty test also keeps min_element below from
    // yielding an end iterator.
    if (names.empty() || std::find(names.begin(), names.end(), kSettingsFileName) != names.end())
        return kSettingsFileName;
    return *std::min_element(names.begin(), names.end(), ComesBefore);
}
