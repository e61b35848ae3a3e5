#include "quiz/escape_expansion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
    std::string written;  // as it stands in the quiz file
    std::string shown;
    bool beep;
};

// The inputs are raw strings, so every backslash in them is one backslash of the quiz file.
const EscapeCase kEscapeCases[] = {
    {"Capital?", "Capital?", false},
    {"", "", false},
    {R"(one\ntwo)", "one\r\ntwo", false},
    {R"(one\n\ntwo)", "one\r\n\r\ntwo", false},
    {R"(\\n)", R"(\n)", false},
    {R"(\\\n)", "\\\r\n", false},
    {R"(\\\\)", R"(\\)", false},
    {R"(\[注\])", R"([注\])", false},
    {R"(\\[)", R"(\[)", false},
    {R"(ring\a)", "ring", true},
    {R"(\aring\a twice\a)", "ring twice", true},
    {R"(\\a)", R"(\a)", false},
    {R"(\\\a)", R"(\)", true},
    {R"(\N and \A)", R"(\N and \A)", false},
    {R"(\t \x \])", R"(\t \x \])", false},
    {R"(ends with \)", R"(ends with \)", false},
    {R"(\)", R"(\)", false},
    {R"(日本\n語\a)", "日本\r\n語", true},
    // The marker character in a question text counts as a backslash.
    {std::string(EscapeMarker) + "n", "\r\n", false},
    {std::string(EscapeMarker), R"(\)", false},
    {std::string(EscapeMarker) + "\\a", R"(\a)", false},
};

TEST(EscapeExpansionTest, ExpandsEachEscapeInItsOrder) {
    for (const EscapeCase& c : kEscapeCases) {
        SCOPED_TRACE(c.written);
        const ExpandedText expanded = ExpandEscapes(c.written);
        EXPECT_EQ(expanded.text, c.shown);
        EXPECT_EQ(expanded.beep, c.beep);
    }
}

}  // namespace
