/*
 * Calls RunQuizCheck directly with an argument list and two string streams, then checks the exit
 * status it returns, the reports on the first stream and the complaints on the second. With --json
 * a file gives one line, which JsonLines parses back in argument order; without it the tests look
 * for pieces of the text report. Quizzes come from the examples folder or are written into a
 * TempFolder local to the test. Status 0 goes with files that were read, even with warnings, 1
 * with a refused quiz, and 2 with an unopened file, lost output or wrong usage.
 */
#include "check/quiz_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "burimora_version.h"
#include "quiz/unicode_decoder.h"
#include "support/quiz_files.h"
#include "tests/check/json_lines.h"

namespace {

TEST(QuizCheck, JsonOfTheWorldCapitalsExample) {
    const std::string file = std::string(BURIMORA_EXAMPLES) + "/world_capitals.tst";
    std::ostringstream out, err;
    EXPECT_EQ(RunQuizCheck({"--json", file}, out, err), 0);
    const auto reports = JsonLines(out.str());
    ASSERT_EQ(reports.size(), 1u);
    const nlohmann::json& report = reports[0];
    EXPECT_EQ(report["file"], file);
    EXPECT_EQ(report["ok"], true);
    EXPECT_EQ(report["title"], "World capitals");
    EXPECT_EQ(report["questionCount"], 2);
    // Counts the end marker as a record too: two questions and [END] make 3.
    EXPECT_EQ(report["recordCount"], 3);
    // The first question gives 10 of these, so the second gives 5.
    EXPECT_EQ(report["totalPoints"], 15);
    EXPECT_EQ(report["endMarker"], "[END]");
    EXPECT_EQ(report["encoding"], "cp932");
    ASSERT_EQ(report["questions"].size(), 2u);
    // The raw literal keeps both backslashes, so the parsed text holds a backslash and an n, not a
    // line break.
    EXPECT_EQ(report["questions"][0],
              nlohmann::json::parse(R"json({"slot": 1, "line": 2, "choiceCount": 2, "points": 10,
                  "text": "Capital of France?\\n(one word)", "answers": ["Paris", "Lyon"]})json"));
    EXPECT_EQ(report["questions"][1]["line"], 6);
    // An empty list is still written as an array; null or a missing key would not compare equal.
    EXPECT_EQ(report["problems"], nlohmann::json::array());
}

// The template for teachers is UTF-8 with a byte-order mark, which older Notepads need to open it
// as UTF-8: the mark must not reach the title, and its notes after the end marker stay unread.
TEST(QuizCheck, TheUtf8TemplateReadsAsUtf8WithoutProblems) {
    const std::string file = std::string(BURIMORA_EXAMPLES) + "/ひな形_UTF-8.tst";
    std::ostringstream out, err;
    EXPECT_EQ(RunQuizCheck({"--json", file}, out, err), 0);
    // at(0) throws when no report was printed, so the test fails here instead of indexing an empty
    // list.
    const nlohmann::json report = JsonLines(out.str()).at(0);
    EXPECT_EQ(report["encoding"], "utf-8");
    EXPECT_EQ(report["title"], "ことわざと湖（ひな形, UTF-8）");  // quoted, so the comma stays
    EXPECT_EQ(report["problems"], nlohmann::json::array());
    EXPECT_EQ(report["endMarker"], "[END]");
    // Stops the test when the count is wrong, because the next line indexes the questions and a
    // const json array must not be indexed past its end.
    ASSERT_EQ(report["questionCount"], 3);
    EXPECT_EQ(report["questions"][0]["answers"][0], "琵琶湖");
}

// One quiz is complete but for its end marker, which costs it a warning; the other fails at its
// head. Running them together shows that each keeps its own report and that one refused file is
// enough for status 1.
TEST(QuizCheck, ReportsProblemsAndExitStatus) {
    TempFolder folder;
    const auto good =
        folder.Write("good.tst", QuizLines({"日本の首都", "1,5", "首都は？", "東京"}));
    const auto bad = folder.Write("bad.qz", QuizLines({"T", "7,1", "Q"}));
    std::ostringstream out, err;
    EXPECT_EQ(RunQuizCheck({"--json", good.string(), bad.string()}, out, err), 1);
    const auto reports = JsonLines(out.str());
    ASSERT_EQ(reports.size(), 2u);

    EXPECT_EQ(reports[0]["ok"], true);
    EXPECT_EQ(reports[0]["title"], "日本の首都");
    // Without an end marker the key is still there and holds null.
    EXPECT_EQ(reports[0]["endMarker"], nullptr);
    ASSERT_EQ(reports[0]["problems"].size(), 1u);
    EXPECT_EQ(reports[0]["problems"][0]["severity"], "warning");

    EXPECT_EQ(reports[1]["ok"], false);
    EXPECT_EQ(reports[1]["questions"], nlohmann::json::array());
    EXPECT_EQ(reports[1]["questionCount"], 0);
    EXPECT_EQ(reports[1]["problems"][0]["severity"], "error");
    EXPECT_EQ(reports[1]["problems"][0]["line"], 2);

    std::ostringstream text;
    EXPECT_EQ(RunQuizCheck({bad.string()}, text, err), 1);
    EXPECT_NE(text.str().find("2 行目 エラー"), std::string::npos) << text.str();
}

// A quiz of n typed questions, then the given ending.
std::string TypedQuiz(int n, const std::string& ending) {
    std::string text = "Many\r\n";
    for (int i = 1; i <= n; ++i) text += "1,1\r\nQ" + std::to_string(i) + "\r\nA\r\n";
    return text + ending;
}

// One ending of a quiz with at least 1000 questions, and what the report must say of it.
struct FullQuizCase {
    const char* name;
    int questions;
    std::string ending;
    // Kept as JSON so that a row can hold either a marker's text or null and be compared directly
    // with the report.
    nlohmann::json endMarker;
    const char* warning;  // part of the one warning, or empty for none
};

void PrintTo(const FullQuizCase& c, std::ostream* os) { *os << c.name; }

class FullQuizCheckTest : public testing::TestWithParam<FullQuizCase> {};

// Reading stops at the 1001st head in every case; what that head was decides the report.
TEST_P(FullQuizCheckTest, ReportsWhatFollowsTheThousandthQuestion) {
    const FullQuizCase& c = GetParam();
    TempFolder folder;
    const std::string file = folder.Write("full.tst", TypedQuiz(c.questions, c.ending)).string();
    std::ostringstream out, err;
    // Stopping at the limit or lacking a marker is a warning, which leaves the status at 0.
    EXPECT_EQ(RunQuizCheck({"--json", file}, out, err), 0);
    const nlohmann::json report = JsonLines(out.str()).at(0);
    // With 1200 questions this is still 1001, since the heads after the 1001st are not counted.
    EXPECT_EQ(report["recordCount"], 1001);
    EXPECT_EQ(report["questionCount"], 1000);
    EXPECT_EQ(report["questions"].size(), 1000u);
    EXPECT_EQ(report["endMarker"], c.endMarker);
    if (*c.warning == '\0') {
        EXPECT_EQ(report["problems"], nlohmann::json::array());
    } else {
        ASSERT_EQ(report["problems"].size(), 1u);
        EXPECT_EQ(report["problems"][0]["severity"], "warning");
        EXPECT_NE(report["problems"][0]["message"].get<std::string>().find(c.warning),
                  std::string::npos);
    }

    std::ostringstream text;
    EXPECT_EQ(RunQuizCheck({file}, text, err), 0);
    // The text report writes なし where JSON has null. The null test has to come first, because
    // get<std::string>() throws on a null value.
    const std::string markerLine =
        "終わりの印: " + (c.endMarker.is_null() ? "なし" : c.endMarker.get<std::string>());
    EXPECT_NE(text.str().find(markerLine), std::string::npos) << text.str();
}

// MarkerAfterBlanks shows that blanks around a marker are dropped, its letter case is kept and the
// head after it brings no warning. In MoreQuestions the 1001st head is a question, so the [END]
// after question 1200 is never reached and the marker stays null. In NoMarker that head is an
// empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, FullQuizCheckTest,
    testing::Values(FullQuizCase{"MarkerRightAfter", 1000, "[END]\r\n", "[END]", ""},
                    FullQuizCase{"MarkerAfterBlanks", 1000, "  [eoq]  \r\n1,1\r\n", "[eoq]", ""},
                    FullQuizCase{"MoreQuestions", 1200, "[END]\r\n", nullptr, "1000 問まで"},
                    FullQuizCase{"NoMarker", 1000, "\r\n", nullptr, "終わりの印"}),
    [](const testing::TestParamInfo<FullQuizCase>& info) { return info.param.name; });

