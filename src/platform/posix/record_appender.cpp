#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "quiz/native_path.h"
#include "results/record_appender.h"

namespace {

std::string SystemReason(int error) { return std::generic_category().message(error); }

// A folder that is there is used as it is, whatever making it again answered (a read-only
// mount answers EROFS rather than EEXIST).
bool IsFolder(const std::filesystem::path& path) {
    const int error = errno;
    struct stat facts {};
    const bool folder = ::stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
    errno = error;
    return folder;
}

// Writes every byte, going on after a partial write (a signal, a disk that filled up midway
// reports the reason on the next try).
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int WriteAndFlush(int fd, std::string_view start, std::string_view record) {
    struct stat facts {};
    if (::fstat(fd, &facts) != 0) return errno;
    // One write for the whole record (and the header of a new file), so that it lands whole.
    const std::string bytes =
        facts.st_size == 0 ? std::string(start) + std::string(record) : std::string(record);
    if (const int error = WriteAll(fd, bytes)) return error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

std::string AppendRecord(const std::string& folder, const std::string& fileName,
                         std::string_view start, std::string_view record) {
    const std::filesystem::path folderPath = PathFromUtf8(folder);
    if (::mkdir(folderPath.c_str(), 0777) != 0 && !IsFolder(folderPath)) {
        // Something else of that name is there: the folder the teacher meant is not.
        return SystemReason(errno == EEXIST ? ENOTDIR : errno);
    }
    const std::filesystem::path file = folderPath / PathFromUtf8(fileName);
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return SystemReason(errno);
    int error = WriteAndFlush(fd, start, record);
    if (::close(fd) != 0 && error == 0) error = errno;
    return error == 0 ? std::string() : SystemReason(error);
}
