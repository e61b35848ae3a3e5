#pragma once

#include <cstddef>
#include <string_view>

#include "quiz/folder_settings.h"

// How much the answer box takes: 32,767 UTF-16 units, the most a Qt line edit takes by default
// and the limit of a Win32 single-line edit box. Both windows leave their box at that; a longer
// answer cannot be typed, nor pasted whole.
inline constexpr std::size_t kAnswerBoxCapacity = 32767;

// The UTF-16 units of UTF-8 text, as the answer box counts them.
std::size_t Utf16Length(std::string_view text);

// True when some answer that fits the answer box is judged right for `answerLine` under the
// folder's settings: the line itself, or the form it is compared in. A line with a NUL never is,
// since no key types one; nor one too long for the box in either form.
bool CanBeTyped(std::string_view answerLine, const PracticeSettings& practice);
