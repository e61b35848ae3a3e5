/*
 * Drives the checker's --import and --export options within the test process and judges them by
 * exit status, messages and the files they leave. The round trip writes one quiz out in each
 * format, imports the result and compares the two quizzes through ReadBack, allowing just the
 * losses that the format's ExportCase names. The other tests look at the CSV bytes, overwriting,
 * the choice of title, imports that take nothing, several accepted answers, wrong command lines
 * and the help. Each test that needs files makes its own temporary folder, so file names may
 * repeat between tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "quiz/native_path.h"
#include "support/cp932_text.h"
#include "support/temp_folder.h"
#include "tests/check/checker_run.h"
#include "tests/check/read_back.h"

namespace {

// A quiz with what each format must carry through: escapes, a line break and a backslash in a
// question text, commas, quotes and the format's own signs in answers, several accepted answers,
// negative points, text beyond code page 932 (which the program reads as UTF-8 without a mark too),
// and an answer a spreadsheet would take for a formula.
const char* const kQuiz =
    "\xEF\xBB\xBF\"秋の言葉, 一\"\r\n"
    "1,5\r\n"
    "紅葉は？\\n（ひらがな） C:\\\\temp \\[注]\r\n"
    "もみじ|モミジ\r\n"
    "3,-2\r\n"
    "記号 {=~#:} \"引用\", コンマ\r\n"
    "a, \"b\" =~#{}:\r\n"
    "🍁\r\n"
    " 前後に空白 \r\n"
    "1,1\r\n"
    "式は？\r\n"
    "=1+1\r\n"
    "[END]\r\n";

// A false flag marks something the format loses, and the round trip then expects a substitute: 10
// points, the exported file's name as title, or the answer without its outer blanks.
struct ExportCase {
    const char* format;
    const char* extension;
    bool keepsPoints;
    bool keepsTitle;
    bool keepsBlanksAroundAnswers;
};

// GoogleTest finds this by the type's namespace and prints the case by its format; without it a
// failure would show the struct as raw bytes.
void PrintTo(const ExportCase& c, std::ostream* out) { *out << c.format; }

class ExportRoundTripTest : public testing::TestWithParam<ExportCase> {};

TEST_P(ExportRoundTripTest, ImportingTheExportGivesTheQuizBack) {
    const ExportCase& c = GetParam();
    TempFolder folder;
    const auto quiz = folder.Write("quiz.tst", kQuiz);
    const auto exported = folder.Path() / (std::string("exported") + c.extension);
    const auto again = folder.Path() / "again.tst";
    ASSERT_EQ(
        RunChecker({"--export", c.format, Utf8FromPath(quiz), "-o", Utf8FromPath(exported)}).status,
        0);
    // The command line names no format here; the file's extension is the one hint it gives.
    const CheckerRun import =
        RunChecker({"--import", Utf8FromPath(exported), "-o", Utf8FromPath(again)});
    ASSERT_EQ(import.status, 0) << import.err;

    // Reading both files back compares them as questions, so differences in their bytes alone do
    // not matter.
    const ReadBackQuiz before = ReadBack(quiz);
    ReadBackQuiz after = ReadBack(again);
    ASSERT_TRUE(after.loaded);
    EXPECT_EQ(after.title, c.keepsTitle ? before.title : "exported");
    // This has to stop the test on a mismatch, because the loop uses positions of the first list
    // to index the second.
    ASSERT_EQ(after.questions.size(), before.questions.size());
    for (std::size_t q = 0; q < before.questions.size(); ++q) {
        ReadBackQuestion expected = before.questions[q];
        // In GIFT the points 5, -2 and 1 all come back as 10.
        if (!c.keepsPoints) expected.points = 10;
        if (!c.keepsBlanksAroundAnswers && q == 1) expected.lines[2] = "前後に空白";
        EXPECT_EQ(after.questions[q], expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportRoundTripTest,
                         testing::Values(ExportCase{"gift", ".gift", false, true, false},
                                         ExportCase{"moodle-xml", ".xml", true, true, true},
                                         ExportCase{"csv", ".csv", true, false, true}),
                         [](const testing::TestParamInfo<ExportCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "moodle-xml" has to become "moodlexml".
                             std::string name = info.param.format;
                             std::erase(name, '-');
                             return name;
                         });

TEST(ExportCsv, IsUtf8WithMarkAndCrLfAsExcelReadsIt) {
    TempFolder folder;
    const auto quiz = folder.Write("q.tst", kQuiz);
    // Without -o the export lands beside the quiz under the same stem, here q.csv.
    ASSERT_EQ(RunChecker({"--export", "csv", Utf8FromPath(quiz)}).status, 0);
    const std::string csv = TempFolder::ReadFile(folder.Path() / "q.csv");
    // A backward search from position 0 can match nowhere else, so this asks whether the file
    // starts with the mark and the header.
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF問題,正解,", 0), 0u);
    // CR LF ends the header and both rows; the question's line break, inside its quoted cell,
    // is the one bare LF, as Excel writes a line break in a cell.
    std::size_t crLf = 0;
    std::size_t bareLf = 0;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        // The conditional picks one of the two counters itself, and ++ raises the one picked. The
        // test on i keeps the look back inside the text.
        if (csv[i] == '\n') ++(i > 0 && csv[i - 1] == '\r' ? crLf : bareLf);
    }
    // One header and three questions make four line ends.
    EXPECT_EQ(crLf, 4u);
    EXPECT_EQ(bareLf, 1u);
    // The answer that starts like a formula is text to the spreadsheet.
    EXPECT_NE(csv.find("\r\n式は？,'=1+1,"), std::string::npos) << csv;
}

TEST(Import, NeverOverwritesWithoutForce) {
    TempFolder folder;
    // The row has neither a header nor points: it is still read as a question, and its points
    // become 10.
    const auto source = folder.Write("list.csv", "犬,dog\n");
    // Importing list.csv without -o aims at list.tst, so this file stands in the way. Its text is
    // no quiz, which makes any change to it easy to see.
    const auto existing = folder.Write("list.tst", "先生のファイル");
    const CheckerRun refused = RunChecker({"--import", Utf8FromPath(source)});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
    EXPECT_EQ(TempFolder::ReadFile(existing), "先生のファイル");

    EXPECT_EQ(RunChecker({"--import", Utf8FromPath(source), "--force"}).status, 0);
    EXPECT_EQ(ReadBack(existing).questions, (std::vector<ReadBackQuestion>{{"犬", {"dog"}, 10}}));
    // Nothing but the two files: no temporary one is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              2);
}

TEST(Import, TitleIsTheOptionElseTheSourcesElseTheFileName) {
    TempFolder folder;
    const auto gift = folder.Write("g.gift", "$CATEGORY: 動物\n\nQ {=A}\n");
    ASSERT_EQ(RunChecker({"--import", Utf8FromPath(gift)}).status, 0);
    EXPECT_EQ(ReadBack(folder.Path() / "g.tst").title, "動物");
    // The first import left g.tst behind, so this one needs --force. The category is still in the
    // source, which shows that the option wins over it. The last choice, the file name, is covered
    // by the CSV round trip, whose title comes back as "exported".
    ASSERT_EQ(
        RunChecker({"--import", Utf8FromPath(gift), "--force", "--title", "題 \"名\""}).status, 0);
    // The straight quotes of the option both come back as the same sign, ”.
    EXPECT_EQ(ReadBack(folder.Path() / "g.tst").title, "題 ”名”");
}

TEST(Import, NothingTakenWritesNothing) {
    TempFolder folder;
    const auto source = folder.Write("empty.csv", "問題,正解\n,\n問題だけ,\n");
    const CheckerRun run = RunChecker({"--import", Utf8FromPath(source)});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("3 行目"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "empty.tst"));
    // The refused run wrote no file, so the same command can run again without --force.
    const nlohmann::json report = RunChecker({"--import", Utf8FromPath(source), "--json"}).Report();
    EXPECT_EQ(report["output"], nullptr);
    EXPECT_EQ(report["taken"], nlohmann::json::array());
    EXPECT_EQ(report["skipped"].size(), 1u);
}

TEST(Import, SeveralAcceptedAnswersTellTheSettingNeeded) {
    TempFolder folder;
    // Both answers carry =, so either is accepted. The import succeeds with status 0, but the
    // output must name the setting that such a quiz needs.
    const auto source = folder.Write("a.gift", "Q {=a =b}\n");
    const CheckerRun run = RunChecker({"--import", Utf8FromPath(source)});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("alternatives = yes"), std::string::npos) << run.out;
    const CheckerRun single = RunChecker({"--import", Utf8FromPath(source), "--force", "--json"});
    EXPECT_EQ(single.Report()["alternatives"], true);
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

class ImportUsageTest : public testing::TestWithParam<UsageCase> {};

TEST_P(ImportUsageTest, IsAUsageError) {
    const CheckerRun run = RunChecker(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("burimora-check: "), std::string::npos);
}

// Most of these break the rules of the command line itself. The last two are well formed but name
// files in a folder that must not exist where the tests run; they end with the same status 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportUsageTest,
    testing::Values(UsageCase{"NoSource", {"--import"}},
                    UsageCase{"TwoSources", {"--import", "a.csv", "b.csv"}},
                    UsageCase{"UnknownFormat", {"--export", "docx", "q.tst"}},
                    UsageCase{"ExportWithoutQuiz", {"--export", "gift"}},
                    UsageCase{"ImportAndExport", {"--import", "a.csv", "--export", "gift", "q"}},
                    UsageCase{"UnknownOption", {"--import", "a.csv", "--fast"}},
                    UsageCase{"MissingSourceFile", {"--import", "nowhere/none.csv"}},
                    UsageCase{"MissingQuiz", {"--export", "csv", "nowhere/none.tst"}}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

TEST(ImportHelp, NamesTheNewOptionsAndThatGiftHasNoPoints) {
    const CheckerRun run = RunChecker({"--help"});
    for (const char* words :
         {"--import", "--export", "--force", "--title", "GIFT には配点がない"}) {
        // EXPECT lets the loop go on, so one run lists all the words that the help lacks.
        EXPECT_NE(run.out.find(words), std::string::npos) << words;
    }
}

}  // namespace
