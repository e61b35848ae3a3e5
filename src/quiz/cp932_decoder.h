#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Turns text in the Japanese Windows code page (932, Shift_JIS as Windows extends it) into UTF-8,
// the same on every system: with iconv on Linux, with Windows' own conversion on Windows
// (cp932_decoder.cpp in src/platform/posix and src/platform/windows).
//
// Bytes that form no character become U+FFFD, one per byte; the rest of the text still decodes.
// A lead byte whose pair is no character is one such byte, and decoding goes on with the byte
// after it (which may be ASCII, such as a line break). Windows itself would put "・" (U+30FB)
// for the whole pair; U+FFFD lets the checker tell a broken byte from a real "・".
class Cp932Decoder {
public:
    Cp932Decoder();
    ~Cp932Decoder();
    Cp932Decoder(const Cp932Decoder&) = delete;
    Cp932Decoder& operator=(const Cp932Decoder&) = delete;

    std::string Decode(std::string_view bytes);
    // How many U+FFFD all decoding so far has put in.
    std::size_t Replacements() const { return replacements_; }

private:
    class SystemConversion;  // the system's converter, in the file of each system

    std::unique_ptr<SystemConversion> conversion_;
    std::size_t replacements_ = 0;
};

// Single bytes whose reading the program fixes itself, the one Windows' table gives: 0x80 is
// U+0080, and 0xA0, 0xFD, 0xFE and 0xFF the private-use U+F8F0 to U+F8F3. iconv knows none of
// them and Wine only the first, so neither system is asked. Empty for every other byte.
inline std::string_view Cp932FixedSingleByte(unsigned char byte) {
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

// The lead bytes of code page 932's two-byte characters: 0x81 to 0x9F and 0xE0 to 0xFC.
constexpr bool IsCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