TEST(QuizCheck, NamesTheEncoding) {
    TempFolder folder;
    const auto utf8 = folder.Write("utf8.tst", "\xEF\xBB\xBF題\r\n[end]\r\n");
    // The length is given because the literal holds NULs: two bytes of mark and two each for T, CR
    // and LF make 8. Without it the string would end after the mark.
    const auto utf16 = folder.Write("utf16.tst", std::string("\xFE\xFF\0T\0\r\0\n", 8));
    const auto missing = folder.Path() / "missing.tst";
    std::ostringstream out, err;
    RunQuizCheck({"--json", utf8.string(), utf16.string(), missing.string()}, out, err);
    const auto reports = JsonLines(out.str());
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0]["encoding"], "utf-8");
    EXPECT_EQ(reports[0]["title"], "題");
    EXPECT_EQ(reports[1]["encoding"], "utf-16be");
    EXPECT_EQ(reports[1]["title"], "T");
    // A file that could not be opened still has the key, with null, as there were no bytes to
    // judge.
    EXPECT_EQ(reports[2]["encoding"], nullptr);

    std::ostringstream text;
    RunQuizCheck({utf8.string(), utf16.string()}, text, err);
    EXPECT_NE(text.str().find("文字コード: UTF-8\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("文字コード: UTF-16（ビッグエンディアン）\n"), std::string::npos);
}

// fileBytes accompanies a name that "file" can show only with replacement characters. For a UTF-8
// name the key is left out altogether, not set to null.
TEST(QuizCheck, UtfEightNamesHaveNoBytesField) {
    const std::string file = std::string(BURIMORA_EXAMPLES) + "/world_capitals.tst";
    std::ostringstream out, err;
    RunQuizCheck({"--json", file}, out, err);
    EXPECT_FALSE(JsonLines(out.str()).at(0).contains("fileBytes"));
}

// Output that goes nowhere, as on a full disk.
class FullDisk : public std::streambuf {
protected:
    // The buffer has no room of its own, so the first character written already lands here, and
    // the end-of-file answer makes the stream set its badbit.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(QuizCheck, LostOutputIsAnError) {
    const std::string file = std::string(BURIMORA_EXAMPLES) + "/world_capitals.tst";
    // The first list spells out its type, from which the bare lists after it take theirs. Together
    // they cover the text report, the JSON report and the help.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{file}, {"--json", file}, {"--help"}}) {
        SCOPED_TRACE(args[0]);
        // A new stream for each round, because a failed stream stays failed and would hide whether
        // the next arguments lose their output.
        FullDisk disk;
        std::ostream out(&disk);
        std::ostringstream err;
        // The same arguments give 0 when the output can be written, so the 2 comes from the loss
        // alone.
        EXPECT_EQ(RunQuizCheck(args, out, err), 2);
        EXPECT_NE(err.str().find("書き出せません"), std::string::npos);
    }
}

