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

// The name under which the folder holds its settings file: kSettingsFileName when it is there,
// else a regular file of that name in other letter case (BURIMORA.INI, as a stick written on
// Windows may hold it, where names are found in any case), the first by name if there are several.
// kSettingsFileName when there is none, so that what is missing or unusable is told by that name.
std::string SettingsFileNameIn(const std::string& folder);
