#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Turns UTF-8 or UTF-16 text into valid UTF-8. Whatever forms no character becomes U+FFFD, one
// per byte of UTF-8 and one per 16-bit unit of UTF-16 (as the code page 932 decoder does per
// byte); the rest of the text still decodes.
class UnicodeDecoder {
public:
    enum class Form { Utf8, Utf16Le };

    explicit UnicodeDecoder(Form form) : form_(form) {}

    std::string Decode(std::string_view bytes);
    // How many U+FFFD all decoding so far has put in.
    std::size_t Replacements() const { return replacements_; }

private:
    std::string CheckUtf8(std::string_view bytes);
    std::string ConvertUtf16(std::string_view bytes);

    Form form_;
    std::size_t replacements_ = 0;
};

// True when the bytes are valid UTF-8. With `mayBeCut`, the bytes are a window taken out of a
// longer text, and a character that the window's end cuts in two still counts as valid.
bool IsUtf8(std::string_view bytes, bool mayBeCut);

// UTF-8 text with every byte that forms no character replaced by U+FFFD: file names and other
// bytes from outside made safe to show and to write as JSON.
std::string ValidUtf8(std::string_view bytes);
