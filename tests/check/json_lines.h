#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

// The checker's JSON report: one object a line.
inline std::vector<nlohmann::json> JsonLines(const std::string& text) {
    std::vector<nlohmann::json> objects;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        objects.push_back(nlohmann::json::parse(line));
    return objects;
}
