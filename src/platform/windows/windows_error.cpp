#include "platform/windows/windows_error.h"

#include <windows.h>

#include <string_view>

#include "quiz/wtf8.h"

OpenFailure OpenFailureOfWindowsError(unsigned long error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_INVALID_NAME:  // a name Windows does not allow names no file
        case ERROR_DIRECTORY:     // a file where a folder on the way should be
            return OpenFailure::Missing;
        case ERROR_ACCESS_DENIED:
            return OpenFailure::NoPermission;
        case ERROR_PIPE_BUSY:  // a named pipe that serves someone else
            return OpenFailure::NotAFile;
        case ERROR_CANT_RESOLVE_FILENAME:  // links that lead round in a circle
            return OpenFailure::LinkLoop;
        case ERROR_FILENAME_EXCED_RANGE:
            return OpenFailure::NameTooLong;
        default:
            return OpenFailure::Other;
    }
}

std::string WindowsErrorText(unsigned long error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0 || text == nullptr) return "Windows error " + std::to_string(error);
    std::wstring_view words(text, length);
    while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' ||
                              words.back() == L' ' || words.back() == L'.')) {
        words.remove_suffix(1);
    }
    std::string utf8 = Wtf8FromUtf16(std::u16string(words.begin(), words.end()));
    LocalFree(text);
    return utf8;
}
