#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// U+FFFD in UTF-8: what stands for bytes that form no character.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool IsAscii(std::string_view bytes);

// The one reading of UTF-8 that the program has, strict as Unicode defines it: no overlong forms,
// no surrogates (U+D800 to U+DFFF), nothing above U+10FFFF.
struct Utf8Character {
    char32_t codePoint = 0;
    // Bytes the character takes; 0 when the first byte starts no valid character.
    std::size_t length = 0;
    // The bytes end inside a character that is valid so far (length is then 0).
    bool cut = false;
};

// The character that the bytes begin with; the bytes must not be empty. With `surrogatesAllowed`,
// the three-byte forms of U+D800 to U+DFFF count as characters too, as WTF-8 has them (wtf8.h).
Utf8Character FirstUtf8Character(std::string_view bytes, bool surrogatesAllowed = false);

// The code points of UTF-8 text; each byte that starts no valid character is one U+FFFD.
std::u32string Utf8CodePoints(std::string_view text);

// Appends the UTF-8 form of a code point up to U+10FFFF (for a surrogate, its WTF-8 form).
void AppendUtf8(char32_t codePoint, std::string& out);
