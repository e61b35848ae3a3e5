/*
 * Runs the checker inside the test process and compares its exit status, standard output and
 * standard error with expected values. Most tests go through Check, which passes a command line to
 * RunQuizCheck; one hands SummarizeResults a CSV built with the record writer's own functions
 * instead. The text and JSON tests read the same fixture folders, so a change to a fixture must be
 * carried into both. In these cases status 0 means nothing was skipped, 1 that a line or file was,
 * and 2 that the run failed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "check/quiz_check.h"
#include "check/results_summary.h"
#include "quiz/native_path.h"
#include "results/result_csv.h"
#include "support/temp_folder.h"

// The checker's summary of a results folder, in text and JSON, read from the record folders in
// tests/fixtures/results (their README says what each holds).
namespace {

// Ends in a slash so that a test can append a folder's name directly.
const std::string kFixtures = std::string(BURIMORA_FIXTURES) + "/results/";

struct Summary {
    int status;
    std::string out;
    std::string err;
};

// The streams are new for each call, so nothing printed by an earlier run can reach a later
// comparison. The arguments are the options alone, without a program name.
Summary Check(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunQuizCheck(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(ResultsSummaryTest, TextForEachKindOfFolder) {
    TempFolder empty;
    struct Case {
        std::string folder;
        int status;
        std::string text;  // after the folder's name
    };
    // The counts at the top follow from the lines below them: in quiz-versions, 2 tries by a, 1 by
    // b and 1 by c make 4 records. Missed questions are ordered by students, then by times missed,
    // which is why one-student lists question 3 (2 times) before question 1 (1 time). In
    // broken-lines the status is 1, yet the 2 readable records still count, while foreign.csv is
    // left out of the file count.
    const Case cases[] = {
        {Utf8FromPath(empty.Path()), 0, ": 記録 0 件（記録のファイル 0 個、生徒 0 人）\n"},
        {kFixtures + "one-student", 0,
         ": 記録 4 件（記録のファイル 2 個、生徒 1 人）\n"
         "\n"
         "生徒ごとの結果（回数、最高、最後）:\n"
         "  花子\n"
         // The last try is the latest in time, though its file is read first.
         "    kanji.txt（漢字の読み, \"第1回\"）: 3 回、最高 100 点、最後 80 点\n"
         "    zero.txt（配点なし）: 1 回、最高 なし、最後 なし\n"
         "\n"
         "問題ごとの間違い（間違えた生徒の多い順）:\n"
         "  kanji.txt（漢字の読み, \"第1回\"）\n"
         "    3 問目 1 人（2 回）: <b>「生」</b>の読み\n"
         "    1 問目 1 人（1 回）: 「上」の読み\n"
         "  zero.txt（配点なし）\n"
         "    間違えた問題はありません\n"},
        {kFixtures + "broken-lines", 1,
         ": 記録 2 件（記録のファイル 1 個、生徒 1 人）\n"
         "  foreign.csv: ブリモラの記録ではないため、読みませんでした\n"
         "  読まなかった行: 6 行\n"
         "    太郎@PC.csv 3 行目: 列の数が 12 ではありません（3 列）\n"
         "    太郎@PC.csv 4 行目: 日時が読めません\n"
         "    太郎@PC.csv 5 行目: 100点満点中の点が数ではありません\n"
         "    太郎@PC.csv 6 行目: 間違えた問題の番号と文の数が合いません\n"
         "    太郎@PC.csv 9 行目: "
         "前の行と同じ記録です（書けなかった記録を、もう一度書いたものです）\n"
         "    太郎@PC.csv 10 行目: CSV として壊れています（引用符の対応が取れていません）\n"
         "\n"
         "生徒ごとの結果（回数、最高、最後）:\n"
         "  太郎\n"
         "    kanji.txt（漢字）: 2 回、最高 100 点、最後 100 点\n"
         "\n"
         "問題ごとの間違い（間違えた生徒の多い順）:\n"
         "  kanji.txt（漢字）\n"
         "    2 問目 1 人（1 回）: 二\n"},
        {kFixtures + "quiz-versions", 0,
         ": 記録 4 件（記録のファイル 3 個、生徒 3 人）\n"
         "\n"
         "生徒ごとの結果（回数、最高、最後）:\n"
         "  a\n"
         "    kanji.txt（漢字 第2版）: 2 回、最高 66 点、最後 66 点\n"
         "  b\n"
         "    kanji.txt（漢字 第2版）: 1 回、最高 66 点、最後 66 点\n"
         "  c\n"
         "    kanji.txt（漢字 第2版）: 1 回、最高 50 点、最後 50 点\n"
         "\n"
         "問題ごとの間違い（間違えた生徒の多い順）:\n"
         "  kanji.txt（漢字 第2版）\n"
         // The question that moved from 2 to 3 is two questions: a version may change its text.
         "    2 問目 2 人（3 回）: 「生」の読み\n"
         "    2 問目 1 人（1 回）: 「新」の読み\n"
         "    3 問目 1 人（1 回）: 「下」の読み\n"
         "    3 問目 1 人（1 回）: 「生」の読み\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const Summary summary = Check({"--results", c.folder});
        EXPECT_EQ(summary.status, c.status);
        // The summary repeats the folder just as it was passed, so the prefix comes from the case.
        EXPECT_EQ(summary.out, c.folder + c.text);
        // Skipped lines belong to the report on standard output; even with status 1, standard
        // error stays empty.
        EXPECT_EQ(summary.err, "");
    }
}

TEST(ResultsSummaryTest, JsonHasTheSameFigures) {
    const Summary one = Check({"--json", "--results", kFixtures + "one-student"});
    // A run that fails with status 2 may print nothing, and parsing an empty string would throw,
    // so the status is settled first.
    ASSERT_EQ(one.status, 0);
    const nlohmann::json report = nlohmann::json::parse(one.out);
    EXPECT_EQ(report["records"], 4);
    // Arrays compare in order and objects by all their keys, so an extra key would fail too. A
    // quiz without points has null where the text says なし.
    EXPECT_EQ(report["students"], nlohmann::json::parse(R"([{"name": "花子", "quizzes": [
        {"quizFile": "kanji.txt", "tries": 3, "best": 100, "last": 80},
        {"quizFile": "zero.txt", "tries": 1, "best": null, "last": null}]}])"));

    const Summary broken = Check({"--results", kFixtures + "broken-lines", "--json"});
    ASSERT_EQ(broken.status, 1);
    const nlohmann::json skipped = nlohmann::json::parse(broken.out);
    EXPECT_EQ(skipped["foreignFiles"], nlohmann::json::array({"foreign.csv"}));
    ASSERT_EQ(skipped["skippedLines"].size(), 6u);
    EXPECT_EQ(
        skipped["skippedLines"][5],
        nlohmann::json({{"file", "太郎@PC.csv"},
                        {"line", 10},
                        {"reason", "CSV として壊れています（引用符の対応が取れていません）"}}));

    const Summary versions = Check({"--json", "--results", kFixtures + "quiz-versions"});
    const nlohmann::json quizzes = nlohmann::json::parse(versions.out)["quizzes"];
    EXPECT_EQ(quizzes, nlohmann::json::parse(R"([{"quizFile": "kanji.txt", "title": "漢字 第2版",
        "students": 3, "missed": [
        {"number": 2, "text": "「生」の読み", "students": 2, "misses": 3},
        {"number": 2, "text": "「新」の読み", "students": 1, "misses": 1},
        {"number": 3, "text": "「下」の読み", "students": 1, "misses": 1},
        {"number": 3, "text": "「生」の読み", "students": 1, "misses": 1}]}])"));
}

// What the writer kept from running in a spreadsheet is read back as the student typed it.
TEST(ResultsSummaryTest, ReadsTextsThatStartLikeFormulasAsTyped) {
    QuizResult result;
    result.finished = "2026-04-08T10:15:00+09:00";
    result.name = "=山田";
    result.quizFile = "-quiz.txt";
    result.title = "@題";
    result.possiblePoints = 2;
    result.questionCount = 2;
    // With the three texts above, each of the leading characters =, -, @ and + is covered at least
    // once.
    result.missed = {{1, "+1"}, {2, "=2"}};
    const ResultsSummary summary = SummarizeResults(
        "f",
        {{"a.csv", std::string(kUtf8ByteOrderMark) + ResultCsvHeader() + ResultCsvLine(result)}});
    // Stops here on a wrong count, because the lines below index quizzes[0] without a bounds
    // check.
    ASSERT_EQ(summary.records, 1);
    EXPECT_EQ(summary.students, std::vector<std::string>{"=山田"});
    EXPECT_EQ(summary.quizzes[0].quizFile, "-quiz.txt");
    EXPECT_EQ(summary.quizzes[0].title, "@題");
    EXPECT_EQ(summary.quizzes[0].missed[0].text, "+1");
    EXPECT_EQ(summary.quizzes[0].missed[1].text, "=2");
}

TEST(ResultsSummaryTest, MisuseAndMissingFoldersAreErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string err;  // how standard error starts
    };
    const std::string missing = kFixtures + "no-such-folder";
    // The last text ends at the opening bracket, so the reason that follows it may vary.
    const Case cases[] = {
        {{"--results"}, "burimora-check: オプションの後ろに値がありません: --results\n"},
        {{"--html", "x.html", "quiz.txt"},
         "burimora-check: --html は --results と一緒に使います。\n"},
        {{"--results", "a", "quiz.txt"},
         "burimora-check: --results と問題ファイルは一緒に書けません。\n"},
        {{"--results", "a", "--results", "b"}, "burimora-check: --results は 1 回だけ書けます。\n"},
        {{"--results", missing}, "burimora-check: " + missing + ": 結果のフォルダーを読めません（"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Summary summary = Check(c.args);
        EXPECT_EQ(summary.status, 2);
        EXPECT_EQ(summary.out, "");
        // substr shortens to what is there, so a message shorter than expected fails the
        // comparison instead of throwing.
        EXPECT_EQ(summary.err.substr(0, c.err.size()), c.err);
    }
}

TEST(ResultsSummaryTest, AnHtmlFileThatCannotBeWrittenIsAnError) {
    TempFolder temp;
    // The parent folder is not created, so the file cannot be either. The one-student folder gives
    // status 0 by itself, so the 2 below comes from the HTML file.
    const std::string html = Utf8FromPath(temp.Path() / "missing" / "summary.html");
    const Summary summary = Check({"--results", kFixtures + "one-student", "--html", html});
    EXPECT_EQ(summary.status, 2);
    EXPECT_EQ(summary.err, "burimora-check: " + html + ": HTML のまとめを書き出せませんでした。\n");
}

}  // namespace
