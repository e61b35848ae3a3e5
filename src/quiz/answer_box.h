#pragma once

#include <cstddef>
#include <string_view>

// How much the answer box takes: 32,767 UTF-16 units, the most a Qt line edit takes by default
// and the limit a Win32 single-line edit box can be given. Both windows set their box to it; a
// longer answer cannot be typed, nor pasted whole.
inline constexpr std::size_t kAnswerBoxCapacity = 32767;

// The UTF-16 units of UTF-8 text, as the answer box counts them.
std::size_t Utf16Length(std::string_view text);

// True when the text can stand in the answer box: no NUL, which no key types, and no more than
// the box takes.
bool FitsTheAnswerBox(std::string_view text);
