#pragma once

#include <string_view>

// Whether bytes without a byte-order mark are UTF-8 text. Code page 932 text is often valid UTF-8
// by accident: two half-width katakana (ﾈｺ, C8 BA) read as one Latin letter (U+023A), a rare
// kanji and the character after it as one character of some far-off script. Such accidents land
// in blocks that Japanese and European text never uses, so valid UTF-8 counts as UTF-8 only when
// every character is one that real text holds (IsPlausibleCharacter).

// True for ASCII and for the characters of the blocks real Japanese or European text uses; the
// list and the reason for each block are in plausible_text.cpp.
bool IsPlausibleCharacter(char32_t codePoint);

// True when the bytes are valid UTF-8 and every character in them is plausible. With `mayBeCut`,
// the bytes are a window taken out of a longer text, and a character that the window's end cuts
// in two still counts.
bool IsPlausibleUtf8(std::string_view bytes, bool mayBeCut);

// True when every byte above 0x7F lies in A1 to DF, so that the code page 932 reading is
// half-width katakana throughout. Such bytes are ambiguous: ﾎｼ (CE BC) is also UTF-8 for μ, and
// ﾅｲ (C5 B2) for Ų. The program then keeps to code page 932, the encoding quiz files were made
// in, whatever the UTF-8 reading would be. UTF-8 text with à, ß, É, any kana or any kanji holds a
// byte outside A1 to DF and is not affected.
bool IsHalfWidthKatakanaOnly(std::string_view bytes);
