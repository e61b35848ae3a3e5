#include <windows.h>

#include <array>

#include "quiz/quiz_file_opener.h"
#include "quiz/windows_error.h"

namespace {

// The bytes of an open file handle, read in blocks; the handle is closed with it.
class HandleBytes : public QuizFileBytes {
public:
    explicit HandleBytes(HANDLE handle) : handle_(handle) {}
    ~HandleBytes() override { CloseHandle(handle_); }
    HandleBytes(const HandleBytes&) = delete;
    HandleBytes& operator=(const HandleBytes&) = delete;

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (ReadError()) return traits_type::eof();  // a failed file stays at its end
        DWORD got = 0;
        if (!ReadFile(handle_, buffer_.data(), static_cast<DWORD>(buffer_.size()), &got, nullptr)) {
            SetReadError(WindowsErrorText(GetLastError()));
            got = 0;
        }
        setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
        return got == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
    }

    pos_type seekoff(off_type offset, std::ios_base::seekdir way,
                     std::ios_base::openmode which) override {
        if (way == std::ios_base::cur) {
            // The handle stands behind the bytes already in the buffer.
            offset -= egptr() - gptr();
        }
        return MoveTo(offset,
                      way == std::ios_base::beg   ? FILE_BEGIN
                      : way == std::ios_base::cur ? FILE_CURRENT
                                                  : FILE_END,
                      which);
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode which) override {
        return MoveTo(off_type(position), FILE_BEGIN, which);
    }

private:
    pos_type MoveTo(off_type offset, DWORD method, std::ios_base::openmode which) {
        if (!(which & std::ios_base::in) || ReadError()) return pos_type(off_type(-1));
        LARGE_INTEGER distance{};
        distance.QuadPart = offset;
        LARGE_INTEGER there{};
        if (!SetFilePointerEx(handle_, distance, &there, method)) return pos_type(off_type(-1));
        setg(buffer_.data(), buffer_.data(), buffer_.data());
        return pos_type(off_type(there.QuadPart));
    }

    HANDLE handle_;
    std::array<char, 16 * 1024> buffer_{};
};

OpenedQuizFile Failed(OpenFailure failure, DWORD error = 0) {
    OpenedQuizFile opened;
    opened.failure = failure;
    if (failure == OpenFailure::Other && error != 0) opened.systemReason = WindowsErrorText(error);
    return opened;
}

OpenedQuizFile FailedWith(DWORD error) { return Failed(OpenFailureOfWindowsError(error), error); }

bool IsFolder(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

OpenedQuizFile QuizFileOpener::Open(const std::filesystem::path& path) const {
    // Looking first spares opening what is plainly no quiz.
    const DWORD attributes = GetFileAttributesW(path.c_str());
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
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Windows opens no folder as a file, and says so as if access were denied.
        if (error == ERROR_ACCESS_DENIED && IsFolder(path)) return Failed(OpenFailure::Folder);
        return FailedWith(error);
    }
    OpenedQuizFile opened;
    opened.bytes = std::make_unique<HandleBytes>(handle);  // closes the handle
    // A pipe, a console or a device named like a quiz file could block the program for good;
    // only a file on a disk is read.
    if (GetFileType(handle) != FILE_TYPE_DISK) return Failed(OpenFailure::NotAFile);
    return opened;
}
