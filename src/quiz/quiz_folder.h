#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The character that ends the quiz folder's path: the system's own separator, the backslash on
// Windows and "/" elsewhere, since a backslash there would be part of a file name.
inline constexpr char kPathSeparator =
    static_cast<char>(std::filesystem::path::preferred_separator);

// The path with the path separator (kPathSeparator) appended unless it already ends with one.
// The name is the one the program has always used, and misleads here: outside Windows it appends
// "/", never a backslash, since a backslash there would be part of a file name.
std::string AddBackslash(const std::string& path);

// True for the names the file list shows: ending in .tst or .qz in any letter case (QUIZ.TST is
// one, as on the systems many quiz files come from).
bool IsQuizFileName(const std::string& name);

// The quiz files of a folder: regular files (links followed) with quiz file names, sorted by name
// without regard to the case of A to Z. Names are the bytes the file system holds, whatever their
// encoding, so that each one opens again. Empty when the folder cannot be read.
std::vector<std::string> ListQuizFiles(const std::string& folder);

// An entry of a folder named like the settings file that is not read.
struct PassedOverEntry {
    std::string name;  // as the folder has it
    bool file = true;  // false for a folder or anything else that is no regular file
};

// Where a folder's settings file is read from, and what else there bears its name.
struct SettingsFileChoice {
    // The name under which the folder holds its settings file: kSettingsFileName when a regular
    // file of that name is there, else a regular file of that name in other letter case
    // (BURIMORA.INI, as a stick written on Windows may hold it, where names are found in any
    // case), the first by name if there are several. Where no regular file has the name, the
    // entry that has it (a folder), so that reading it fails and is told under its own name;
    // kSettingsFileName when there is none.
    std::string name;
    // The other entries of the folder named kSettingsFileName in any letter case (the exact
    // name first, then by name): a second file beside the one read (on a file system that tells
    // names apart by case), or a folder. None of them is read, and the settings box says so.
    std::vector<PassedOverEntry> passedOver;
};

SettingsFileChoice FindSettingsFile(const std::string& folder);
