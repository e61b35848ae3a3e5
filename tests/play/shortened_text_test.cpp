#include "play/shortened_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "support/repeated.h"

namespace {

struct ShorteningCase {
    const char* what;
    std::string text;
    ShownLength most;
    std::string shown;
};

void PrintTo(const ShorteningCase& c, std::ostream* os) { *os << c.what; }

class ShorteningTest : public testing::TestWithParam<ShorteningCase> {};

TEST_P(ShorteningTest, ShortensOnlyBeyondTheLimitAndSplitsNoCharacter) {
    const ShorteningCase& c = GetParam();
    const std::string shown = Shortened(c.text, c.most);
    EXPECT_EQ(shown, c.shown);
    EXPECT_LE(CharacterCount(shown), std::max(CharacterCount(c.text), c.most.characters));
    EXPECT_LE(static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '\n')),
              c.most.lines - 1);
}

// The kept end of the cases that cut by characters: 16 characters, so that `most` less 17 is
// what the beginning has room for.
const std::string kEnd(16, 'z');

INSTANTIATE_TEST_SUITE_P(
    Texts, ShorteningTest,
    testing::Values(
        ShorteningCase{"an_ordinary_question", "首都は？(10点)", {40, 3}, "首都は？(10点)"},
        ShorteningCase{"exactly_the_lines_allowed", "一\r\n二\r\n三", {40, 3}, "一\r\n二\r\n三"},
        ShorteningCase{
            "exactly_the_characters_allowed", Repeated("あ", 40), {40, 3}, Repeated("あ", 40)},
        // The last line's end stays: a question's points, the close of a message.
        ShorteningCase{"one_line_too_many", "1\n2\n3\n4\n5(10点)", {40, 3}, "1\n2\n3…5(10点)"},
        ShorteningCase{"one_crlf_line_too_many",
                       "1\r\n2\r\n3\r\n4\r\n5(10点)",
                       {40, 3},
                       "1\r\n2\r\n3…5(10点)"},
        ShorteningCase{"a_title_of_two_lines", "一行目\r\n二行目", {1000, 1}, "一行目…二行目"},
        ShorteningCase{"too_many_characters",
                       std::string(100, 'a') + "(10点)",
                       {40, 3},
                       std::string(23, 'a') + "…" + std::string(11, 'a') + "(10点)"},
        // An emoji is one character, though UTF-16 writes it as a surrogate pair.
        ShorteningCase{"an_emoji_before_the_cut", "ab😀cd" + kEnd, {3 + 17, 10}, "ab😀…" + kEnd},
        // A cut that would fall inside a character falls before it.
        ShorteningCase{"a_crlf_at_the_cut", "ab\r\ncd" + kEnd, {3 + 17, 10}, "ab…" + kEnd},
        ShorteningCase{
            "a_combining_mark_at_the_cut", "ae\u0301cd" + kEnd, {2 + 17, 10}, "a…" + kEnd},
        ShorteningCase{
            "a_zwj_family_at_the_cut", "a👨‍👩‍👧b" + kEnd, {3 + 17, 10}, "a…" + kEnd},
        ShorteningCase{"a_skin_tone_at_the_cut", "a👍🏽b" + kEnd, {2 + 17, 10}, "a…" + kEnd},
        ShorteningCase{
            "a_variation_selector_at_the_cut", "a❤️b" + kEnd, {2 + 17, 10}, "a…" + kEnd},
        // Flags pair their regional indicators from the start of the run: the cut falls after
        // the first flag, not inside the second.
        ShorteningCase{"flags_at_the_cut", "a🇯🇵🇫🇷b" + kEnd, {4 + 17, 10}, "a🇯🇵…" + kEnd},
        // The kept end begins where a character does: a mark of the letter before is left out.
        ShorteningCase{"a_combining_mark_at_the_kept_end",
                       std::string(40, 'x') + "e\u0301" + std::string(15, 'z'),
                       {30, 3},
                       std::string(14, 'x') + "…" + std::string(15, 'z')},
        // One character too long for any control is left out whole.
        ShorteningCase{
            "a_letter_with_thousands_of_marks", "a" + Repeated("\u0301", 5'000), {100, 3}, "…"}),
    [](const testing::TestParamInfo<ShorteningCase>& info) { return info.param.what; });

// The longest texts a quiz holds are cut to each control's lengths, and cheaply enough to do so
// for every question.
TEST(ShortenedText, KeepsEveryControlWithinItsLengths) {
    const std::string line(64 * 1024, 'x');
    const std::string lines = Repeated("問題\r\n", 20'000) + "(10点)";
    const std::string flags = Repeated("🇯🇵", 16'000);
    for (const ShownLength most :
         {kLabelShownLength, kBoxShownLength, kTitleShownLength, kPathShownLength}) {
        for (const std::string& text : {line, lines, flags}) {
            const std::string shown = Shortened(text, most);
            EXPECT_LE(CharacterCount(shown), most.characters);
            EXPECT_LE(static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '\n')),
                      most.lines - 1);
            EXPECT_NE(shown.find("…"), std::string::npos);
        }
    }
}

TEST(ShortenedText, CountsCodePointsAndEachInvalidByte) {
    EXPECT_EQ(CharacterCount(""), 0u);
    EXPECT_EQ(CharacterCount("a\r\n問😀"), 5u);
    EXPECT_EQ(CharacterCount("e\u0301"), 2u);
    EXPECT_EQ(CharacterCount("\xE3\x81"
                             "a\xFF"),
              4u);
}

struct PathMessageCase {
    const char* what;
    std::string message;
    std::string path;
    std::size_t characters;
    std::string shown;
};

void PrintTo(const PathMessageCase& c, std::ostream* os) { *os << c.what; }

class PathMessageTest : public testing::TestWithParam<PathMessageCase> {};

// A long path is shortened where it stands in the message, and only there: what the message says
// about it stays whole.
TEST_P(PathMessageTest, ShortensOnlyThePath) {
    const PathMessageCase& c = GetParam();
    EXPECT_EQ(WithPathShortened(c.message, c.path, c.characters), c.shown);
}

const std::string kLongPath = "/" + std::string(300, 'a') + "/問題.tst";
// Its beginning and its end, the file's name, within kPathShownLength's 200 characters.
const std::string kShortenedPath =
    "/" + std::string(182, 'a') + "…" + std::string(9, 'a') + "/問題.tst";

INSTANTIATE_TEST_SUITE_P(
    Messages, PathMessageTest,
    testing::Values(
        PathMessageCase{"a_short_path", "「/q/a.tst」が見つかりません。", "/q/a.tst", 200,
                        "「/q/a.tst」が見つかりません。"},
        PathMessageCase{"a_long_path", "「" + kLongPath + "」が見つかりません。\r\n\r\n続き",
                        kLongPath, 200, "「" + kShortenedPath + "」が見つかりません。\r\n\r\n続き"},
        // As short as a small screen's box may need it.
        PathMessageCase{"a_long_path_shorter", "「" + kLongPath + "」", kLongPath, 20,
                        "「/aa…" + std::string(9, 'a') + "/問題.tst」"},
        PathMessageCase{"a_long_path_named_twice", "「" + kLongPath + "」と「" + kLongPath + "」",
                        kLongPath, 200, "「" + kShortenedPath + "」と「" + kLongPath + "」"},
        PathMessageCase{"a_path_not_in_the_message", "理由だけ", kLongPath, 200, "理由だけ"},
        PathMessageCase{"no_path", "理由だけ", "", 200, "理由だけ"}),
    [](const testing::TestParamInfo<PathMessageCase>& info) { return info.param.what; });

}  // namespace
