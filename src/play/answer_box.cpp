/*
 * Measures UTF-8 text in UTF-16 units and decides from that whether an answer can be entered.
 */
#include "play/answer_box.h"

#include <string>

#include "play/answer_matching.h"
#include "quiz/utf8.h"

namespace {

bool FitsTheBox(std::string_view text) {
    return text.find('\0') == std::string_view::npos && Utf16Length(text) <= kAnswerBoxCapacity;
}

}  // namespace

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    // A character beyond U+FFFF takes a surrogate pair.
    for (const char32_t c : Utf8CodePoints(text)) units += c > 0xFFFF ? 2 : 1;
    return units;
}

bool CanBeTyped(std::string_view answerLine, const PracticeSettings& practice) {
    if (FitsTheBox(answerLine)) return true;
    // A line too long as written may shrink under the settings, but that form counts only if it is
    // judged right.
    const std::string compared = ComparedAnswer(answerLine, practice);
    return FitsTheBox(compared) && TypedAnswerMatches(compared, std::string(answerLine), practice);
}
