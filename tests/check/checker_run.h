#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The checker run in this process on a command line, as the real program runs it.
struct CheckerRun {
    int status = 0;
    std::string out;
    std::string err;
    nlohmann::json Report() const;  // the one line of JSON --json writes
};

CheckerRun RunChecker(const std::vector<std::string>& args);
