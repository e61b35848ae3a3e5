/*
 * Checks that UnicodeDecoder turns UTF-8 and UTF-16LE bytes into valid UTF-8 and counts its
 * replacements. A table drives the main cases: each takes a fresh decoder, decodes once and then
 * compares both the text and the count. Separate tests cover a long text, IsUtf8 with and without
 * leave for a cut end, and ValidUtf8.
 */
#include "quiz/unicode_decoder.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    const char* name;
    UnicodeDecoder::Form form;
    std::string bytes;
    std::string utf8;
    // How many U+FFFD the decoder puts in: one per bad byte in UTF-8, one per lone surrogate or
    // odd last byte in UTF-16.
    std::size_t replacements;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class UnicodeDecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(UnicodeDecodeTest, GivesValidUtf8) {
    UnicodeDecoder decoder(GetParam().form);
    EXPECT_EQ(decoder.Decode(GetParam().bytes), GetParam().utf8);
    EXPECT_EQ(decoder.Replacements(), GetParam().replacements);
}

constexpr auto kUtf8 = UnicodeDecoder::Form::Utf8;
constexpr auto kUtf16 = UnicodeDecoder::Form::Utf16Le;

// Bytes with embedded zeros need an explicit length, or the string would stop at the first zero.
// In Utf16Pair, 3D D8 00 DE is D83D DE00, which gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. In
// Utf16HighThenHigh only the first high surrogate is replaced; the second still pairs with the low
// one.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnicodeDecodeTest,
    testing::Values(
        DecodeCase{"Ascii", kUtf8, "a,\"b\"\\n", "a,\"b\"\\n", 0},
        DecodeCase{"Kana", kUtf8, "かな①😀", "かな①😀", 0},
        DecodeCase{"LoneContinuationByte", kUtf8, "a\x80z", "a\uFFFDz", 1},
        DecodeCase{"Overlong", kUtf8, "\xC0\xAF", "\uFFFD\uFFFD", 2},
        DecodeCase{"Surrogate", kUtf8, "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD", 3},
        DecodeCase{"BeyondU10FFFF", kUtf8, "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD", 4},
        DecodeCase{"FiveByteForm", kUtf8, "\xF8\x88\x80\x80\x80x",
                   "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDx", 5},
        DecodeCase{"CutAtTheEnd", kUtf8, "日\xE6\x9C", "日\uFFFD\uFFFD", 2},
        DecodeCase{"CutBeforeAscii", kUtf8,
                   "\xE6\x9C"
                   "a",
                   "\uFFFD\uFFFDa", 2},
        DecodeCase{"Utf16Pair", kUtf16, std::string("A\0\x3D\xD8\x00\xDE", 6), "A😀", 0},
        DecodeCase{"Utf16LoneHigh", kUtf16,
                   std::string("\x3D\xD8"
                               "A\0",
                               4),
                   "\uFFFDA", 1},
        DecodeCase{"Utf16LoneLow", kUtf16,
                   std::string("\x00\xDE"
                               "A\0",
                               4),
                   "\uFFFDA", 1},
        DecodeCase{"Utf16HalfUnit", kUtf16, std::string("A\0B", 3), "A\uFFFD", 1},
        DecodeCase{"Utf16HighThenHigh", kUtf16, std::string("\x3D\xD8\x3D\xD8\x00\xDE", 6),
                   "\uFFFD😀", 1},
        DecodeCase{"Utf16HighThenHalfUnit", kUtf16, std::string("\x3D\xD8Z", 3), "\uFFFD\uFFFD", 2},
        DecodeCase{"Utf16Extremes", kUtf16, std::string("\x00\x00\xFF\xFF\xFF\xDB\xFF\xDF", 8),
                   std::string("\0\uFFFF\U0010FFFF", 8), 0}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

// Each half is 5000 × 3 = 15000 bytes, and the bad byte between them must cost one U+FFFD without
// disturbing the characters on either side.
TEST(UnicodeDecoder, LongTextCrossesTheConversionBuffer) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "あ";
    UnicodeDecoder decoder(kUtf8);
    EXPECT_EQ(decoder.Decode(text + "\xFF" + text), text + "\uFFFD" + text);
}

// E6 9C could still become a character if more bytes followed, so it passes as a cut at the end;
// once an "a" follows, it cannot.
TEST(UnicodeDecoder, IsUtf8AllowsACutOnlyWhereAsked) {
    EXPECT_TRUE(IsUtf8("日本", false));
    EXPECT_FALSE(IsUtf8("日\xE6\x9C", false));
    EXPECT_TRUE(IsUtf8("日\xE6\x9C", true));
    EXPECT_FALSE(
        IsUtf8("日\xE6\x9C"
               "a",
               true));
    // 0x93 is a continuation byte and starts no character, so allowing a cut does not help.
    EXPECT_FALSE(IsUtf8("\x93\xFA\x96\x7B", true));  // 日本 in code page 932
}

TEST(UnicodeDecoder, ValidUtf8KeepsWhatIsValid) {
    EXPECT_EQ(ValidUtf8("/tmp/日本.tst"), "/tmp/日本.tst");
    EXPECT_EQ(ValidUtf8("/tmp/\xFF\xFE.qz"), "/tmp/\uFFFD\uFFFD.qz");
}

}  // namespace
