/*
 * Gives the NFKC, lowercase and hiragana forms of a UTF-8 text through Windows. Each function
 * hands its system call to Converted, which widens the text, asks for a size, converts and narrows
 * the result. Where that fails, the text comes back unchanged.
 */
#include "quiz/unicode_forms.h"

#include <windows.h>

#include "platform/windows/wide_text.h"

namespace {

// Runs one of Windows' conversions that say how many units they need when given none (or, for
// NormalizeString, an estimate that may fall short: then it asks again with more room).
template <typename Convert>
std::string Converted(std::string_view utf8, Convert convert) {
    // LCMapStringEx takes no source length of 0.
    if (utf8.empty()) return {};
    const std::wstring source = Widen(utf8);
    int size = convert(source, nullptr, 0);
    for (int attempt = 0; attempt < 4 && size != 0; ++attempt) {
        std::wstring result(static_cast<std::size_t>(size < 0 ? -size : size), L'\0');
        const int length = convert(source, result.data(), static_cast<int>(result.size()));
        if (length > 0) {
            result.resize(static_cast<std::size_t>(length));
            return Narrow(result);
        }
        // More room cures only a short buffer; other errors end the attempts.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) break;
        // A negative length is NormalizeString's new estimate, so -50 asks for 50 units; a plain 0
        // doubles the room instead, from 40 to 80.
        size = length < 0 ? -length : 2 * static_cast<int>(result.size());
    }
    return std::string(utf8);
}

}  // namespace

std::string NfkcForm(std::string_view utf8) {
    return Converted(utf8, [](const std::wstring& source, wchar_t* result, int size) {
        return NormalizeString(NormalizationKC, source.data(), static_cast<int>(source.size()),
                               result, size);
    });
}

// The invariant locale keeps the result independent of the user's language settings.
std::string CaseFolded(std::string_view utf8) {
    return Converted(utf8, [](const std::wstring& source, wchar_t* result, int size) {
        return LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, source.data(),
                             static_cast<int>(source.size()), result, size, nullptr, nullptr, 0);
    });
}

std::string HiraganaForm(std::string_view utf8) {
    return Converted(utf8, [](const std::wstring& source, wchar_t* result, int size) {
        return LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_HIRAGANA, source.data(),
                             static_cast<int>(source.size()), result, size, nullptr, nullptr, 0);
    });
}
