/*
 * Serves a file's bytes to a stream from one block buffer, on top of the ReadBlock and MoveTo that
 * a derived class supplies. Reads refill the buffer only once it is used up, and moves go through
 * Reposition, which empties it. After a failed read, reads give end of file and seeks fail.
 */
#include "quiz/buffered_file_bytes.h"

namespace {

const auto kFailedSeek = std::streambuf::pos_type(std::streambuf::off_type(-1));

}  // namespace

BufferedFileBytes::int_type BufferedFileBytes::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (ReadError()) return traits_type::eof();  // a failed file stays at its end
    std::string error;
    const std::optional<std::size_t> got = ReadBlock(buffer_.data(), buffer_.size(), error);
    if (!got) SetReadError(std::move(error));
    const std::size_t size = got.value_or(0);
    // At size 0 the area is empty, so a later read at the end of the file asks the system again.
    setg(buffer_.data(), buffer_.data(), buffer_.data() + size);
    return size == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

BufferedFileBytes::pos_type BufferedFileBytes::seekoff(off_type offset, std::ios_base::seekdir way,
                                                       std::ios_base::openmode which) {
    if (way != std::ios_base::cur) return Reposition(offset, way, which);
    // The system's position stands behind the bytes already in the buffer.
    const off_type buffered = egptr() - gptr();
    // Telling the position keeps the buffer: with the system at 16384 and 384 bytes unread, the
    // answer is 16000.
    if (offset == 0) {
        if (!(which & std::ios_base::in) || ReadError()) return kFailedSeek;
        const std::optional<std::int64_t> here = MoveTo(0, std::ios_base::cur);
        return here ? pos_type(off_type(*here) - buffered) : kFailedSeek;
    }
    // With 384 bytes unread, skipping 100 moves the system by -284.
    return Reposition(offset - buffered, way, which);
}

BufferedFileBytes::pos_type BufferedFileBytes::seekpos(pos_type position,
                                                       std::ios_base::openmode which) {
    return Reposition(off_type(position), std::ios_base::beg, which);
}

BufferedFileBytes::pos_type BufferedFileBytes::Reposition(std::int64_t offset,
                                                          std::ios_base::seekdir way,
                                                          std::ios_base::openmode which) {
    if (!(which & std::ios_base::in) || ReadError()) return kFailedSeek;
    const std::optional<std::int64_t> there = MoveTo(offset, way);
    if (!there) return kFailedSeek;
    // Emptied only after the move succeeded, so a refused one keeps the unread bytes.
    setg(buffer_.data(), buffer_.data(), buffer_.data());
    return pos_type(off_type(*there));
}
