#pragma once

#include <string>
#include <string_view>

#include "quiz/folder_settings.h"

// The form of a typed answer, or of an answer line, that is compared under the folder's settings.
// Without lenient answers or ignore_case it is the text as it is. With lenient answers: its
// Unicode NFKC form (full-width and half-width forms alike), spaces (ASCII and U+3000) cut off at
// both ends and each run of them inside made one space. With ignore_case: letter case folded.
std::string ComparedAnswer(std::string_view text, const PracticeSettings& practice);

// True when the typed answer is the answer line under the folder's settings: byte for byte
// without them.
bool TypedAnswerMatches(const std::string& typed, const std::string& answerLine,
                        const PracticeSettings& practice);

// True when some answer that fits the answer box is judged right for `answerLine` under the
// folder's settings: the line itself, or the form it is compared in. A line with a NUL never is,
// since no key types one; nor one too long for the box in either form.
bool CanBeTyped(std::string_view answerLine, const PracticeSettings& practice);
