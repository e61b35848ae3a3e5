/*
 * Gathers the visible regular files that lie directly in two folders, without going into
 * subfolders, as one sorted list.
 */
#include "support/fuzz_inputs.h"

#include <algorithm>
#include <string>

namespace {

void AddFilesOf(const std::filesystem::path& folder, std::vector<std::filesystem::path>& inputs) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Hidden files only keep a folder in git.
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with(".")) {
            inputs.push_back(entry.path());
        }
    }
}

}  // namespace

std::vector<std::filesystem::path> FuzzInputs() {
    std::vector<std::filesystem::path> inputs;
    AddFilesOf(BURIMORA_EXAMPLES, inputs);
    AddFilesOf(std::filesystem::path(BURIMORA_FIXTURES) / "fuzz-regressions", inputs);
    // directory_iterator gives no promised order; sorting once both folders are in makes every run
    // see the same sequence.
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}
