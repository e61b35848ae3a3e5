#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "quiz/excerpt.h"

namespace {

using namespace std::string_view_literals;

struct VisibleCase {
    const char* name;
    std::string_view text;
    std::string_view shown;
};

void PrintTo(const VisibleCase& c, std::ostream* os) { *os << c.name; }

class VisibleTextTest : public testing::TestWithParam<VisibleCase> {};

// Every NUL shows as ␀ wherever it stands, and nothing after it is lost; other bytes, even
// controls and stray bytes of a name that is not UTF-8, pass as they are.
TEST_P(VisibleTextTest, ShowsEveryNulAndKeepsTheRest) {
    EXPECT_EQ(VisibleText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, VisibleTextTest,
    testing::Values(VisibleCase{"Empty", ""sv, ""sv},
                    VisibleCase{"NoNul", "首都は？"sv, "首都は？"sv},
                    VisibleCase{"NulInside", "東\0京"sv, "東\u2400京"sv},
                    VisibleCase{"NulFirst", "\0首都は？(10点)"sv, "\u2400首都は？(10点)"sv},
                    VisibleCase{"NulsLast", "A\0\0"sv, "A\u2400\u2400"sv},
                    VisibleCase{"OtherControlsAndStrayBytes", "\t\x01\x7F\xFF\r\n"sv,
                                "\t\x01\x7F\xFF\r\n"sv}),
    [](const testing::TestParamInfo<VisibleCase>& info) { return std::string(info.param.name); });

// A quoted piece shows its NULs the same way, and is cut by the bytes it was read as.
TEST(ExcerptTest, ShowsNulsAsTheWindowsDo) {
    EXPECT_EQ(Excerpt("1\0x"sv, 10), VisibleText("1\0x"sv));
    EXPECT_EQ(Excerpt("ab\0cd"sv, 3), "ab\u2400…");
}

}  // namespace
