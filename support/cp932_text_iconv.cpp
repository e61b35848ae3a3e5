/*
 * Converts the whole text in one iconv call and throws if the converter is unavailable or the
 * conversion fails.
 */
#include <iconv.h>

#include <stdexcept>

#include "support/cp932_text.h"

std::string Cp932(std::string_view utf8) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no converter to CP932");
    // Two bytes a character at most, and never more than the character's UTF-8.
    std::string out(utf8.size() + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    // Closed before the result is checked, so the throw below cannot leak the descriptor.
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1)) throw std::runtime_error("text not in CP932");
    // For "A" the buffer holds 5 bytes and 4 stay unused, leaving 1.
    out.resize(out.size() - outLeft);
    return out;
}
