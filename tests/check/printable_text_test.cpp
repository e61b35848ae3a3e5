/*
 * Runs PrintableText on one string per case and compares the whole result with the expected text.
 * Controls, direction marks and invisible separators must come out as a visible backslash, u and
 * four hex digits, while ordinary text and the emoji joiner pass unchanged. A row gives the input,
 * the expected text and the name under which the single test body runs for it.
 */
#include "check/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PrintableCase {
    const char* name;
    // A std::string, not a char pointer, because the NulAndTab text goes on after its NUL.
    std::string text;
    std::string shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PrintableCase.
void PrintTo(const PrintableCase& c, std::ostream* os) { *os << c.name; }

class PrintableTextTest : public testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableTextTest, EscapesWhatCouldSteerOrHide) {
    EXPECT_EQ(PrintableText(GetParam().text), GetParam().shown);
}

using namespace std::string_literals;

// StrayByte's input is split into two literals because \x9Bb would be read as one hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableTextTest,
    testing::Values(
        PrintableCase{"PlainText", "地理 Quiz ①～⑩ 😀", "地理 Quiz ①～⑩ 😀"},
        PrintableCase{"Escape", "a\x1B[31mb", "a\\u001B[31mb"},
        PrintableCase{"NulAndTab", "a\0b\tc"s, "a\\u0000b\\u0009c"},
        PrintableCase{"Delete", "\x7F", "\\u007F"},
        PrintableCase{"C1Controls", "\u0080\u009B\u009F", "\\u0080\\u009B\\u009F"},
        PrintableCase{"RightToLeftOverride", "abc\u202Edcba", "abc\\u202Edcba"},
        PrintableCase{"EmbeddingsAndPop", "\u202A\u202B\u202C\u202D",
                      "\\u202A\\u202B\\u202C\\u202D"},
        PrintableCase{"Isolates", "\u2066x\u2067y\u2068z\u2069", "\\u2066x\\u2067y\\u2068z\\u2069"},
        PrintableCase{"Marks", "\u200E\u200F\u061C", "\\u200E\\u200F\\u061C"},
        PrintableCase{"ZeroWidthSpace", "a\u200Bb", "a\\u200Bb"},
        PrintableCase{"LineAndParagraphSeparators", "a\u2028b\u2029c", "a\\u2028b\\u2029c"},
        PrintableCase{"ByteOrderMark", "\uFEFFtitle", "\\uFEFFtitle"},
        // Their neighbours are ordinary text, and the joiner of emoji sequences stays.
        PrintableCase{"Neighbours", "\u00A0\u200A\u2010\u2029\u202F\u2065\u206A",
                      "\u00A0\u200A\u2010\\u2029\u202F\u2065\u206A"},
        PrintableCase{"EmojiJoiner", "👨\u200D👩", "👨\u200D👩"},
        PrintableCase{"StrayByte",
                      "a\x9B"
                      "b",
                      "a\uFFFDb"}),
    [](const testing::TestParamInfo<PrintableCase>& info) { return info.param.name; });

}  // namespace
