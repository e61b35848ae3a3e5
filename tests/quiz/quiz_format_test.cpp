/*
 * Checks the rules for single fields against tables of strings: which heads end a quiz, what
 * number a head stands for and which points are valid. HeadNumber gives 0 for a text without a
 * number, while ParsePoints gives no value.
 */
#include "quiz/quiz_format.h"

#include <gtest/gtest.h>

namespace {

TEST(QuizFormat, EndMarkersIgnoreTheCaseOfAToZOnly) {
    for (const char* head :
         {"[fine]", "[END]", "[End]", "[終]", "[End Of Data]", "[EOD]", "[end of quiz]", "[EOQ]"}) {
        EXPECT_TRUE(IsEndMarker(head)) << head;
    }
    // The match is exact apart from case: blanks, trailing text and full-width letters all prevent
    // it.
    for (const char* head : {"", "end", "[end", "[end ]", " [end]", "[ＥＮＤ]", "[eoq]x", "1"}) {
        EXPECT_FALSE(IsEndMarker(head)) << head;
    }
}

TEST(QuizFormat, HeadNumberRoundsHalvesToEven) {
    struct Case {
        const char* head;
        double count;
    };
    // Only the leading number counts, so "1e3" is 1. Large values pass uncapped; the reader
    // refuses them.
    for (const Case& c : {Case{"3", 3}, Case{"2.5", 2}, Case{"3.5", 4}, Case{"0.5", 0},
                          Case{"1.49", 1}, Case{"-1", -1}, Case{"+2", 2}, Case{".6", 1},
                          Case{"2abc", 2}, Case{"abc", 0}, Case{"", 0}, Case{"1e3", 1},
                          Case{"&H10", 0}, Case{"1 0", 1}, Case{"-", 0}, Case{"99999", 99999}}) {
        EXPECT_EQ(HeadNumber(c.head), c.count) << c.head;
    }
}

TEST(QuizFormat, PointsAreWholeSixteenBitNumbers) {
    EXPECT_EQ(ParsePoints("10"), 10);
    EXPECT_EQ(ParsePoints(" -5 "), -5);
    EXPECT_EQ(ParsePoints("+7"), 7);
    EXPECT_EQ(ParsePoints("32767"), 32767);
    EXPECT_EQ(ParsePoints("-32768"), -32768);
    EXPECT_EQ(ParsePoints("000010"), 10);
    EXPECT_EQ(ParsePoints("10.0"), 10);
    // "1.5" fails where "10.0" passed, because the value must be whole.
    for (const char* bad : {"", "abc", "10点", "1.5", "32768", "-32769", "40000",
                            "99999999999999999999", "1 0", "-", "0x10"}) {
        EXPECT_FALSE(ParsePoints(bad).has_value()) << bad;
    }
}

}  // namespace
