#include "quiz/native_path.h"

#include "quiz/wtf8.h"

// A Windows path is its 16-bit units (wchar_t is 16 bits here). The standard library's own
// conversion of narrow strings would take the ANSI code page, and its UTF-8 one refuses a lone
// surrogate, so the program converts by itself.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::filesystem::path PathFromUtf8(const std::string& name) {
    const std::u16string units = Utf16FromWtf8(name);
    return std::filesystem::path(std::wstring(units.begin(), units.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::wstring& units = path.native();
    return Wtf8FromUtf16(std::u16string(units.begin(), units.end()));
}
