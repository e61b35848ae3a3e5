#pragma once

#include <iconv.h>

#include <cstddef>
#include <string>
#include <string_view>

// Turns text in the Japanese Windows code page (932, Shift_JIS as Windows extends it) into UTF-8,
// exactly as Windows decodes it. Bytes that form no character become U+FFFD, one per byte; the
// rest of the text still decodes.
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
    iconv_t converter_;
    std::size_t replacements_ = 0;
};
