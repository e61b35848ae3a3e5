#pragma once

#include <filesystem>
#include <vector>

// The fuzzer's seed inputs (the example quizzes) and the inputs that once made it fail (kept in
// tests/fixtures/fuzz-regressions by tools/fuzz), in a fixed order.
std::vector<std::filesystem::path> FuzzInputs();
