#include "support/cp932_text.h"

#include <iconv.h>

#include <stdexcept>

std::string Encoded(std::string_view utf8, const char* encoding) {
    iconv_t cd = iconv_open(encoding, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("no converter to ") + encoding);
    }
    // Four bytes a character is the most any of the encodings takes.
    std::string out(utf8.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1)) {
        throw std::runtime_error(std::string("text not in ") + encoding);
    }
    out.resize(out.size() - outLeft);
    return out;
}

std::string Cp932(std::string_view utf8) { return Encoded(utf8, "CP932"); }
