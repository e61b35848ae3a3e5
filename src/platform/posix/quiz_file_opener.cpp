#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "quiz/buffered_file_bytes.h"
#include "quiz/quiz_file_opener.h"

namespace {

// The bytes of an open file descriptor; the descriptor is closed with it.
class DescriptorBytes : public BufferedFileBytes {
public:
    explicit DescriptorBytes(int fd) : fd_(fd) {}
    ~DescriptorBytes() override { ::close(fd_); }

protected:
    std::optional<std::size_t> ReadBlock(char* into, std::size_t size,
                                         std::string& error) override {
        ssize_t got = 0;
        do {
            got = ::read(fd_, into, size);
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            error = std::generic_category().message(errno);
            return std::nullopt;
        }
        return static_cast<std::size_t>(got);
    }

    std::optional<std::int64_t> MoveTo(std::int64_t offset, std::ios_base::seekdir way) override {
        const int whence = way == std::ios_base::beg   ? SEEK_SET
                           : way == std::ios_base::cur ? SEEK_CUR
                                                       : SEEK_END;
        const off_t there = ::lseek(fd_, static_cast<off_t>(offset), whence);
        if (there < 0) return std::nullopt;
        return std::int64_t{there};
    }

private:
    int fd_;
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
