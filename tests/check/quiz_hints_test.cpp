#include "check/quiz_hints.h"

#include <gtest/gtest.h>

#include <sstream>

#include "check/quiz_check.h"
#include "quiz/answer_box.h"
#include "quiz/unicode_decoder.h"
#include "support/quiz_files.h"
#include "support/repeated.h"

namespace {

nlohmann::json JsonReport(const std::string& file) {
    std::ostringstream out, err;
    RunQuizCheck({"--json", file}, out, err);
    return nlohmann::json::parse(out.str());
}

std::vector<int> Lines(const nlohmann::json& list) {
    std::vector<int> lines;
    for (const nlohmann::json& item : list) lines.push_back(item["line"]);
    return lines;
}

// The two mistakes as teachers make them, in files of their own: the reading's own problems
// point elsewhere, the hint at the cause.
TEST(QuizHints, CommaInTheTitle) {
    const nlohmann::json report = JsonReport(BURIMORA_FIXTURES "/hints/title_comma.tst");
    EXPECT_EQ(report["ok"], false);
    // The comma leaves the question text where the second head belongs.
    EXPECT_EQ(Lines(report["problems"]), (std::vector<int>{1, 3}));
    ASSERT_EQ(Lines(report["hints"]), std::vector<int>{1});
    const std::string hint = report["hints"][0]["message"];
    EXPECT_NE(hint.find("\"地理, 初級\""), std::string::npos) << hint;
    EXPECT_NE(hint.find("地理，初級"), std::string::npos) << hint;
}

TEST(QuizHints, FullWidthHead) {
    const nlohmann::json report = JsonReport(BURIMORA_FIXTURES "/hints/full_width_head.tst");
    EXPECT_EQ(report["ok"], false);
    // The refusal names the head's own line, not the question text read as its points.
    ASSERT_EQ(Lines(report["problems"]), std::vector<int>{2});
    EXPECT_EQ(report["problems"][0]["message"],
              "「１，１０」は「答えの数,配点」の形になっていません（例: 1,10）。");
    ASSERT_EQ(Lines(report["hints"]), std::vector<int>{2});
    const std::string hint = report["hints"][0]["message"];
    EXPECT_NE(hint.find("半角の数字と半角のコンマ"), std::string::npos) << hint;
    EXPECT_NE(hint.find("「1,10」"), std::string::npos) << hint;
}

TEST(QuizHints, ShownInTheTextReport) {
    std::ostringstream out, err;
    EXPECT_EQ(RunQuizCheck({BURIMORA_FIXTURES "/hints/full_width_head.tst"}, out, err), 1);
    EXPECT_NE(out.str().find("  2 行目 ヒント: 「１，１０」に全角の数字"), std::string::npos)
        << out.str();
}

// A hint quotes the file; in the text report, control characters from it are shown escaped, so
// that a file cannot send escape sequences to the terminal.
TEST(QuizHints, QuoteControlCharactersEscaped) {
    TempFolder folder;
    const auto file =
        folder.Write("ctl.tst", "\xEF\xBB\xBF地理\x1B[2J, 初級\r\n1,10\r\nQ\r\nA\r\n[END]\r\n");
    std::ostringstream out, err;
    RunQuizCheck({file.string()}, out, err);
    EXPECT_NE(out.str().find("1 行目 ヒント: "), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find('\x1B'), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("「地理\\u001B[2J」"), std::string::npos) << out.str();
}

// The hints read the file again for the lines they look at only: a mistake far down a file,
// behind lines ending in CR, LF and CR LF, is still hinted at on its own line.
TEST(QuizHints, FarDownAFileBehindEveryKindOfLineEnd) {
    std::string quiz = "\xEF\xBB\xBF地理\r\n";
    const char* ends[] = {"\r\n", "\n", "\r"};
    for (int n = 0; n < 30; ++n)
        quiz += std::string("1,10") + ends[n % 3] + "Q" + ends[n % 3] + "A\r\n";
    quiz += "１，１０\r\n日本の首都は？\r\n東京\r\n[END]\r\n";
    TempFolder folder;
    const nlohmann::json report = JsonReport(folder.Write("far.tst", quiz).string());
    ASSERT_EQ(Lines(report["hints"]), std::vector<int>{92}) << report.dump();
    const std::string hint = report["hints"][0]["message"];
    EXPECT_NE(hint.find("「１，１０」"), std::string::npos) << hint;
}

// A hint quotes a long title only in part, and the part ends between two characters: the text
// report and the JSON hold valid UTF-8 (the JSON library throws on anything else).
TEST(QuizHints, ALongTitleIsQuotedInPartWithWholeCharacters) {
    TempFolder folder;
    const std::string title = "A" + Repeated("漢", 25);
    const auto file =
        folder.Write("long.tst", "\xEF\xBB\xBF" + title + ", 初級\r\n1,10\r\nQ\r\nA\r\n[END]\r\n");
    const nlohmann::json report = JsonReport(file.string());
    ASSERT_EQ(Lines(report["hints"]), std::vector<int>{1}) << report.dump();
    const std::string hint = report["hints"][0]["message"];
    EXPECT_TRUE(IsUtf8(hint, false)) << hint;
    EXPECT_EQ(hint.find(title), std::string::npos) << "quoted whole: " << hint;
    EXPECT_NE(hint.find("A" + Repeated("漢", 10)), std::string::npos) << hint;
    EXPECT_NO_THROW(report.dump());
    std::ostringstream out, err;
    RunQuizCheck({file.string()}, out, err);
    EXPECT_TRUE(IsUtf8(out.str(), false)) << out.str();
}

struct HintCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<int> hintLines;
    const char* firstHintPart;  // part of the first hint, or empty when there is none
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class QuizHintsTest : public testing::TestWithParam<HintCase> {};

TEST_P(QuizHintsTest, PointAtTheCause) {
    const HintCase& c = GetParam();
    TempFolder folder;
    std::string text;
    for (const std::string& line : c.lines) text += line + "\r\n";
    const auto file = folder.Write("quiz.tst", Cp932(text));
    const nlohmann::json report = JsonReport(file.string());
    EXPECT_EQ(Lines(report["hints"]), c.hintLines) << report.dump(1);
    if (*c.firstHintPart != '\0' && !report["hints"].empty()) {
        const std::string hint = report["hints"][0]["message"];
        EXPECT_NE(hint.find(c.firstHintPart), std::string::npos) << hint;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuizHintsTest,
    testing::Values(
        HintCase{"TitleEndingInAComma", {"地理,", "1,10", "Q", "A", "[END]"}, {1}, "空の欄"},
        HintCase{"TitleWithWordsAfterANumber",
                 {"地理,1年", "1,10", "Q", "A", "[END]"},
                 {1},
                 "「1年」が 1 問目の解答の行数"},
        HintCase{"QuotedTitleLoads", {"\"地理, 初級\"", "1,10", "Q", "A", "[END]"}, {}, ""},
        // Title, head and points may share line 1; that is no mistake, even in a broken file.
        HintCase{"HeadBesideTheTitle", {"Capitals,1,x", "Q", "A", "[END]"}, {}, ""},
        HintCase{
            "AsciiDigitsAndFullWidthComma", {"地理", "1，10", "Q", "A", "[END]"}, {2}, "「1,10」"},
        HintCase{"FullWidthDigitsAndAsciiComma",
                 {"地理", "１,１０", "Q", "A", "[END]"},
                 {2},
                 "「1,10」"},
        HintCase{
            "FullWidthMinusInThePoints", {"地理", "１，－５", "Q", "A", "[END]"}, {2}, "「1,-5」"},
        HintCase{
            "IdeographicSpaceForTheComma", {"地理", "1　10", "Q", "A", "[END]"}, {2}, "「1,10」"},
        HintCase{"FullWidthHeadAndPointsOnTwoLines",
                 {"地理", "１", "１０", "Q", "A", "[END]"},
                 {2, 3},
                 "「1」"},
        // The head reads as no answer lines: a warning on its own line, and an error later on.
        HintCase{
            "FullWidthHeadAndAsciiPoints", {"地理", "１", "10", "Q", "A", "[END]"}, {2}, "「1」"},
        // A full-width number as an answer is ordinary; beside a problem it is still no head.
        HintCase{"FullWidthAnswerBeforeAnotherFault",
                 {"算数", "1,10", "1ダースは？", "１２", "1,x", "Q", "A", "[END]"},
                 {},
                 ""},
        HintCase{"FullWidthSignsAloneAreNoHead",
                 {"算数", "1,10", "Q", "－＋", "1,x", "Q", "A", "[END]"},
                 {},
                 ""},
        HintCase{"FullWidthAnswerInAGoodFile", {"算数", "1,10", "Q", "１２", "[END]"}, {}, ""},
        // Text on a head's line: the refusal names the line, and the hint says what belongs
        // there.
        HintCase{"TextOnTheHeadLine",
                 {"地理", "問題1", "日本の首都は？", "東京", "[END]"},
                 {2},
                 "問題の最初の行「問題1」に文字が入っています"},
        HintCase{"QuestionTextWhereTheHeadBelongs",
                 {"地理", "日本の首都は？", "東京", "[END]"},
                 {2},
                 "「日本の首都は？」"},
        HintCase{"MissingCommaHoldsNoText", {"地理", "1 10", "Q", "A", "[END]"}, {}, ""},
        // Behind a blank line, text on a later head is where the shifted reading put it.
        HintCase{"TextOnAHeadBehindABlankLine",
                 {"地理", "1,10", "Q", "A", "", "1,10", "Q2", "A2", "[END]"},
                 {},
                 ""},
        // The input method's commas: the comma is what to mend, and is named.
        HintCase{"IdeographicComma",
                 {"地理", "1、5", "Q", "A", "[END]"},
                 {2},
                 "半角のコンマ「,」で区切ります。「、」ではありません。「1,5」"},
        HintCase{"FullWidthCommaBetweenAsciiDigits",
                 {"地理", "1，10", "Q", "A", "[END]"},
                 {2},
                 "「，」ではありません。「1,10」"},
        HintCase{"IdeographicCommaAndFullWidthDigits",
                 {"地理", "２、１０", "Q", "Q2", "A", "[END]"},
                 {2},
                 "半角の数字と半角のコンマで「2,10」"},
        HintCase{"HalfWidthIdeographicComma", {"地理", "1､5", "Q", "A", "[END]"}, {2}, "「､」"},
        HintCase{"BothMistakes",
                 {"地理, 初級", "１，１０", "日本の首都は？", "東京", "[END]"},
                 {1, 2},
                 "「初級」"}),
    [](const testing::TestParamInfo<HintCase>& info) { return info.param.name; });

TEST(QuizHints, ReadQuizLinesDecodesTheWantedLinesUpToTheLast) {
    // Every kind of line end counts, also on a line passed over.
    std::istringstream in("one\r\ntwo\nthree\rfour\r\n");
    EXPECT_EQ(ReadQuizLines(in, {1, 3}), (std::vector<std::string>{"one", "", "three"}));
    std::istringstream mixed("a\rb\r\nc\nd\n");
    EXPECT_EQ(ReadQuizLines(mixed, {4}), (std::vector<std::string>{"", "", "", "d"}));
    std::istringstream shorter("one\r\n");
    EXPECT_EQ(ReadQuizLines(shorter, {1, 5}), std::vector<std::string>{"one"});
}

// A typed answer longer than the answer box takes can never be typed: its line is named, the
// points on the next line too; a list's line of that length is picked, not typed.
TEST(QuizHints, AnAnswerTooLongForTheAnswerBoxIsWarnedOf) {
    TempFolder folder;
    const std::string fits(kAnswerBoxCapacity, 'a');
    const std::string tooLong(kAnswerBoxCapacity + 1, 'a');
    const std::string file =
        folder
            .Write("long.tst", QuizLines({"T", "1,1", "Q", fits, "1", "1", "Q", tooLong, "2,1", "Q",
                                          tooLong, "b", "[end]"}))
            .string();
    const std::string warning =
        "解答の行が長すぎます（32768 文字）。解答欄には 32767 "
        "文字までしか入らないので、この問題には正解できません。";
    std::ostringstream out, text, err;
    EXPECT_EQ(RunQuizCheck({"--json", file}, out, err), 0);
    EXPECT_EQ(
        nlohmann::json::parse(out.str())["problems"],
        nlohmann::json::array({{{"line", 8}, {"severity", "warning"}, {"message", warning}}}));
    EXPECT_EQ(RunQuizCheck({file}, text, err), 0);
    EXPECT_NE(text.str().find("\n  8 行目 注意: " + warning + "\n"), std::string::npos)
        << text.str();
}

struct BlankCase {
    const char* name;
    std::string answerLine;
    const char* hintPart;  // empty when no hint is due
};

void PrintTo(const BlankCase& c, std::ostream* os) { *os << c.name; }

class BlankEndedAnswerTest : public testing::TestWithParam<BlankCase> {};

// A typed answer with a blank at an end looks right in an editor and can hardly be typed: its
// line is hinted at in a file that otherwise loads; a list's lines are picked, not typed.
TEST_P(BlankEndedAnswerTest, IsHintedAtOnItsLine) {
    const BlankCase& c = GetParam();
    TempFolder folder;
    const auto file = folder.Write("blank.tst", QuizLines({"T", "2,1", "Q", "東京 ", "大阪", "1,1",
                                                           "Q", c.answerLine, "[end]"}));
    const nlohmann::json report = JsonReport(file.string());
    EXPECT_EQ(report["ok"], true);
    const bool due = *c.hintPart != '\0';
    ASSERT_EQ(Lines(report["hints"]), due ? std::vector<int>{8} : std::vector<int>{})
        << report.dump(1);
    if (due) {
        const std::string hint = report["hints"][0]["message"];
        EXPECT_NE(hint.find(c.hintPart), std::string::npos) << hint;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, BlankEndedAnswerTest,
    testing::Values(
        BlankCase{"NoBlanks", "東京 都", ""},
        BlankCase{"SpaceAtTheEnd", "東京 ", "「東京 」の終わりに半角スペース"},
        BlankCase{"IdeographicSpaceAtTheStart", "\u3000東京", "始めに全角スペース"},
        BlankCase{"BothEnds", " 東京\u3000", "始めに半角スペース、終わりに全角スペース"},
        BlankCase{"LenientAnswersForgivesSpaces", "東京 ", "lenient_answers = yes"},
        BlankCase{"ButNotATab", "東京\t", "lenient_answers = yes にしても、タブは無視されません"}),
    [](const testing::TestParamInfo<BlankCase>& info) { return info.param.name; });

}  // namespace
