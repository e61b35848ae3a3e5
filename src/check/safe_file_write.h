#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Writes a whole file so that no half of it is ever left: to a temporary file in the same folder,
// which is then renamed into place. Without `replace`, an existing file is left alone. Returns an
// empty string, or what went wrong (Japanese).
std::string WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, bool replace);
