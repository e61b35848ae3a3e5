#include <filesystem>

#include "quiz/folder_files.h"
#include "quiz/native_path.h"

std::vector<FolderEntry> FolderEntries(const std::string& folder,
                                       const std::function<bool(const std::string&)>& wanted,
                                       std::error_code& error) {
    std::vector<FolderEntry> found;
    std::filesystem::directory_iterator entries(PathFromUtf8(folder), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::string name = Utf8FromPath(entries->path().filename());
        // The name is looked at first: it costs nothing, where following a link costs a look.
        if (!wanted(name)) continue;
        std::error_code statusError;
        found.push_back({std::move(name), entries->is_regular_file(statusError)});
    }
    return found;
}
