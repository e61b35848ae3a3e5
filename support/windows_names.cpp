/*
 * Builds a file name that is not valid UTF-16 and creates files through the wide Windows call, so
 * that the name goes over unit by unit.
 */
#include "support/windows_names.h"

#include <windows.h>

std::u16string LoneSurrogateName(std::u16string_view before, std::u16string_view after) {
    std::u16string name(before);
    // 0xD83D is a high surrogate; it has no partner unless `after` begins with a unit from 0xDC00
    // to 0xDFFF.
    name += static_cast<char16_t>(0xD83D);
    name += after;
    return name;
}

std::filesystem::path WriteFileNamedByUnits(const std::filesystem::path& folder,
                                            const std::u16string& name, std::string_view bytes) {
    const std::filesystem::path file = folder / std::wstring(name.begin(), name.end());
    // CREATE_NEW fails when the file is already there, so that gives an empty path too.
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return {};
    DWORD written = 0;
    const bool whole =
        WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size();
    CloseHandle(handle);
    return whole ? file : std::filesystem::path();
}
