/*
 * Converts between 16-bit units and WTF-8, going through code points in both directions.
 * Surrogates are let through as code points of their own, which the strict reader and writer of
 * UTF-8 do not allow; this is what lets a lone one survive the way there and back. Pairs are
 * joined on the way to bytes and split again on the way to units.
 */
#include "quiz/wtf8.h"

#include <cstdint>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Makes no exception for surrogates: D800 comes out as ED A0 80.
void AppendCodePoint(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendUnits(char32_t c, std::u16string& out) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        // For 0x1F600 the rest is 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten,
        // 0x200, give DE00.
        out += static_cast<char16_t>(0xD800 | (c >> 10));
        out += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    }
}

// The code point whose encoding starts at `at`, and how many bytes it takes; 0 bytes when none
// starts there. Surrogates count as code points; overlong forms and values beyond U+10FFFF do
// not.
std::size_t ReadCodePoint(std::string_view bytes, std::size_t at, char32_t& c) {
    // `at` must lie inside the bytes. When the result is 0, `c` may hold a half-built value that
    // callers must not use.
    const auto lead = static_cast<unsigned char>(bytes[at]);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut by the end counts as none, and the check keeps the loop below inside the
    // bytes.
    if (bytes.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        c = (c << 6) | (next & 0x3F);
    }
    // E0 80 80 adds up to 0, below its least value 0x800, and F4 90 80 80 to 0x110000; both are
    // refused. ED A0 80 gives 0xD800 and passes.
    return (c >= least && c <= 0x10FFFF) ? length : 0;
}

}  // namespace

std::string Wtf8FromUtf16(std::u16string_view units) {
    std::string out;
    // Enough for any input: a unit takes three bytes at most, and a pair four.
    out.reserve(units.size() * 3);
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // A high surrogate at the end, or before anything but a low one, is written by itself, and
        // the next unit gets its own turn.
        if (IsHighSurrogate(c) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        AppendCodePoint(c, out);
    }
    return out;
}

std::u16string Utf16FromWtf8(std::string_view bytes) {
    std::u16string out;
    // No byte gives more than one unit, so this is never too small.
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t c = 0;
        const std::size_t length = ReadCodePoint(bytes, at, c);
        if (length == 0) {
            out += kReplacement;
            // One byte on, so that a valid character right behind the bad byte is still found.
            ++at;
        } else {
            AppendUnits(c, out);
            at += length;
        }
    }
    return out;
}
