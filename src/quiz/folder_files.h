#pragma once

#include <functional>
#include <string>
#include <system_error>
#include <vector>

// An entry of a folder, by its name as the program keeps it (see quiz/native_path.h).
struct FolderEntry {
    std::string name;
    // A regular file, links followed (a dangling link is none).
    bool regularFile = false;
};

// Every entry of a folder that `wanted` takes by its name, whatever it is (a file, a folder, a
// link, a dangling one too), in the order the system gives them. Only the reading of the folder
// differs between systems (folder_files.cpp in src/platform/posix and src/platform/windows);
// which names are wanted is the caller's rule, never a system wildcard. An entry is looked at
// beyond its name only when its name is wanted. `error` tells why the folder could not be read.
std::vector<FolderEntry> FolderEntries(const std::string& folder,
                                       const std::function<bool(const std::string&)>& wanted,
                                       std::error_code& error);

// The names of the regular files among them.
inline std::vector<std::string> FolderFiles(const std::string& folder,
                                            const std::function<bool(const std::string&)>& wanted,
                                            std::error_code& error) {
    std::vector<std::string> names;
    for (FolderEntry& entry : FolderEntries(folder, wanted, error)) {
        if (entry.regularFile) names.push_back(std::move(entry.name));
    }
    return names;
}
