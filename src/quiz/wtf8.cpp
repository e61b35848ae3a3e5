/*
 * Converts between 16-bit units and WTF-8 by way of code points, with utf8.h doing the byte forms.
 * A lone surrogate passes both ways as three bytes, so it survives the round trip.
 */
#include "quiz/wtf8.h"

#include <cstdint>

#include "quiz/utf8.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUnits(char32_t c, std::u16string& out) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // The 20 bits left after the subtraction split in half: U+1F600 leaves 0xF600, which gives
        // D83D and DE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 | (c >> 10));
        out += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    }
}

}  // namespace

std::string Wtf8FromUtf16(std::u16string_view units) {
    std::string out;
    // Enough for any input: a unit alone takes at most three bytes, and a pair takes four for its
    // two units.
    out.reserve(units.size() * 3);
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (IsHighSurrogate(c) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(c, out);
    }
    return out;
}

std::u16string Utf16FromWtf8(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        // Surrogates must be allowed here, or each lone one would come back as three U+FFFD.
        const Utf8Character character = FirstUtf8Character(bytes.substr(at), true);
        if (character.length == 0) {
            out += kReplacement;
            ++at;
        } else {
            AppendUnits(character.codePoint, out);
            at += character.length;
        }
    }
    return out;
}
