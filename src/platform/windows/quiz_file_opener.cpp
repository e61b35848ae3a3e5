#include <windows.h>

#include "platform/windows/extended_path.h"
#include "platform/windows/windows_error.h"
#include "quiz/buffered_file_bytes.h"
#include "quiz/quiz_file_opener.h"

namespace {

// The bytes of an open file handle; the handle is closed with it.
class HandleBytes : public BufferedFileBytes {
public:
    explicit HandleBytes(HANDLE handle) : handle_(handle) {}
    ~HandleBytes() override { CloseHandle(handle_); }

protected:
    std::optional<std::size_t> ReadBlock(char* into, std::size_t size,
                                         std::string& error) override {
        DWORD got = 0;
        if (!ReadFile(handle_, into, static_cast<DWORD>(size), &got, nullptr)) {
            error = WindowsErrorText(GetLastError());
            return std::nullopt;
        }
        return std::size_t{got};
    }

    std::optional<std::int64_t> MoveTo(std::int64_t offset, std::ios_base::seekdir way) override {
        const DWORD method = way == std::ios_base::beg   ? FILE_BEGIN
                             : way == std::ios_base::cur ? FILE_CURRENT
                                                         : FILE_END;
        LARGE_INTEGER distance{};
        distance.QuadPart = offset;
        LARGE_INTEGER there{};
        if (!SetFilePointerEx(handle_, distance, &there, method)) return std::nullopt;
        return std::int64_t{there.QuadPart};
    }

private:
    HANDLE handle_;
};

OpenedQuizFile Failed(OpenFailure failure, DWORD error = 0) {
    OpenedQuizFile opened;
    opened.failure = failure;
    if (failure == OpenFailure::Other && error != 0) opened.systemReason = WindowsErrorText(error);
    return opened;
}

OpenedQuizFile FailedWith(DWORD error) { return Failed(OpenFailureOfWindowsError(error), error); }

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

OpenedQuizFile QuizFileOpener::Open(const std::filesystem::path& path) const {
    // A path of any length, also one longer than MAX_PATH.
    const std::wstring system = ExtendedLengthPath(path);
    // Looking first spares opening what is plainly no quiz.
    const DWORD attributes = GetFileAttributesW(system.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        // A pipe or a device may have no attributes to look at; opening it tells what it is.
        if (OpenFailureOfWindowsError(error) != OpenFailure::Other) return FailedWith(error);
    } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return Failed(OpenFailure::Folder);
    }

    if (betweenLookingAndOpening) betweenLookingAndOpening(path);
    // Others may go on reading, writing, renaming or deleting the file meanwhile, as with a file
    // opened on Linux; the reading sees the bytes as they are.
    const HANDLE handle = CreateFileW(
        system.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Windows opens no folder as a file, and says so as if access were denied.
        if (error == ERROR_ACCESS_DENIED && IsFolder(system)) return Failed(OpenFailure::Folder);
        return FailedWith(error);
    }
    OpenedQuizFile opened;
    opened.bytes = std::make_unique<HandleBytes>(handle);  // closes the handle
    // A pipe, a console or a device named like a quiz file could block the program for good;
    // only a file on a disk is read.
    if (GetFileType(handle) != FILE_TYPE_DISK) return Failed(OpenFailure::NotAFile);
    return opened;
}
