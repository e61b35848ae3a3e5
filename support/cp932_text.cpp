/*
 * Selects a converter by exact name. The UTF-16 and UTF-32 ones first turn the text into 16-bit
 * units, then write each value byte by byte in the order asked for.
 */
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

std::string Utf32(std::string_view utf8, bool bigEndian) {
    const std::u16string units = Utf16FromWtf8(utf8);
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // A surrogate without its partner fails this test and is written as a four-byte value of
        // its own.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // The units D83D DE00 give 10000 + F400 + 200 = 1F600 in hex; the increment skips the
            // second half.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        for (int byte = 0; byte < 4; ++byte) {
            // Big-endian shifts run 24, 16, 8, 0; little-endian ones run 0, 8, 16, 24.
            const int shift = bigEndian ? 24 - 8 * byte : 8 * byte;
            out += static_cast<char>((c >> shift) & 0xFF);
        }
    }
    return out;
}

}  // namespace

std::string Encoded(std::string_view utf8, const char* encoding) {
    const std::string_view name = encoding;
    if (name == "CP932") return Cp932(utf8);
    if (name == "UTF-16LE") return Utf16(utf8, false);
    if (name == "UTF-16BE") return Utf16(utf8, true);
    if (name == "UTF-32LE") return Utf32(utf8, false);
    if (name == "UTF-32BE") return Utf32(utf8, true);
    throw std::runtime_error("no converter to " + std::string(name));
}
