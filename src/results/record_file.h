#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A record file the system opened for reading and appending (see record_files.h). Each call
// returns the system's reason when it fails, empty when it did what it says.
class RecordFile {
public:
    virtual ~RecordFile() = default;

    // The programs writing to one file take turns, so that each reads what the others have
    // finished writing, not a record halfway in. A turn not had within about two seconds is
    // taken anyway: a program that keeps its turn must not stop the others. The turn ends with
    // the file's closing at the latest.
    virtual void TakeTurn() = 0;
    virtual void EndTurn() = 0;

    virtual std::string Size(std::uint64_t& size) = 0;
    // Up to `count` bytes from `offset`; fewer where the file ends before.
    virtual std::string ReadAt(std::uint64_t offset, std::size_t count, std::string& bytes) = 0;
    // Every byte at the end of the file. The file appends only, so the system puts each write
    // there as a whole and two programs never mix their bytes; what is there is never rewritten.
    virtual std::string Append(std::string_view bytes) = 0;
    // Everything appended, on the disk.
    virtual std::string Flush() = 0;
    virtual std::string Close() = 0;
};
