#include <windows.h>

#include <stdexcept>
#include <string>

#include "support/cp932_text.h"

std::string Cp932(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    std::wstring wide(utf8.size(), L'\0');
    const int wideLength =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), size);
    if (wideLength <= 0) throw std::runtime_error("text not in UTF-8");
    // Two bytes a character at most; no best fit, so that a character the code page lacks fails
    // as it does with iconv instead of turning into a look-alike.
    std::string out(static_cast<std::size_t>(wideLength) * 2, '\0');
    BOOL usedDefault = FALSE;
    const int length =
        WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, out.data(),
                            static_cast<int>(out.size()), nullptr, &usedDefault);
    if (length <= 0 || usedDefault) throw std::runtime_error("text not in CP932");
    out.resize(static_cast<std::size_t>(length));
    return out;
}
