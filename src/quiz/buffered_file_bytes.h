#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "quiz/quiz_file_bytes.h"

// The bytes of a file that the system reads in blocks and can move about in: the buffering and
// the seeking the reader needs, shared by every platform. A platform gives the two system calls.
class BufferedFileBytes : public QuizFileBytes {
public:
    BufferedFileBytes() = default;
    BufferedFileBytes(const BufferedFileBytes&) = delete;
    BufferedFileBytes& operator=(const BufferedFileBytes&) = delete;

protected:
    // Reads up to `size` bytes into `into` and returns how many (0 at the end of the file), or
    // nothing when the system failed the read, with its words in `error`.
    virtual std::optional<std::size_t> ReadBlock(char* into, std::size_t size,
                                                 std::string& error) = 0;
    // Moves the system's position and returns the new one from the start of the file, or nothing
    // when the system cannot. An offset of 0 from the current position only tells it.
    virtual std::optional<std::int64_t> MoveTo(std::int64_t offset, std::ios_base::seekdir way) = 0;

    int_type underflow() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir way,
                     std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    pos_type Reposition(std::int64_t offset, std::ios_base::seekdir way,
                        std::ios_base::openmode which);

    std::array<char, 16 * 1024> buffer_{};
};
