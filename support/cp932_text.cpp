#include "support/cp932_text.h"

#include <stdexcept>

#include "quiz/wtf8.h"

namespace {

std::string Utf16(std::string_view utf8, bool bigEndian) {
    std::string out;
    for (const char16_t unit : Utf16FromWtf8(utf8)) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

}  // namespace

std::string Encoded(std::string_view utf8, const char* encoding) {
    const std::string_view name = encoding;
    if (name == "CP932") return Cp932(utf8);
    if (name == "UTF-16LE") return Utf16(utf8, false);
    if (name == "UTF-16BE") return Utf16(utf8, true);
    throw std::runtime_error("no converter to " + std::string(name));
}
