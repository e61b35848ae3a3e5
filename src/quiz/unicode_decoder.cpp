/*
 * Decodes a piece of text in one pass, by one of two paths chosen at construction, and counts the
 * replacements it makes. Only that count lives on between calls: a character split over two Decode
 * calls is not joined but replaced, so each call needs whole characters. The UTF-8 path copies
 * valid bytes unchanged, while the UTF-16 path builds new ones.
 */
#include "quiz/unicode_decoder.h"

#include "quiz/utf8.h"

namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Needs two bytes from `at` on; the callers check that first. The casts keep bytes above 0x7F from
// turning negative.
char32_t Utf16LeUnit(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) |
           (static_cast<char32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8);
}

}  // namespace

std::string UnicodeDecoder::Decode(std::string_view bytes) {
    if (form_ == Form::Utf8) return CheckUtf8(bytes);
    return ConvertUtf16(bytes);
}

std::string UnicodeDecoder::CheckUtf8(std::string_view bytes) {
    if (IsAscii(bytes)) return std::string(bytes);

    std::string out;
    out.reserve(bytes.size());
    std::size_t goodFrom = 0;  // start of the valid bytes not yet copied
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = FirstUtf8Character(bytes.substr(at)).length;
        if (length > 0) {
            at += length;
            continue;
        }
        // Valid bytes are copied in runs, each one when a bad byte or the end of the text closes
        // it.
        out.append(bytes.substr(goodFrom, at - goodFrom));
        out.append(kReplacementCharacter);
        ++replacements_;
        // Only the one bad byte is skipped. E3 81 41 gives two replacements, for E3 and 81, and
        // then "A".
        goodFrom = ++at;
    }
    out.append(bytes.substr(goodFrom));
    return out;
}

std::string UnicodeDecoder::ConvertUtf16(std::string_view bytes) {
    std::string out;
    // A two-byte unit takes at most three bytes in UTF-8, and a four-byte pair takes four.
    out.reserve(bytes.size() * 3 / 2);
    std::size_t at = 0;
    while (at + 2 <= bytes.size()) {
        const char32_t unit = Utf16LeUnit(bytes, at);
        at += 2;
        if (!IsHighSurrogate(unit) && !IsLowSurrogate(unit)) {
            AppendUtf8(unit, out);
            continue;
        }
        if (IsHighSurrogate(unit) && at + 2 <= bytes.size()) {
            const char32_t next = Utf16LeUnit(bytes, at);
            if (IsLowSurrogate(next)) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. When `next` is no low
                // surrogate, `at` stays before it and the loop reads it again as a unit of its
                // own.
                AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00), out);
                at += 2;
                continue;
            }
        }
        // A lone surrogate: one U+FFFD for the unit.
        out.append(kReplacementCharacter);
        ++replacements_;
    }
    if (at < bytes.size()) {
        // A last byte without its pair.
        out.append(kReplacementCharacter);
        ++replacements_;
    }
    return out;
}

std::string ValidUtf8(std::string_view bytes) {
    return UnicodeDecoder(UnicodeDecoder::Form::Utf8).Decode(bytes);
}

bool IsUtf8(std::string_view bytes, bool mayBeCut) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const Utf8Character character = FirstUtf8Character(bytes.substr(at));
        // A cut is reported only where the bytes run out, so an invalid byte earlier in the window
        // fails whatever mayBeCut says.
        if (character.length == 0) return character.cut && mayBeCut;
        at += character.length;
    }
    return true;
}
