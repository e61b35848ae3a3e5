/*
 * Opens a path so that the system follows its links, then asks the handle for the attributes.
 */
#include "platform/windows/link_target.h"

#include <windows.h>

unsigned long AttributesBehindLink(const std::wstring& path) {
    // FILE_FLAG_BACKUP_SEMANTICS is what lets a folder be opened.
    const HANDLE handle =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return INVALID_FILE_ATTRIBUTES;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(handle, &information);
    // Kept before CloseHandle, which may overwrite the reason the caller reads.
    const DWORD error = GetLastError();
    CloseHandle(handle);
    SetLastError(error);
    return known ? information.dwFileAttributes : INVALID_FILE_ATTRIBUTES;
}
