#pragma once

#include <string>

// The path with a backslash appended unless it already ends with one.
std::string AddBackslash(const std::string& path);
