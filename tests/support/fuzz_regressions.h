#pragma once

#include <filesystem>
#include <vector>

// The inputs that once made the fuzzer fail, kept in tests/fixtures/fuzz-regressions.
std::vector<std::filesystem::path> FuzzRegressionInputs();
