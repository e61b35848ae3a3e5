#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// A file read whole into memory, for the commands that copy or convert files: no more than
// `mostBytes` of it, so that a file far larger than any quiz or word list never fills the memory.
struct WholeFile {
    std::optional<std::string> bytes;  // none when it could not be read, or is too big
    bool tooBig = false;               // larger than mostBytes
};

WholeFile ReadWholeFile(const std::filesystem::path& file, std::size_t mostBytes);
