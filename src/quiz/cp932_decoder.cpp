#include "quiz/cp932_decoder.h"

#include <cerrno>
#include <stdexcept>

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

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

bool IsAscii(std::string_view bytes) {
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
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

    std::string out;
    out.reserve(bytes.size() * 3 / 2 + 4);
    char buffer[4096];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    iconv(converter_, nullptr, nullptr, nullptr, nullptr);

    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter_, &in, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (result != static_cast<std::size_t>(-1)) break;
        if (error == E2BIG) continue;
        // EILSEQ or EINVAL: the byte at `in` starts no character that iconv knows.
        const auto byte = static_cast<unsigned char>(*in);
        const std::string_view mapped = WindowsOnlySingleByte(byte);
        if (mapped.empty()) {
            out.append(kReplacement);
            ++replacements_;
        } else {
            out.append(mapped);
        }
        ++in;
        --inLeft;
    }
    return out;
}
