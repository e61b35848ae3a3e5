/*
 * Converts UTF-8 to code page 932 with iconv, all or nothing: a character that cannot be
 * converted, or one cut off at the end, gives no text at all.
 */
#include "check/cp932_encoder.h"

#include <iconv.h>

#include <cerrno>

std::optional<std::string> EncodeCp932(std::string_view utf8) {
    // Without //TRANSLIT, a character the code page lacks stops the conversion.
    iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    char buffer[4096];
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    bool failed = false;
    while (inLeft > 0 && !failed) {
        char* next = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &inLeft, &next, &outLeft);
        out.append(buffer, static_cast<std::size_t>(next - buffer));
        // E2BIG only says that the buffer is full; the next round goes on from `in`.
        failed = done == static_cast<std::size_t>(-1) && errno != E2BIG;
    }
    iconv_close(converter);
    if (failed) return std::nullopt;
    return out;
}
