#include "quiz/utf8.h"

#include <gtest/gtest.h>

#include "quiz/unicode_decoder.h"

namespace {

// Every scalar value goes to UTF-8 and back unchanged, in the shortest form; every surrogate's
// form is refused.
TEST(Utf8, EveryCodePointRoundTrips) {
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        std::string bytes;
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        if (surrogate) {
            bytes = {static_cast<char>(0xED), static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (codePoint & 0x3F))};
            ASSERT_EQ(FirstUtf8Character(bytes).length, 0u)
                << std::hex << static_cast<unsigned>(codePoint);
            continue;
        }
        AppendUtf8(codePoint, bytes);
        const std::size_t shortest = codePoint < 0x80      ? 1
                                     : codePoint < 0x800   ? 2
                                     : codePoint < 0x10000 ? 3
                                                           : 4;
        ASSERT_EQ(bytes.size(), shortest) << std::hex << static_cast<unsigned>(codePoint);
        const Utf8Character character = FirstUtf8Character(bytes);
        ASSERT_EQ(character.length, shortest) << std::hex << static_cast<unsigned>(codePoint);
        ASSERT_EQ(character.codePoint, codePoint) << std::hex << static_cast<unsigned>(codePoint);
        if (shortest > 1) {
            // Every shorter piece is a character cut short, never a whole one.
            for (std::size_t cut = 1; cut < shortest; ++cut) {
                const Utf8Character piece = FirstUtf8Character(bytes.substr(0, cut));
                ASSERT_TRUE(piece.cut && piece.length == 0)
                    << std::hex << static_cast<unsigned>(codePoint) << " " << cut;
            }
        }
    }
}

TEST(Utf8, CodePointsOfTextWithABrokenByte) {
    EXPECT_EQ(Utf8CodePoints("a\xC3\xA9\xE6\x9C\xAC\xF0\x9F\x98\x80\xFF!"), U"aé本😀\uFFFD!");
    // A character cut short is one U+FFFD a byte, like any other broken byte.
    EXPECT_EQ(Utf8CodePoints("\xE6\x9C"), U"\uFFFD\uFFFD");
}

struct InvalidCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.name; }

class Utf8InvalidTest : public testing::TestWithParam<InvalidCase> {};

// None of these starts a character, and none can become one however the text goes on, so a window
// that ends in them is no cut character either.
TEST_P(Utf8InvalidTest, StartsNoCharacterEvenWhenCut) {
    const Utf8Character character = FirstUtf8Character(GetParam().bytes);
    EXPECT_EQ(character.length, 0u);
    EXPECT_FALSE(character.cut);
    EXPECT_FALSE(IsUtf8("ok" + GetParam().bytes, true));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8InvalidTest,
    testing::Values(InvalidCase{"Continuation", "\x80"},
                    InvalidCase{"OverlongTwoBytes", "\xC1\xBF"},
                    InvalidCase{"OverlongThreeBytes", "\xE0\x9F"},
                    InvalidCase{"OverlongFourBytes", "\xF0\x8F"},
                    InvalidCase{"Surrogate", "\xED\xA0"}, InvalidCase{"AboveU10FFFF", "\xF4\x90"},
                    InvalidCase{"LeadF5", "\xF5"}, InvalidCase{"FiveByteLead", "\xF8"},
                    InvalidCase{"ByteFF", "\xFF"},
                    InvalidCase{"AsciiInside",
                                "\xE3\x81"
                                "a"}),
    [](const testing::TestParamInfo<InvalidCase>& info) { return info.param.name; });

}  // namespace
