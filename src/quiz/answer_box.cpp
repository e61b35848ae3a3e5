#include "quiz/answer_box.h"

#include "quiz/utf8.h"

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    // A character beyond U+FFFF takes a surrogate pair.
    for (const char32_t c : Utf8CodePoints(text)) units += c > 0xFFFF ? 2 : 1;
    return units;
}

bool FitsTheAnswerBox(std::string_view text) {
    return text.find('\0') == std::string_view::npos && Utf16Length(text) <= kAnswerBoxCapacity;
}
