/*
 * Opens record files on POSIX, and locks, measures, reads, extends and flushes each through one
 * descriptor, which the file object owns once Open has succeeded. Outcomes a caller can act on,
 * such as a missing file or a folder under the name, come back as named answers; other failures
 * carry the system's own words. Where a method returns just a string, empty means success.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <system_error>

#include "quiz/native_path.h"
#include "results/record_files.h"

namespace {

std::string SystemReason(int error) { return std::generic_category().message(error); }

// Call it straight after the call that failed, before another one can change errno.
std::string LastReason() { return SystemReason(errno); }

// For what Open found to be no regular file: a socket counts as a pipe, and character and block
// devices are one kind.
NotAFileKind KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return NotAFileKind::Folder;
    if (S_ISFIFO(mode) || S_ISSOCK(mode)) return NotAFileKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return NotAFileKind::Device;
    return NotAFileKind::Other;
}

class PosixRecordFile : public RecordFile {
public:
    explicit PosixRecordFile(int fd) : fd_(fd) {}
    ~PosixRecordFile() override { Close(); }

    // flock, not fcntl: its lock belongs to the open file, so that two windows of one program
    // take turns too.
    void TakeTurn() override {
        // With a sleep of 1 ms after each try, this waits some two seconds; then it returns
        // without the lock, as it does where locking is not supported.
        constexpr int kTurnTries = 2000;
        for (int tries = 0; tries < kTurnTries; ++tries) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) return;  // no locks there
            ::usleep(1000);
        }
    }

    void EndTurn() override { ::flock(fd_, LOCK_UN); }

    std::string Size(std::uint64_t& size) override {
        struct stat facts {};
        if (::fstat(fd_, &facts) != 0) return LastReason();
        size = static_cast<std::uint64_t>(facts.st_size);
        return "";
    }

    // Reads up to `count` bytes with pread, which leaves the file position alone. A file that ends
    // sooner gives fewer bytes and no error: 100 bytes asked for at offset 950 of a 1000-byte file
    // give 50. After an error `bytes` still has its full length, so use it only when the returned
    // string is empty.
    std::string ReadAt(std::uint64_t offset, std::size_t count, std::string& bytes) override {
        bytes.assign(count, '\0');
        std::size_t got = 0;
        while (got < count) {
            const ssize_t read =
                ::pread(fd_, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
            if (read < 0 && errno == EINTR) continue;
            if (read < 0) return LastReason();
            if (read == 0) break;
            got += static_cast<std::size_t>(read);
        }
        bytes.resize(got);
        return "";
    }

    // Goes on after a partial write (a signal); a disk that filled up midway reports the reason on
    // the next try.
    std::string Append(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) return LastReason();
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return "";
    }

    std::string Flush() override { return ::fsync(fd_) == 0 ? "" : LastReason(); }

    std::string Close() override {
        if (fd_ < 0) return "";
        const int fd = fd_;
        // Forgotten before closing, whatever close answers: a second Close, such as the
        // destructor's, then does nothing and cannot hit a descriptor number that has been given
        // out again.
        fd_ = -1;
        return ::close(fd) == 0 ? "" : LastReason();
    }

private:
    int fd_;
};

class PosixRecordFiles : public RecordFiles {
public:
    // Fills `reason` only for Unknown. stat follows links, so a link to a folder counts as a
    // folder and a link to nothing as missing.
    FolderLook LookAtFolder(const std::string& folder, std::string& reason) override {
        struct stat facts {};
        if (::stat(PathFromUtf8(folder).c_str(), &facts) == 0) {
            return S_ISDIR(facts.st_mode) ? FolderLook::Folder : FolderLook::NotAFolder;
        }
        if (errno == ENOENT) return FolderLook::Missing;
        if (errno == ENOTDIR) return FolderLook::NotAFolder;  // a file above it
        reason = LastReason();
        return FolderLook::Unknown;
    }

    // Makes just the last folder of the path; the one above it must be there. A folder that
    // already exists is also answered with a reason.
    std::string MakeFolder(const std::string& folder) override {
        return ::mkdir(PathFromUtf8(folder).c_str(), 0777) == 0 ? "" : LastReason();
    }

    // O_NONBLOCK: a pipe or a device under the name opens at once instead of waiting for the
    // other end; fstat then refuses it. O_NOCTTY: a terminal never becomes the program's.
    OpenedRecordFile Open(const std::string& folder, const std::string& fileName,
                          OpenMode mode) override {
        const std::filesystem::path file = PathFromUtf8(folder) / PathFromUtf8(fileName);
        // O_APPEND puts each write at the end of the file as it is at that moment, even if another
        // program has added to it since.
        int flags = O_RDWR | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        // O_EXCL makes looking and creating one step: of two programs creating the same name, one
        // gets the file and the other AlreadyThere.
        if (mode == OpenMode::CreateNew) flags |= O_CREAT | O_EXCL;
        const int fd = ::open(file.c_str(), flags, 0666);
        if (fd < 0) return Refused(errno, mode);
        struct stat facts {};
        if (::fstat(fd, &facts) != 0) {
            // Kept because close may change errno.
            const int error = errno;
            ::close(fd);
            return {OpenAnswer::Failed, nullptr, NotAFileKind::Other, SystemReason(error)};
        }
        if (!S_ISREG(facts.st_mode)) {
            ::close(fd);
            return {OpenAnswer::NotAFile, nullptr, KindOf(facts.st_mode), ""};
        }
        // From here the file object closes fd; the two refusals above had to do it themselves.
        return {OpenAnswer::Opened, std::make_unique<PosixRecordFile>(fd), NotAFileKind::Other, ""};
    }

private:
    static OpenedRecordFile Refused(int error, OpenMode mode) {
        if (mode == OpenMode::CreateNew && error == EEXIST)
            return {OpenAnswer::AlreadyThere, nullptr, NotAFileKind::Other, ""};
        // With CreateNew, ENOENT means that the folder is missing, so it falls through to Failed
        // with the system's reason.
        if (mode == OpenMode::Existing && error == ENOENT)
            return {OpenAnswer::Missing, nullptr, NotAFileKind::Other, ""};
        // A folder under the name; a pipe nobody reads, were it opened to write only.
        if (error == EISDIR) return {OpenAnswer::NotAFile, nullptr, NotAFileKind::Folder, ""};
        if (error == ENXIO) return {OpenAnswer::NotAFile, nullptr, NotAFileKind::Device, ""};
        return {OpenAnswer::Failed, nullptr, NotAFileKind::Other, SystemReason(error)};
    }
};

}  // namespace

RecordFiles& SystemRecordFiles() {
    static PosixRecordFiles files;
    return files;
}
