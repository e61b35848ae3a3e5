#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/windows/extended_path.h"
#include "platform/windows/windows_error.h"
#include "quiz/native_path.h"
#include "results/record_files.h"

namespace {

std::string LastReason() { return WindowsErrorText(GetLastError()); }

std::wstring NativeName(const std::string& path) { return ExtendedLengthPath(PathFromUtf8(path)); }

// Two handles to one file: one that appends only, one that reads. The appending handle keeps
// FILE_APPEND_DATA as its only right to the data, the form in which every write goes to the end
// whatever the handle's position; the reading one is opened from it (ReOpenFile).
class WindowsRecordFile : public RecordFile {
public:
    WindowsRecordFile(HANDLE file, HANDLE reader) : file_(file), reader_(reader) {}
    ~WindowsRecordFile() override { Close(); }

    std::string Size(std::uint64_t& size) override {
        LARGE_INTEGER facts{};
        if (!GetFileSizeEx(file_, &facts)) return LastReason();
        size = static_cast<std::uint64_t>(facts.QuadPart);
        return "";
    }

    std::string ReadAt(std::uint64_t offset, std::size_t count, std::string& bytes) override {
        bytes.assign(count, '\0');
        std::size_t got = 0;
        while (got < count) {
            OVERLAPPED at{};
            at.Offset = static_cast<DWORD>(offset + got);
            at.OffsetHigh = static_cast<DWORD>((offset + got) >> 32);
            DWORD read = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - got, 1u << 30));
            if (!ReadFile(reader_, bytes.data() + got, chunk, &read, &at)) {
                if (GetLastError() == ERROR_HANDLE_EOF) break;
                return LastReason();
            }
            if (read == 0) break;
            got += read;
        }
        bytes.resize(got);
        return "";
    }

    // Wine, and a Samba server, put an append at the end as it was when they looked, so that
    // two programs appending at once could write one record over the other without the turns.
    void TakeTurn() override {
        constexpr int kTurnTries = 2000;  // about two seconds
        OVERLAPPED turn = TurnRange();
        for (int tries = 0; tries < kTurnTries; ++tries) {
            if (LockFileEx(reader_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                           &turn)) {
                hasTurn_ = true;
                return;
            }
            if (GetLastError() != ERROR_LOCK_VIOLATION) return;  // no locks there
            Sleep(1);
        }
    }

    void EndTurn() override {
        if (!std::exchange(hasTurn_, false)) return;
        OVERLAPPED turn = TurnRange();
        UnlockFileEx(reader_, 0, 1, 0, &turn);
    }

    // The handle appends only, so each write lands whole at the end.
    std::string Append(std::string_view bytes) override {
        while (!bytes.empty()) {
            DWORD written = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            if (!WriteFile(file_, bytes.data(), chunk, &written, nullptr)) return LastReason();
            if (written == 0) return WindowsErrorText(ERROR_DISK_FULL);
            bytes.remove_prefix(written);
        }
        return "";
    }

    std::string Flush() override { return FlushFileBuffers(file_) ? "" : LastReason(); }

    std::string Close() override {
        if (file_ == INVALID_HANDLE_VALUE) return "";
        EndTurn();
        CloseHandle(std::exchange(reader_, INVALID_HANDLE_VALUE));
        const HANDLE file = std::exchange(file_, INVALID_HANDLE_VALUE);
        return CloseHandle(file) ? "" : LastReason();
    }

private:
    // A byte far beyond any end of a file, locked by the program whose turn it is.
    static OVERLAPPED TurnRange() {
        OVERLAPPED range{};
        range.Offset = 0xFFFFFFFE;
        range.OffsetHigh = 0x7FFFFFFF;
        return range;
    }

    HANDLE file_;
    HANDLE reader_;
    bool hasTurn_ = false;
};

// A handle that is a file on a disk: a pipe, the console or another device under the name is
// none, nor a folder.
bool IsDiskFile(HANDLE file, NotAFileKind& kind) {
    switch (GetFileType(file)) {
        case FILE_TYPE_DISK:
            break;
        case FILE_TYPE_PIPE:
            kind = NotAFileKind::Pipe;
            return false;
        case FILE_TYPE_CHAR:
            kind = NotAFileKind::Device;
            return false;
        default:
            kind = NotAFileKind::Other;
            return false;
    }
    BY_HANDLE_FILE_INFORMATION facts{};
    if (GetFileInformationByHandle(file, &facts) &&
        (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        kind = NotAFileKind::Folder;
        return false;
    }
    return true;
}

class WindowsRecordFiles : public RecordFiles {
public:
    FolderLook LookAtFolder(const std::string& folder, std::string& reason) override {
        const DWORD attributes = GetFileAttributesW(NativeName(folder).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? FolderLook::Folder
                                                           : FolderLook::NotAFolder;
        }
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
            error == ERROR_BAD_NETPATH || error == ERROR_BAD_NET_NAME)
            return FolderLook::Missing;
        reason = WindowsErrorText(error);
        return FolderLook::Unknown;
    }

    std::string MakeFolder(const std::string& folder) override {
        return CreateDirectoryW(NativeName(folder).c_str(), nullptr) ? "" : LastReason();
    }

    // FILE_APPEND_DATA without FILE_WRITE_DATA: the system writes only at the end, never over
    // what is there. Others may read and append meanwhile (the teacher's summary, a second
    // window of the same student). The reading handle is opened from the appending one, so
    // that it is the same file even if the name was changed in between.
    OpenedRecordFile Open(const std::string& folder, const std::string& fileName,
                          OpenMode mode) override {
        const std::wstring name = ExtendedLengthPath(PathFromUtf8(folder) / PathFromUtf8(fileName));
        const HANDLE file =
            CreateFileW(name.c_str(), FILE_READ_DATA | FILE_APPEND_DATA | SYNCHRONIZE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        mode == OpenMode::CreateNew ? CREATE_NEW : OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return Refused(GetLastError(), name, mode);
        NotAFileKind kind = NotAFileKind::Other;
        if (!IsDiskFile(file, kind)) {
            CloseHandle(file);
            return {OpenAnswer::NotAFile, nullptr, kind, ""};
        }
        const HANDLE reader = ReOpenFile(file, FILE_READ_DATA | SYNCHRONIZE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0);
        if (reader == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            CloseHandle(file);
            return {OpenAnswer::Failed, nullptr, NotAFileKind::Other, WindowsErrorText(error)};
        }
        return {OpenAnswer::Opened, std::make_unique<WindowsRecordFile>(file, reader),
                NotAFileKind::Other, ""};
    }

private:
    static OpenedRecordFile Refused(DWORD error, const std::wstring& name, OpenMode mode) {
        if (mode == OpenMode::CreateNew &&
            (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS))
            return {OpenAnswer::AlreadyThere, nullptr, NotAFileKind::Other, ""};
        if (mode == OpenMode::Existing && error == ERROR_FILE_NOT_FOUND)
            return {OpenAnswer::Missing, nullptr, NotAFileKind::Other, ""};
        // A folder opens only with FILE_FLAG_BACKUP_SEMANTICS; without it the answer is "access
        // denied", which would hide what is there.
        const DWORD attributes = GetFileAttributesW(name.c_str());
        if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return {OpenAnswer::NotAFile, nullptr, NotAFileKind::Folder, ""};
        return {OpenAnswer::Failed, nullptr, NotAFileKind::Other, WindowsErrorText(error)};
    }
};

}  // namespace

RecordFiles& SystemRecordFiles() {
    static WindowsRecordFiles files;
    return files;
}
