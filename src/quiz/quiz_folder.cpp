#include "quiz/quiz_folder.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "quiz/ascii_case.h"
#include "quiz/folder_files.h"
#include "quiz/folder_settings.h"

namespace {

bool EndsWithIgnoringCase(std::string_view name, std::string_view lowerSuffix) {
    if (name.size() < lowerSuffix.size()) return false;
    const std::string_view end = name.substr(name.size() - lowerSuffix.size());
    return std::equal(end.begin(), end.end(), lowerSuffix.begin(),
                      [](char a, char b) { return LowerAsciiLetter(a) == b; });
}

// Names in any encoding compare byte by byte with A to Z lowered ("a.qz" before "B.tst"); names
// equal but for case keep a fixed order all the same.
bool ComesBefore(const std::string& a, const std::string& b) {
    const std::string lowerA = LoweredAscii(a);
    const std::string lowerB = LoweredAscii(b);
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

namespace {

bool IsSettingsFileNameInAnyCase(const std::string& name) {
    return LoweredAscii(name) == kSettingsFileName;
}

// The exact name first, then the others by name.
bool ComesFirstAsSettingsFile(const std::string& a, const std::string& b) {
    if ((a == kSettingsFileName) != (b == kSettingsFileName)) return a == kSettingsFileName;
    return ComesBefore(a, b);
}

}  // namespace

SettingsFileChoice FindSettingsFile(const std::string& folder) {
    std::error_code error;
    std::vector<FolderEntry> entries = FolderEntries(folder, IsSettingsFileNameInAnyCase, error);
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        return ComesFirstAsSettingsFile(a.name, b.name);
    });
    SettingsFileChoice choice{kSettingsFileName, {}};
    // A regular file counts before anything else of the name; where there is none, the first
    // entry is read all the same, and what stands there is told.
    auto read = std::find_if(entries.begin(), entries.end(),
                             [](const FolderEntry& entry) { return entry.regularFile; });
    if (read == entries.end()) read = entries.begin();
    if (read != entries.end()) choice.name = read->name;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry != read) choice.passedOver.push_back({entry->name, entry->regularFile});
    }
    return choice;
}