TEST(QuizCheck, UsageAndUnopenedFiles) {
    std::ostringstream out, err;
    // An empty argument list is a usage error, not a run over zero files that succeeds.
    EXPECT_EQ(RunQuizCheck({}, out, err), 2);
    EXPECT_NE(err.str().find("使い方"), std::string::npos);
    EXPECT_EQ(RunQuizCheck({"/nonexistent/quiz.tst"}, out, err), 2);
}

// A refused file counts the questions before the one that failed; recordCount counts that one
// too, as the program's table does.
TEST(QuizCheck, QuestionCountIsTheQuestionsReadWhole) {
    // The second head has "x" for its points, so Q1 is read whole and Q2 is not. That gives one
    // question and two records; the [end] behind the fault is not counted.
    TempFolder folder;
    const auto file = folder.Write("second_fails.tst",
                                   QuizLines({"T", "1,5", "Q1", "A1", "1,x", "Q2", "A2", "[end]"}));
    std::ostringstream out, err;
    EXPECT_EQ(RunQuizCheck({"--json", file.string()}, out, err), 1);
    const nlohmann::json report = JsonLines(out.str()).at(0);
    EXPECT_EQ(report["questionCount"], 1);
    EXPECT_EQ(report["recordCount"], 2);
}

// One command line with its exit status and what must appear on each of the two streams.
struct OptionCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string outStart;  // what standard output begins with
    const char* errPart;   // part of standard error, or empty when it must stay empty
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class CheckOptionsTest : public testing::TestWithParam<OptionCase> {};

// -h and -v mean what they mean to the program, and "--" lets a file be named like an option.
TEST_P(CheckOptionsTest, MeanWhatTheProgramsOptionsMean) {
    const OptionCase& c = GetParam();
    std::ostringstream out, err;
    EXPECT_EQ(RunQuizCheck(c.args, out, err), c.status);
    // substr shortens itself to what was printed, so too little output fails the comparison
    // without throwing. An empty outStart matches any output.
    EXPECT_EQ(out.str().substr(0, c.outStart.size()), c.outStart) << out.str();
    // An empty errPart needs its own branch, since searching for an empty string succeeds in any
    // text.
    if (*c.errPart == '\0') {
        EXPECT_EQ(err.str(), "");
    } else {
        EXPECT_NE(err.str().find(c.errPart), std::string::npos) << err.str();
    }
}

