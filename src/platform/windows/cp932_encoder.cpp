/*
 * Converts UTF-8 to code page 932 by way of UTF-16, first measuring and then writing. One
 * character without a counterpart makes the whole result nullopt.
 */
#include "check/cp932_encoder.h"

#include <windows.h>

#include "platform/windows/wide_text.h"

std::optional<std::string> EncodeCp932(std::string_view utf8) {
    // The system call returns 0 for zero length, which would otherwise count as a failure below.
    if (utf8.empty()) return std::string();
    const std::wstring wide = Widen(utf8);
    // No best fit: a character the code page lacks must not turn into a look-alike.
    BOOL usedDefault = FALSE;
    const int length =
        WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                            nullptr, 0, nullptr, &usedDefault);
    if (length <= 0 || usedDefault) return std::nullopt;
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                        out.data(), length, nullptr, &usedDefault);
    if (usedDefault) return std::nullopt;
    return out;
}
