#include "platform/windows/wide_text.h"

#include "quiz/wtf8.h"

// Windows' wchar_t is a 16-bit unit, as char16_t is.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring Widen(std::string_view utf8) {
    const std::u16string units = Utf16FromWtf8(utf8);
    return std::wstring(units.begin(), units.end());
}

std::string Narrow(std::wstring_view utf16) {
    return Wtf8FromUtf16(std::u16string(utf16.begin(), utf16.end()));
}