// The line end is included, so anything printed between the version and the end of its line would
// not match.
const std::string kVersionLine = std::string("burimora-check ") + kBurimoraVersion + "\n";

// Status 2 covers two outcomes that the rows tell apart: an unreadable file is reported on
// standard output and leaves standard error empty, while a usage error is written to standard
// error. Where several arguments are wrong, the expected text runs from the first complaint
// straight into 使い方, so a second complaint between them would fail the row.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckOptionsTest,
    testing::Values(
        OptionCase{"ShortVersion", {"-v"}, 0, kVersionLine, ""},
        OptionCase{"LongVersion", {"--version"}, 0, kVersionLine, ""},
        OptionCase{"ShortHelp", {"-h"}, 0, "使い方: burimora-check", ""},
        OptionCase{"LongHelp", {"--help"}, 0, "使い方: burimora-check", ""},
        OptionCase{"VersionWinsOverAnUnknownOption", {"-x", "-v"}, 0, kVersionLine, ""},
        OptionCase{"UnknownOptionIsAUsageError",
                   {"-x", "/nonexistent/quiz.tst"},
                   2,
                   "",
                   "知らないオプションです: -x"},
        OptionCase{
            "FileNamedLikeAnOptionAfterDoubleDash", {"--", "-v"}, 2, "-v: 読み込めません", ""},
        // A lone "-" would mean standard input, which the checker does not read.
        OptionCase{"LoneDashIsAUsageError",
                   {"-"},
                   2,
                   "",
                   "burimora-check: 「-」（標準入力）からは読めません。"},
        OptionCase{"LoneDashAfterDoubleDashIsAName", {"--", "-"}, 2, "-: 読み込めません", ""},
        // "--help" behind "--" is a name, and no wish for help.
        OptionCase{"HelpAfterDoubleDashIsAName",
                   {"/nonexistent/a.tst", "/nonexistent/b.tst", "--", "--help"},
                   2,
                   "/nonexistent/a.tst: 読み込めません",
                   ""},
        OptionCase{"UsageErrorBeforeDoubleDashHelp",
                   {"-x", "--", "--help"},
                   2,
                   "",
                   "burimora-check: 知らないオプションです: -x\n"},
        // Of several faults, the first is the one named.
        OptionCase{"FirstFaultIsNamed",
                   {"-x", "-", "-y"},
                   2,
                   "",
                   "burimora-check: 知らないオプションです: -x\n使い方"},
        OptionCase{
            "FirstFaultIsTheDash",
            {"-", "-y"},
            2,
            "",
            "burimora-check: 「-」（標準入力）からは読めません。「-」という名前のファイルは、"
            "-- の後ろに書いてください。\n使い方"}),
    [](const testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

// The help explains every option and exit status, as the manual pages do.
TEST(QuizCheck, HelpExplainsEveryOptionAndExitStatus) {
    std::ostringstream out, err;
    EXPECT_EQ(RunQuizCheck({"--help"}, out, err), 0);
    const std::string help = out.str();
    // The pieces after the first begin with a line end, which ties them to the start of a help
    // line; a mention of the option in the middle of a sentence would not do.
    for (const char* line : {
             "使い方: burimora-check [--json] [--] ファイル...\n"
             "       burimora-check --results フォルダー [--json] [--html ファイル] [--csv "
             "ファイル] [--roster ファイル]\n",
             "\n  --json         結果を、ファイルごとに 1 行の JSON で表示します",
             "\n  --results フォルダー\n                 問題ファイルの代わりに、ブリモラが書いた"
             "結果のフォルダーを読み",
             "\n  --html ファイル\n                 --results のまとめを、",
             "\n  --roster ファイル\n                 --results のまとめを名簿",
             "\n  -h, --help     この説明を表示して終わります\n",
             "\n  -v, --version  版を表示して終わります（ファイルは読みません）\n",
             "\n  --             ここから後ろは、- で始まっていてもファイルの名前です\n",
             "\n「-」だけの引数は使えません（標準入力からは読みません）。",
             "\n終了ステータス:\n  0  どのファイルも読み込めます（--results "
             "では、どの行も記録として"
             "読めました）\n  1  ブリモラが読み込まないファイルがあります（--results では、記録と"
             "して読めない行がありました）\n  2  使い方の誤り、",
         }) {
        EXPECT_NE(help.find(line), std::string::npos) << line << "\nnot in\n" << help;
    }
    // Help that was asked for belongs on standard output alone.
    EXPECT_EQ(err.str(), "");
}

// A file that is not there was never there for all the checker knows: the program's words for a
// file gone from its list would be odd.
TEST(QuizCheck, AFileThatIsNotThereIsSaidToBeMissing) {
    TempFolder folder;
    const std::string missing = (folder.Path() / "missing.tst").string();
    std::ostringstream out, err;
    EXPECT_EQ(RunQuizCheck({"--json", missing}, out, err), 2);
    const nlohmann::json report = JsonLines(out.str()).at(0);
    EXPECT_EQ(
        report["problems"],
        nlohmann::json::parse(
            R"json([{"line": 0, "severity": "error", "message": "ファイルがありません。"}])json"));
    std::ostringstream text;
    EXPECT_EQ(RunQuizCheck({missing}, text, err), 2);
    EXPECT_EQ(text.str(), missing + ": 読み込めません\n  エラー: ファイルがありません。\n");
}

// A file in UTF-16 without a byte-order mark is named as such, in JSON and in text, and gets no
// hint: the ASCII comma that the byte 2C of 本 makes in its title is no mistake of the author.
TEST(QuizCheck, NamesUtf16WithoutAMark) {
    TempFolder folder;
    const std::string file =
        folder
            .Write("utf16.tst",
                   Encoded("日本の地理\r\n1,10\r\n富士山の高さは？\r\n3776 m\r\n[END]\r\n",
                           "UTF-16LE"))
            .string();
    std::ostringstream out, err;
    EXPECT_EQ(RunQuizCheck({"--json", file}, out, err), 1);
    const nlohmann::json report = JsonLines(out.str()).at(0);
    // This names the encoding the bytes were read in, not the one suspected; the suspicion is told
    // as a problem below.
    EXPECT_EQ(report["encoding"], "cp932");
    EXPECT_EQ(report["hints"], nlohmann::json::array());
    ASSERT_FALSE(report["problems"].empty());
    const std::string cause =
        "このファイルは、先頭に BOM（バイト順マーク）のない UTF-16（リトルエンディアン）で書かれて"
        "いるようです。";
    EXPECT_EQ(report["problems"].back()["line"], 0);
    // rfind from position 0 can match only at the very start, so this checks that the message
    // begins with the cause; more words may follow.
    EXPECT_EQ(report["problems"].back()["message"].get<std::string>().rfind(cause, 0), 0u);

    std::ostringstream text;
    EXPECT_EQ(RunQuizCheck({file}, text, err), 1);
    EXPECT_NE(text.str().find("\n  エラー: " + cause), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("ヒント"), std::string::npos) << text.str();
}

TEST(QuizCheck, WarnsOfNulsWithTheirLine) {
    TempFolder folder;
    const std::string file =
        folder.Write("nul_character.tst", std::string("T\r\n1,1\r\nQ\0\r\nA\r\n[end]\r\n", 22))
            .string();
    const std::string warning =
        "NUL 文字（コード 0 の文字）があります。テキストの問題ファイルには入らない文字で、画面では"
        "そこで文字が途切れることがあります。";
    std::ostringstream out, err;
    EXPECT_EQ(RunQuizCheck({"--json", file}, out, err), 0);
    const nlohmann::json report = JsonLines(out.str()).at(0);
    // array() keeps the outer list an array of one element, while the inner pairs, each starting
    // with a string, become an object.
    EXPECT_EQ(
        report["problems"],
        nlohmann::json::array({{{"line", 3}, {"severity", "warning"}, {"message", warning}}}));
    std::ostringstream text;
    EXPECT_EQ(RunQuizCheck({file}, text, err), 0);
    EXPECT_NE(text.str().find("\n  3 行目 注意: " + warning + "\n"), std::string::npos)
        << text.str();
}

TEST(QuizCheck, VersionWinsOverFiles) {
    // --version answers at once, even with files around it, and reads none of them.
    std::ostringstream out, err;
    // Reading the file would give status 2 and --json alone would change the output, so 0 and the
    // bare version line show that both were passed over.
    EXPECT_EQ(RunQuizCheck({"/nonexistent/quiz.tst", "--version", "--json"}, out, err), 0);
    EXPECT_EQ(out.str(), std::string("burimora-check ") + kBurimoraVersion + "\n");
    EXPECT_EQ(err.str(), "");
    // With an empty version the comparison above would still hold, both sides ending in a blank
    // and a line end.
    EXPECT_NE(std::string(kBurimoraVersion), "");
}

}  // namespace
