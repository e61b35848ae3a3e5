#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "quiz/quiz_file_opener.h"

namespace {

// The bytes of an open file descriptor, read in blocks; the descriptor is closed with it.
class DescriptorBytes : public QuizFileBytes {
public:
    explicit DescriptorBytes(int fd) : fd_(fd) {}
    ~DescriptorBytes() override { ::close(fd_); }
    DescriptorBytes(const DescriptorBytes&) = delete;
    DescriptorBytes& operator=(const DescriptorBytes&) = delete;

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (ReadError()) return traits_type::eof();  // a failed file stays at its end
        ssize_t got = 0;
        do {
            got = ::read(fd_, buffer_.data(), buffer_.size());
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            SetReadError(std::generic_category().message(errno));
            got = 0;
        }
        setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
        return got == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
    }

    pos_type seekoff(off_type offset, std::ios_base::seekdir way,
                     std::ios_base::openmode which) override {
        if (way == std::ios_base::cur) {
            // The descriptor stands behind the bytes already in the buffer.
            if (offset == 0) {
                const off_t here = ::lseek(fd_, 0, SEEK_CUR);
                if (here < 0) return pos_type(off_type(-1));
                return pos_type(off_type(here) - (egptr() - gptr()));
            }
            offset -= egptr() - gptr();
        }
        return MoveTo(offset,
                      way == std::ios_base::beg   ? SEEK_SET
                      : way == std::ios_base::cur ? SEEK_CUR
                                                  : SEEK_END,
                      which);
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode which) override {
        return MoveTo(off_type(position), SEEK_SET, which);
    }

private:
    pos_type MoveTo(off_type offset, int whence, std::ios_base::openmode which) {
        if (!(which & std::ios_base::in) || ReadError()) return pos_type(off_type(-1));
        const off_t there = ::lseek(fd_, static_cast<off_t>(offset), whence);
        if (there < 0) return pos_type(off_type(-1));
        setg(buffer_.data(), buffer_.data(), buffer_.data());
        return pos_type(off_type(there));
    }

    int fd_;
    std::array<char, 16 * 1024> buffer_{};
};

OpenedQuizFile Failed(OpenFailure failure, int error = 0) {
    OpenedQuizFile opened;
    opened.failure = failure;
    if (failure == OpenFailure::Other && error != 0) {
        opened.systemReason = std::generic_category().message(error);
    }
    return opened;
}

OpenedQuizFile FailedWith(int error) {
    return Failed(OpenFailureOf(std::error_code(error, std::generic_category())), error);
}

}  // namespace

OpenedQuizFile QuizFileOpener::Open(const std::filesystem::path& path) const {
    // Looking first spares opening what is plainly no quiz (a device may act on being opened).
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error && status.type() != std::filesystem::file_type::not_found) {
        return FailedWith(error.value());
    }
    if (!std::filesystem::exists(status)) return Failed(OpenFailure::Missing);
    if (std::filesystem::is_directory(status)) return Failed(OpenFailure::Folder);
    if (!std::filesystem::is_regular_file(status)) return Failed(OpenFailure::NotAFile);

    if (betweenLookingAndOpening) betweenLookingAndOpening(path);
    // The file may have been replaced since it was looked at. Opening without waiting, and then
    // looking at what was really opened, keeps a pipe put in its place from blocking for good.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FailedWith(errno);
    struct stat what {};
    const int statError = ::fstat(fd, &what) == 0 ? 0 : errno;
    OpenedQuizFile opened;
    opened.bytes = std::make_unique<DescriptorBytes>(fd);  // closes fd
    if (statError != 0) return FailedWith(statError);
    if (S_ISDIR(what.st_mode)) return Failed(OpenFailure::Folder);
    if (!S_ISREG(what.st_mode)) return Failed(OpenFailure::NotAFile);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) return FailedWith(errno);
    return opened;
}
