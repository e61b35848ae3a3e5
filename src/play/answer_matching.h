#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quiz/folder_settings.h"

// The form of a typed answer, or of one accepted answer, that is compared under the folder's
// settings. Without lenient answers, kana or ignore_case it is the text as it is. With lenient
// answers: its Unicode NFKC form (full-width and half-width forms alike), spaces (ASCII and
// U+3000) cut off at both ends and each run of them inside made one space. With kana: katakana
// as hiragana, after NFKC so that half-width katakana are forgiven as well. With ignore_case:
// letter case folded.
std::string ComparedAnswer(std::string_view text, const PracticeSettings& practice);

// The answers a typed question's answer line accepts, first the one the wrong-answer box names.
// Without alternatives: the line itself. With them: its parts between the "|"s, leaving out those
// that compare as nothing (a stray "|" must not make an empty answer right); a line with no
// other part, "|" alone or an empty one, is itself the one answer.
std::vector<std::string_view> AcceptedAnswers(std::string_view answerLine,
                                              const PracticeSettings& practice);

// True when the typed answer is one of the answers the line accepts under the folder's settings:
// byte for byte the line itself without them.
bool TypedAnswerMatches(const std::string& typed, const std::string& answerLine,
                        const PracticeSettings& practice);

// True when some answer that fits the answer box is judged right for `answerLine` under the
// folder's settings: one of its accepted answers, or the form it is compared in. An answer with a
// NUL never is, since no key types one; nor one too long for the box in either form.
bool CanBeTyped(std::string_view answerLine, const PracticeSettings& practice);
