#include "quiz/wtf8.h"

#include <gtest/gtest.h>

namespace {

// Windows names are 16-bit units; the program keeps them as WTF-8 and must get the very same
// units back when it opens them.
struct Wtf8Case {
    const char* name;
    std::u16string units;
    std::string wtf8;
};

void PrintTo(const Wtf8Case& c, std::ostream* os) { *os << c.name; }

class Wtf8Test : public testing::TestWithParam<Wtf8Case> {};

TEST_P(Wtf8Test, WritesTheUnits) { EXPECT_EQ(Wtf8FromUtf16(GetParam().units), GetParam().wtf8); }

TEST_P(Wtf8Test, ReadsBackTheSameUnits) {
    EXPECT_EQ(Utf16FromWtf8(GetParam().wtf8), GetParam().units);
}

// A lone 0xD83D is split into 4, 6 and 6 bits: 0xD, 0x20 and 0x3D, giving ED A0 BD. The literal is
// broken before "b" because a hex escape would take the b as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wtf8Test,
    testing::Values(
        Wtf8Case{"Empty", u"", ""}, Wtf8Case{"Ascii", u"quiz.tst", "quiz.tst"},
        Wtf8Case{"Japanese", u"日本の地理.tst", "日本の地理.tst"},
        Wtf8Case{"TwoAndThreeBytes", u"é€", "\xC3\xA9\xE2\x82\xAC"},
        Wtf8Case{"SurrogatePairIsOneCharacter", u"😀.qz", "\xF0\x9F\x98\x80.qz"},
        Wtf8Case{"LoneHighSurrogate", std::u16string{u'a', 0xD83D, u'b'},
                 "a\xED\xA0\xBD"
                 "b"},
        Wtf8Case{"LoneLowSurrogate", std::u16string{0xDE00, u'.'}, "\xED\xB8\x80."},
        Wtf8Case{"LowThenHighIsNoPair", std::u16string{0xDE00, 0xD83D}, "\xED\xB8\x80\xED\xA0\xBD"},
        Wtf8Case{"HighSurrogateAtTheEnd", std::u16string{u'x', 0xDBFF}, "x\xED\xAF\xBF"},
        Wtf8Case{"LastCodePoint", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"}),
    [](const testing::TestParamInfo<Wtf8Case>& info) { return info.param.name; });

TEST(Wtf8, BytesThatAreNoWtf8BecomeReplacementsOneEach) {
    const std::vector<std::pair<std::string, std::u16string>> cases = {
        {"a\xFF"
         "b",
         u"a\uFFFDb"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong in three bytes
        {"\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong in four bytes
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xE6\x97", u"\uFFFD\uFFFD"},                      // cut off
        {"\x93\xFA\x96\x7B", u"\uFFFD\uFFFD\uFFFD{"},       // 日本 in code page 932
    };
    for (const auto& [bytes, units] : cases) EXPECT_EQ(Utf16FromWtf8(bytes), units) << bytes;
}

}  // namespace
