/*
 * Runs the checker's --import on spreadsheets held as raw bytes and reads the resulting quiz back,
 * so that a row is followed from its cells to a question. Each entry of the table becomes one
 * test, which writes the bytes to a file, imports it, compares the skipped rows in the JSON
 * report, then loads the .tst written beside the source and compares its title, encoding and
 * questions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz/native_path.h"
#include "support/cp932_text.h"
#include "support/temp_folder.h"
#include "tests/check/checker_run.h"
#include "tests/check/read_back.h"

namespace {

using namespace std::string_literals;
using Questions = std::vector<ReadBackQuestion>;

// FF FE is the byte order mark with its low byte first, matching the little-endian text after it.
std::string Utf16LeWithMark(std::string_view utf8) {
    return "\xFF\xFE" + Encoded(utf8, "UTF-16LE");
}

// A spreadsheet as Excel, LibreOffice or Google Sheets saves it, and the quiz it must become.
struct SheetCase {
    // Becomes part of the test's name, so it must be unique and hold only ASCII letters, digits
    // and underscores.
    const char* name;
    std::string bytes;
    Questions expected;
    std::vector<std::string> skipped;  // where each skipped row is, in the report
    // 0 when no row is skipped, 1 when some are; the good rows are still written then.
    int status;
    TextEncoding encoding;  // of the quiz written
};

// Found by GoogleTest through the argument's type, so it must stay in the namespace of SheetCase;
// without it a failure would show the entry as raw bytes.
void PrintTo(const SheetCase& sheet, std::ostream* out) { *out << sheet.name; }

const SheetCase kSheets[] = {
    {"ExcelCp932JapaneseHeader",
     Cp932("問題,正解,誤答1,誤答2,配点\r\n日本の首都は？,東京,大阪,京都,5\r\n富士山の高さ（m）,"
           "3776,,,"
           "\r\n"),
     {{"日本の首都は？", {"東京", "大阪", "京都"}, 5}, {"富士山の高さ（m）", {"3776"}, 10}},
     {},
     0,
     TextEncoding::Cp932},
    {"ExcelUtf8WithMarkEnglishHeaderInAnotherOrder",
     "\xEF\xBB\xBFPoints,Wrong,Answer,Question,Wrong\r\n3,Lyon,Paris,Capital of France?,Nice\r\n",
     {{"Capital of France?", {"Paris", "Lyon", "Nice"}, 3}},
     {},
     0,
     TextEncoding::Cp932},
    {"LibreOfficeUtf8NoHeaderQuotedCommasQuotesAndLineBreaks",
     "\"一行目\n二行目, まだ\",\"答え, です\",\"\"\"引用\"\"\"\n"
     "C:\\temp と \\n,ｶﾀｶﾅ\n",
     {{"一行目\n二行目, まだ", {"答え, です", "\"引用\""}, 10}, {"C:\\temp と \\n", {"ｶﾀｶﾅ"}, 10}},
     {},
     0,
     TextEncoding::Cp932},
    {"GoogleSheetsUtf8CrLfBlankRowsAndSpacesKept",
     "question,answer,points\r\n,,\r\n  spaced  , kept ,7\r\n,,\r\n",
     {{"  spaced  ", {" kept "}, 7}},
     {},
     0,
     TextEncoding::Cp932},
    {"ExcelUnicodeTextUtf16Tabs",
     Utf16LeWithMark("問題\t正解\t選択肢\t選択肢\n犬は英語で？\tdog\tcat\tbird\n"),
     {{"犬は英語で？", {"dog", "cat", "bird"}, 10}},
     {},
     0,
     TextEncoding::Cp932},
    {"SemicolonsAsInEurope",
     "Question;Answer;Wrong\nHauptstadt?;Berlin;Bonn\n",
     {{"Hauptstadt?", {"Berlin", "Bonn"}, 10}},
     {},
     0,
     TextEncoding::Cp932},
    {"MoreThanFiveAnswersAndBadPointsAreSkippedByLine",
     // With a mark: U+F8F3 (below) would have the file read as code page 932 without one.
     "\xEF\xBB\xBF問題,正解,誤答,誤答,誤答,誤答,誤答,配点\n"
     "多すぎ,1,2,3,4,5,6,1\n"
     "良い,1,2,,,,,2\n"
     "小数,1,,,,,,1.5\n"
     "文字,1,,,,,,十\n"
     ",答えだけ,,,,,,\n"
     "問題だけ,,,,,,,\n"
     // U+F8F3 shows as a backslash in a question text: the format has no way to write it.
     "私用\uF8F3,1,,,,,,\n"
     // A NUL, of which the program would warn.
     "答えに,1\0,,,,,,\n"s,
     {{"良い", {"1", "2"}, 2}},
     {"2 行目", "4 行目", "5 行目", "6 行目", "7 行目", "8 行目", "9 行目"},
     1,
     TextEncoding::Cp932},
    {"TextBeyondCodePage932IsWrittenInUtf8",
     "紅葉🍁の季節は？,秋\n",
     {{"紅葉🍁の季節は？", {"秋"}, 10}},
     {},
     0,
     TextEncoding::Utf8},
};

class SpreadsheetImportTest : public testing::TestWithParam<SheetCase> {};

TEST_P(SpreadsheetImportTest, ReadsBackAsTheRows) {
    const SheetCase& sheet = GetParam();
    TempFolder folder;
    const auto source = folder.Write("単語.csv", sheet.bytes);
    const CheckerRun run = RunChecker({"--import", Utf8FromPath(source), "--json"});
    // Ends the test on a wrong status, showing the checker's error output, before the report is
    // parsed.
    ASSERT_EQ(run.status, sheet.status) << run.err;
    std::vector<std::string> skipped;
    const nlohmann::json report = run.Report();
    for (const auto& item : report["skipped"]) skipped.push_back(item["where"]);
    EXPECT_EQ(skipped, sheet.skipped);

    // The quiz is expected in the source's folder under the same name with .tst; its title is that
    // name too, since no cell supplies one.
    const ReadBackQuiz quiz = ReadBack(folder.Path() / PathFromUtf8("単語.tst"));
    ASSERT_TRUE(quiz.loaded);
    EXPECT_TRUE(quiz.withoutProblems);
    EXPECT_EQ(quiz.title, "単語");
    // Independent of the spreadsheet's own encoding: UTF-8 and UTF-16 sources still give a code
    // page 932 quiz unless a character, such as the emoji in the last entry, does not fit.
    EXPECT_EQ(quiz.encoding, sheet.encoding);
    EXPECT_EQ(quiz.questions, sheet.expected);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SpreadsheetImportTest, testing::ValuesIn(kSheets),
                         [](const testing::TestParamInfo<SheetCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
