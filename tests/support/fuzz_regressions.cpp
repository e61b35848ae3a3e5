/*
 * Lists the regular files directly inside the fuzz-regressions folder, sorted by path.
 */
#include "support/fuzz_regressions.h"

#include <algorithm>
#include <string>

std::vector<std::filesystem::path> FuzzRegressionInputs() {
    std::vector<std::filesystem::path> inputs;
    const std::filesystem::path folder = std::string(BURIMORA_FIXTURES) + "/fuzz-regressions";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Hidden files only keep the folder in git.
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with(".")) {
            inputs.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting keeps the inputs in the same order on
    // each run.
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}
