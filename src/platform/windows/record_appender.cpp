#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/windows/extended_path.h"
#include "platform/windows/windows_error.h"
#include "quiz/native_path.h"
#include "results/record_appender.h"

namespace {

// Writes every byte; the handle appends only, so each write lands whole at the end.
DWORD WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return GetLastError();
        if (written == 0) return ERROR_DISK_FULL;
        bytes.remove_prefix(written);
    }
    return ERROR_SUCCESS;
}

// A file the program just made, or one left empty (a first write that failed), gets the header.
bool IsNewOrEmpty(HANDLE file, bool created) {
    if (created) return true;
    LARGE_INTEGER size{};
    // The size may be unreadable where a share grants writing only: the file is then not new.
    return GetFileSizeEx(file, &size) && size.QuadPart == 0;
}

DWORD WriteAndFlush(HANDLE file, bool created, std::string_view start, std::string_view record) {
    // One write for the whole record (and the header of a new file), so that it lands whole.
    const std::string bytes = IsNewOrEmpty(file, created) ? std::string(start) + std::string(record)
                                                          : std::string(record);
    if (const DWORD error = WriteAll(file, bytes)) return error;
    return FlushFileBuffers(file) ? ERROR_SUCCESS : GetLastError();
}

}  // namespace

std::string AppendRecord(const std::string& folder, const std::string& fileName,
                         std::string_view start, std::string_view record) {
    const std::filesystem::path folderPath = PathFromUtf8(folder);
    const std::wstring folderName = ExtendedLengthPath(folderPath);
    if (!CreateDirectoryW(folderName.c_str(), nullptr)) {
        // A folder that is there is used as it is: the root of a drive or of a share
        // (\\server\share) answers "access denied" to being made, not "already exists".
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesW(folderName.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            return WindowsErrorText(error);
    }
    // FILE_APPEND_DATA without FILE_WRITE_DATA: the system writes only at the end, never over
    // what is there. Others may read and append meanwhile (the teacher's summary, a second
    // window of the same student).
    const HANDLE file = CreateFileW(ExtendedLengthPath(folderPath / PathFromUtf8(fileName)).c_str(),
                                    FILE_APPEND_DATA | SYNCHRONIZE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return WindowsErrorText(GetLastError());
    const bool created = GetLastError() != ERROR_ALREADY_EXISTS;
    DWORD error = WriteAndFlush(file, created, start, record);
    if (!CloseHandle(file) && error == ERROR_SUCCESS) error = GetLastError();
    return error == ERROR_SUCCESS ? std::string() : WindowsErrorText(error);
}
