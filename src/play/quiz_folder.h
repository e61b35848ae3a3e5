#pragma once

#include <string>

// The character that ends the quiz folder's path: the backslash on Windows; elsewhere the
// platform's own separator, "/", since a backslash there would be part of a file name.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// The path with the path separator (kPathSeparator) appended unless it already ends with one.
// Named for the backslash that ends the quiz folder on Windows; elsewhere the separator is "/".
std::string AddBackslash(const std::string& path);
