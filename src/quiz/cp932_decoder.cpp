#include "quiz/cp932_decoder.h"

#include <stdexcept>

#include "quiz/lenient_conversion.h"

namespace {

// Single bytes that Windows maps but iconv's CP932 table leaves undefined.
std::string_view WindowsOnlySingleByte(unsigned char byte) {
    switch (byte) {
        case 0x80:
            return "\xC2\x80";  // U+0080
        case 0xA0:
            return "\xEF\xA3\xB0";  // U+F8F0
        case 0xFD:
            return "\xEF\xA3\xB1";  // U+F8F1
        case 0xFE:
            return "\xEF\xA3\xB2";  // U+F8F2
        case 0xFF:
            return "\xEF\xA3\xB3";  // U+F8F3
        default:
            return {};
    }
}

}  // namespace

Cp932Decoder::Cp932Decoder() : converter_(iconv_open("UTF-8", "CP932")) {
    if (converter_ == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("the C library cannot convert from code page 932");
    }
}

Cp932Decoder::~Cp932Decoder() { iconv_close(converter_); }

std::string Cp932Decoder::Decode(std::string_view bytes) {
    // Code page 932 keeps ASCII as it is, and most of a quiz file's structure is ASCII.
    if (IsAscii(bytes)) return std::string(bytes);
    return ConvertLeniently(converter_, bytes, [this](std::string_view rest, std::string& out) {
        // The byte starts no character that iconv knows; Windows maps a few of them.
        const std::string_view mapped = WindowsOnlySingleByte(static_cast<unsigned char>(rest[0]));
        if (mapped.empty()) {
            out.append(kReplacementCharacter);
            ++replacements_;
        } else {
            out.append(mapped);
        }
        return std::size_t{1};
    });
}
