#include "quiz/character_boundaries.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/utf8.h"

namespace {

// One case of Unicode's GraphemeBreakTest.txt: its code points, and before each of them and at
// the end whether a character ends there ('|', "÷" in the file) or not ('x', "×").
struct GraphemeBreakCase {
    std::u32string_view codePoints;
    std::string_view marks;
    const char* line;
};

// Every case of the file, written into the build folder at build time.
constexpr GraphemeBreakCase kGraphemeBreakCases[] = {
#include "grapheme_break_cases.inc"
};

// A case's text in UTF-8 and the byte offset of each mark.
struct EncodedCase {
    std::string text;
    std::vector<std::size_t> offsets;
};

EncodedCase Encoded(std::u32string_view codePoints) {
    EncodedCase encoded;
    for (const char32_t codePoint : codePoints) {
        encoded.offsets.push_back(encoded.text.size());
        AppendUtf8(codePoint, encoded.text);
    }
    encoded.offsets.push_back(encoded.text.size());
    return encoded;
}

// The boundaries are Unicode's to the letter: every "÷" and every "×" of its test file.
TEST(CharacterBoundaries, AgreeWithEveryMarkOfUnicodesTestFile) {
    ASSERT_GT(std::size(kGraphemeBreakCases), 600u);
    for (const GraphemeBreakCase& c : kGraphemeBreakCases) {
        const EncodedCase encoded = Encoded(c.codePoints);
        for (std::size_t i = 0; i < encoded.offsets.size(); ++i)
            EXPECT_EQ(IsCharacterBoundary(encoded.text, encoded.offsets[i]), c.marks[i] == '|')
                << c.line << " at mark " << i;
    }
}

// From any byte, a cut moved back or forward lands on the nearest "÷", never inside a code point.
TEST(CharacterBoundaries, MoveACutToTheNearestMarkedBoundary) {
    for (const GraphemeBreakCase& c : kGraphemeBreakCases) {
        const EncodedCase encoded = Encoded(c.codePoints);
        std::vector<std::size_t> boundaries;
        for (std::size_t i = 0; i < encoded.offsets.size(); ++i)
            if (c.marks[i] == '|') boundaries.push_back(encoded.offsets[i]);
        for (std::size_t position = 0; position <= encoded.text.size(); ++position) {
            std::size_t before = 0;
            std::size_t after = encoded.text.size();
            for (const std::size_t boundary : boundaries) {
                if (boundary <= position) before = boundary;
                if (boundary >= position && boundary < after) after = boundary;
            }
            EXPECT_EQ(CharacterBoundaryBefore(encoded.text, position), before)
                << c.line << " from byte " << position;
            EXPECT_EQ(CharacterBoundaryAfter(encoded.text, position), after)
                << c.line << " from byte " << position;
        }
    }
}

// A byte that begins no valid character stands alone, as the U+FFFD shown for it: a cut may fall
// on either side of it, and a mark after it stays with it.
TEST(CharacterBoundaries, TakeEachInvalidByteAsACharacter) {
    struct Case {
        std::string_view text;
        std::vector<std::size_t> boundaries;
    };
    for (const Case& c : {
             Case{"a\x80\xCC\x81"
                  "b",
                  {0, 1, 4, 5}},  // a stray byte, then a mark and a letter
             Case{"\xE3\x81"
                  "a",
                  {0, 1, 2, 3}},                   // a character cut short
             Case{"\xC3\xA9\xA9", {0, 2, 3}},      // é and a stray continuation byte
             Case{"\xFF\xE3\x81\x82", {0, 1, 4}},  // an impossible byte, then あ
         }) {
        std::vector<std::size_t> found;
        for (std::size_t position = 0; position <= c.text.size(); ++position)
            if (IsCharacterBoundary(c.text, position)) found.push_back(position);
        EXPECT_EQ(found, c.boundaries) << testing::PrintToString(std::string(c.text));
    }
}

}  // namespace
