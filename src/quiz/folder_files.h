#pragma once

#include <functional>
#include <string>
#include <system_error>
#include <vector>

// The names of the regular files in a folder (links followed, a dangling one left out) that
// `wanted` takes, in the order the system gives them, as names the program keeps (see
// quiz/native_path.h). Only the reading of the folder differs between systems (folder_files.cpp
// in src/platform/posix and src/platform/windows); which names are wanted is the caller's rule,
// never a system wildcard. `error` tells why the folder could not be read.
std::vector<std::string> FolderFiles(const std::string& folder,
                                     const std::function<bool(const std::string&)>& wanted,
                                     std::error_code& error);

// The names of every entry of a folder that `wanted` takes, whatever it is (a file, a folder, a
// link, a dangling one too), in the order the system gives them; for telling what stands where a
// file was looked for.
std::vector<std::string> FolderEntries(const std::string& folder,
                                       const std::function<bool(const std::string&)>& wanted,
                                       std::error_code& error);
