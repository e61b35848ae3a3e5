#include "quiz/native_path.h"

// A POSIX path is its bytes: nothing is converted either way.
std::filesystem::path PathFromUtf8(const std::string& name) { return std::filesystem::path(name); }

std::string Utf8FromPath(const std::filesystem::path& path) { return path.native(); }
