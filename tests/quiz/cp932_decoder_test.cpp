#include "quiz/cp932_decoder.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string utf8;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Cp932DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(Cp932DecodeTest, DecodesAsWindowsDoes) {
    Cp932Decoder decoder;
    EXPECT_EQ(decoder.Decode(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Cp932DecodeTest,
    testing::Values(DecodeCase{"Ascii", "Capital?,\"x\"", "Capital?,\"x\""},
                    DecodeCase{"BackslashStaysBackslash",
                               "\x5C"
                               "n",
                               "\\n"},
                    DecodeCase{"Hiragana", "\x82\xA0\x82\xA2", "あい"},
                    DecodeCase{"KanjiWithBackslashTrailByte", "\x83\x5C\x95\x5C", "ソ表"},
                    DecodeCase{"HalfwidthKatakana", "\xB1\xB2", "ｱｲ"},
                    DecodeCase{"NecSpecialCircledOne", "\x87\x40", "①"},
                    DecodeCase{"IbmExtension", "\xFA\x40", "ⅰ"},
                    DecodeCase{"WaveDashAsWindowsHasIt", "\x81\x60", "～"},
                    DecodeCase{"WindowsOnlySingleBytes", "\x80\xA0\xFD\xFE\xFF",
                               "\u0080\uF8F0\uF8F1\uF8F2\uF8F3"},
                    DecodeCase{"LeadByteBeforeSpace", "\x82 a", "\uFFFD a"},
                    DecodeCase{"LeadByteCutOffAtEnd", "ab\x82", "ab\uFFFD"},
                    DecodeCase{"TextGoesOnAfterBadByte", "\x82\xA0\x82\x0D\x82\xA2",
                               "あ\uFFFD\rい"},
                    DecodeCase{"ControlCodesUnchanged", std::string("\x1A\x1C\x7F\0", 4),
                               std::string("\x1A\x1C\x7F\0", 4)}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

TEST(Cp932Decoder, LongTextCrossesTheConversionBuffer) {
    std::string bytes;
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
        bytes += "\x82\xA0";
        expected += "あ";
    }
    Cp932Decoder decoder;
    EXPECT_EQ(decoder.Decode(bytes), expected);
}

}  // namespace
