#pragma once

#include <array>
#include <cstdint>
#include <string>

// One question of a quiz, or the closing record that ends every quiz.
struct QuestionRecord {
    static constexpr int kChoiceSlots = 6;  // slot 0 and the answer lines 1 to 5
    static constexpr int kMaxChoiceCount = kChoiceSlots - 1;

    // As read from the file: escapes are expanded only when the question is shown.
    std::string QuestionText;
    // Slot 0 is the correct answer, copied from slot 1 right after reading; slots 1 to
    // ChoiceCount are the answer lines, which showing the question shuffles in place.
    std::array<std::string, kChoiceSlots> Choices;
    // 1: the answer is typed. Anything else: it is picked from a list of the answer lines.
    std::int16_t ChoiceCount = 0;
    std::int16_t Points = 0;
};
