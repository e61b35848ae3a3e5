/*
 * Reads a file in chunks up to a size limit; bytes is set only on success, and tooBig tells an
 * oversized file from an unreadable one.
 */
#include "check/whole_file_read.h"

#include <fstream>

WholeFile ReadWholeFile(const std::filesystem::path& file, std::size_t mostBytes) {
    WholeFile read;
    std::ifstream in(file, std::ios::binary);
    if (!in) return read;
    std::string bytes;
    char chunk[64 * 1024];
    // The last, short chunk fails the read but still has a count.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > mostBytes) {
            read.tooBig = true;
            return read;
        }
    }
    if (!in.bad()) read.bytes = std::move(bytes);
    return read;
}
