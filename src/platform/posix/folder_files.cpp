#include <filesystem>

#include "quiz/folder_files.h"
#include "quiz/native_path.h"

std::vector<std::string> FolderFiles(const std::string& folder,
                                     const std::function<bool(const std::string&)>& wanted,
                                     std::error_code& error) {
    std::vector<std::string> names;
    std::filesystem::directory_iterator entries(PathFromUtf8(folder), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::string name = Utf8FromPath(entries->path().filename());
        std::error_code statusError;
        // The name is looked at first: it costs nothing, where following a link costs a look.
        if (wanted(name) && entries->is_regular_file(statusError)) names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> FolderEntries(const std::string& folder,
                                       const std::function<bool(const std::string&)>& wanted,
                                       std::error_code& error) {
    std::vector<std::string> names;
    std::filesystem::directory_iterator entries(PathFromUtf8(folder), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::string name = Utf8FromPath(entries->path().filename());
        if (wanted(name)) names.push_back(std::move(name));
    }
    return names;
}
