/*
 * Decodes UTF-8 one character at a time and encodes code points back. FirstUtf8Character holds the
 * rules for what is valid and reports a failure as length 0 without substituting anything; the
 * caller decides what to put in and how far to step, as Utf8CodePoints does. AppendUtf8 does not
 * check the code point it is given.
 */
#include "quiz/utf8.h"

#include <algorithm>

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

bool IsAscii(std::string_view bytes) {
    // Without the cast, a byte above 0x7F would be negative where char is signed and pass as
    // ASCII. Empty input counts as ASCII.
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::u32string Utf8CodePoints(std::string_view text) {
    std::u32string points;
    while (!text.empty()) {
        const Utf8Character character = FirstUtf8Character(text);
        points += character.length > 0 ? character.codePoint : U'\uFFFD';
        // A failed read has length 0, so stepping at least one byte keeps the loop from running
        // forever: E3 81 41 gives U+FFFD, U+FFFD, A.
        text.remove_prefix(std::max<std::size_t>(character.length, 1));
    }
    return points;
}

Utf8Character FirstUtf8Character(std::string_view bytes, bool surrogatesAllowed) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return {lead, 1, false};

    std::size_t length = 0;
    char32_t codePoint = 0;
    // The second byte's range is narrower after some leads: that is what rules out overlong
    // forms (E0, F0), surrogates (ED) and code points above U+10FFFF (F4).
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED && !surrogatesAllowed) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {};  // a continuation byte, C0, C1 or F5 to FF
    }

    for (std::size_t i = 1; i < length; ++i) {
        // Tested before the byte is read and after the earlier ones have passed, so E3 81 alone is
        // cut, while E3 41 is simply invalid.
        if (i == bytes.size()) return {0, 0, true};
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (i == 1 ? (byte < low || byte > high) : !IsContinuation(byte)) return {};
        // Each continuation byte adds six bits: E3 81 82 goes from 3 to 0xC1 to 0x3042.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return {codePoint, length, false};
}

void AppendUtf8(char32_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}
