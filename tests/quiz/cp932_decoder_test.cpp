#include "quiz/cp932_decoder.h"

#include <gtest/gtest.h>

namespace {

// One table for both builds: Linux decodes with iconv, Windows with its own conversion, and the
// same bytes must give the same text on both. Where the two systems' tables differ, the program
// fixes the answer itself (Cp932FixedSingleByte), and a broken byte is U+FFFD on both.
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string utf8;
    std::size_t replacements = 0;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Cp932DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(Cp932DecodeTest, DecodesAsWindowsDoes) {
    Cp932Decoder decoder;
    EXPECT_EQ(decoder.Decode(GetParam().bytes), GetParam().utf8);
    EXPECT_EQ(decoder.Replacements(), GetParam().replacements);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Cp932DecodeTest,
    testing::Values(
        DecodeCase{"Ascii", "Capital?,\"x\"", "Capital?,\"x\""},
        DecodeCase{"BackslashStaysBackslash",
                   "\x5C"
                   "n",
                   "\\n"},
        DecodeCase{"Hiragana", "\x82\xA0\x82\xA2", "あい"},
        DecodeCase{"KanjiWithBackslashTrailByte", "\x83\x5C\x95\x5C", "ソ表"},
        DecodeCase{"TrailByte5CBeforeAscii", "\x97\x5C\x5C", "予\\"},
        DecodeCase{"HalfwidthKatakana", "\xB1\xB2", "ｱｲ"},
        DecodeCase{"HalfwidthKatakanaEnds", "\xA1\xDF", "｡ﾟ"},
        DecodeCase{"NecSpecialCircledOne", "\x87\x40", "①"},
        DecodeCase{"NecSpecialRomanTen", "\x87\x5D", "Ⅹ"},
        DecodeCase{"NecSelectedIbmExtension", "\xED\x40", "纊"},
        DecodeCase{"NecSelectedIbmExtensionLast", "\xEE\xFC", "＂"},
        DecodeCase{"IbmExtension", "\xFA\x40", "ⅰ"},
        DecodeCase{"IbmExtensionLast", "\xFC\x4B", "黑"},
        DecodeCase{"NecAndIbmDuplicatesAlike", "\x87\x90\x81\xE0\x87\x9A\xFA\x5B", "≒≒∵∵"},
        DecodeCase{"WaveDashAsWindowsHasIt", "\x81\x60", "～"},
        DecodeCase{"SymbolsAsWindowsHasThem", "\x81\x5F\x81\x61\x81\x7C\x81\x91\x81\xCA",
                   "＼∥－￠￢"},
        DecodeCase{"UserDefinedAreaStart", "\xF0\x40", "\uE000"},
        DecodeCase{"UserDefinedAreaEnd", "\xF9\xFC", "\uE757"},
        DecodeCase{"UserDefinedAreaAfterGap", "\xF0\x80", "\uE03F"},
        DecodeCase{"WindowsOnlySingleBytes", "\x80\xA0\xFD\xFE\xFF",
                   "\u0080\uF8F0\uF8F1\uF8F2\uF8F3"},
        DecodeCase{"SingleBytesAsTrailBytes", "\x81\x80\x81\xA0", "÷□"},
        DecodeCase{"LeadByteBeforeSpace", "\x82 a", "\uFFFD a", 1},
        DecodeCase{"LeadByteCutOffAtEnd", "ab\x82", "ab\uFFFD", 1},
        DecodeCase{"TextGoesOnAfterBadByte", "\x82\xA0\x82\x0D\x82\xA2", "あ\uFFFD\rい", 1},
        DecodeCase{"UnassignedPairIsItsLeadByteThenTheNext", "\x82\x40", "\uFFFD@", 1},
        DecodeCase{"UnassignedPairBeforeSingleByte", "\x85\x80", "\uFFFD\u0080", 1},
        DecodeCase{"UnassignedPairWithLeadByteAfter", "\xEF\x82\xA0", "\uFFFDあ", 1},
        DecodeCase{"LeadByteBeforeLineBreak", "\x82\r\n", "\uFFFD\r\n", 1},
        DecodeCase{"TrailByteAboveRange", "\x81\xFD", "\uFFFD\uF8F1", 1},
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

// Long text is converted in pieces; a character, a broken pair or a single byte the program reads
// itself may sit at any piece's edge. One ASCII byte more in front moves every one of them by one.
TEST(Cp932Decoder, EveryKindOfCharacterDecodesWhereverLongTextPutsIt) {
    for (int shift = 0; shift < 2; ++shift) {
        std::string bytes(static_cast<std::size_t>(shift), 'x');
        std::string expected = bytes;
        for (int i = 0; i < 9000; ++i) {
            bytes += "\x82\xA0\xB1\x80\x82\x40";
            expected += "あｱ\u0080\uFFFD@";
        }
        Cp932Decoder decoder;
        EXPECT_EQ(decoder.Decode(bytes), expected) << "shifted by " << shift;
        EXPECT_EQ(decoder.Replacements(), 9000u);
    }
}

}  // namespace
