#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "check/quiz_check.h"
#include "check/results_csv.h"
#include "check/results_summary.h"
#include "quiz/native_path.h"
#include "results/csv_records.h"
#include "results/result_csv.h"
#include "support/temp_folder.h"

// The checker's summary of a results folder, in text and JSON, read from the record folders in
// tests/fixtures/results (their README says what each holds).
namespace {

const std::string kFixtures = std::string(BURIMORA_FIXTURES) + "/results/";

struct Summary {
    int status;
    std::string out;
    std::string err;
};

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
    const Case cases[] = {
        {Utf8FromPath(empty.Path()), 0, ": 記録 0 件（記録のファイル 0 個、生徒 0 人）\n"},
        {kFixtures + "one-student", 0,
         ": 記録 4 件（記録のファイル 2 個、生徒 1 人）\n"
         "\n"
         "生徒ごとの結果（回数、最初、最高、最後）:\n"
         "  花子\n"
         // The last try is the latest in time, though its file is read first.
         "    kanji.txt（漢字の読み, \"第1回\"）: 3 回、最初 40 点、最高 100 点、最後 80 点\n"
         "    zero.txt（配点なし）: 1 回、最初 なし、最高 なし、最後 なし\n"
         "\n"
         "問題ごとの正答率（最初の回）:\n"
         "  kanji.txt（漢字の読み, \"第1回\"）: 生徒 1 人（人数が少ないため参考値です）\n"
         "    1 問目 正答率 0%（1 人中 0 人）\n"
         "    2 問目 正答率 100%（1 人中 1 人）\n"
         "    3 問目 正答率 0%（1 人中 0 人）\n"
         "  zero.txt（配点なし）: 生徒 1 人（人数が少ないため参考値です）\n"
         "    1 問目 正答率 100%（1 人中 1 人）\n"
         "    2 問目 正答率 100%（1 人中 1 人）\n"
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
         "    太郎@PC.csv 3 行目: 列の数が 12 か 16 ではありません（3 列）\n"
         "    太郎@PC.csv 4 行目: 日時が読めません\n"
         "    太郎@PC.csv 5 行目: 100点満点中の点が数ではありません\n"
         "    太郎@PC.csv 6 行目: 間違えた問題の番号と文の数が合いません\n"
         "    太郎@PC.csv 9 行目: "
         "前の行と同じ記録です（書けなかった記録を、もう一度書いたものです）\n"
         "    太郎@PC.csv 10 行目: CSV として壊れています（引用符の対応が取れていません）\n"
         "\n"
         "生徒ごとの結果（回数、最初、最高、最後）:\n"
         "  太郎\n"
         "    kanji.txt（漢字）: 2 回、最初 60 点、最高 100 点、最後 100 点\n"
         "\n"
         "問題ごとの正答率（最初の回）:\n"
         "  kanji.txt（漢字）: 生徒 1 人（人数が少ないため参考値です）\n"
         "    1 問目 正答率 100%（1 人中 1 人）\n"
         "    2 問目 正答率 0%（1 人中 0 人）\n"
         "    3 問目 正答率 100%（1 人中 1 人）\n"
         "\n"
         "問題ごとの間違い（間違えた生徒の多い順）:\n"
         "  kanji.txt（漢字）\n"
         "    2 問目 1 人（1 回）: 二\n"},
        {kFixtures + "class-answers", 0,
         ": 記録 7 件（記録のファイル 5 個、生徒 4 人）\n"
         "\n"
         "生徒ごとの結果（回数、最初、最高、最後）:\n"
         // One number of one class is one student, under the latest name the records give.
         "  1組 3 番 さとう\n"
         "    別の書き方: 佐藤\n"
         "    q.txt（確認 <テスト>）: 2 回、最初 66 点、最高 100 点、最後 100 点\n"
         "  jiro\n"
         "    q.txt（確認 <テスト>）: 1 回、最初 33 点、最高 33 点、最後 33 点\n"
         // ｔａｒｏ@PC-02.csv is taro's own file; jiro's is not.
         "  taro\n"
         "    注意: ほかの名前のファイルに記録があります: jiro@PC-03.csv\n"
         "    q.txt（確認 <テスト>）: 2 回、最初 33 点、最高 100 点、最後 100 点\n"
         // Typed with and without a full-width space; the first try is the older record.
         "  山田　花子\n"
         "    別の書き方: 山田花子\n"
         "    q.txt（確認 <テスト>）: 2 回、最初 66 点、最高 100 点、最後 100 点\n"
         "\n"
         "問題ごとの正答率（最初の回）:\n"
         "  q.txt（確認 <テスト>）: 生徒 4 人（人数が少ないため参考値です）\n"
         "    1 問目 正答率 100%（4 人中 4 人）\n"
         // The older record tells the miss but not the answer.
         "    2 問目 正答率 25%（4 人中 1 人）\n"
         "      多かった間違い: 「<b>x</b>」 2 人\n"
         "    3 問目 正答率 25%（4 人中 1 人）\n"
         "      多かった間違い: （選ばず） 1 人 「\"q\"」 1 人 「x\\u001By」 1 人\n"
         "\n"
         "問題ごとの間違い（間違えた生徒の多い順）:\n"
         "  q.txt（確認 <テスト>）\n"
         "    2 問目 3 人（3 回）: 二の問\n"
         "    3 問目 3 人（3 回）: 三の問\n"},
        {kFixtures + "quiz-versions", 0,
         ": 記録 4 件（記録のファイル 3 個、生徒 3 人）\n"
         "\n"
         "生徒ごとの結果（回数、最初、最高、最後）:\n"
         "  a\n"
         "    kanji.txt（漢字 第1版）: 2 回、最初 33 点、最高 66 点、最後 66 点\n"
         "  b\n"
         "    kanji.txt（漢字 第1版）: 1 回、最初 66 点、最高 66 点、最後 66 点\n"
         "  c\n"
         "    kanji.txt（漢字 第2版）: 1 回、最初 50 点、最高 50 点、最後 50 点\n"
         "\n"
         // A quiz is its file and its title: the question numbers of two versions are not one
         // question's.
         "問題ごとの正答率（最初の回）:\n"
         "  kanji.txt（漢字 第1版）: 生徒 2 人（人数が少ないため参考値です）\n"
         "    1 問目 正答率 100%（2 人中 2 人）\n"
         "    2 問目 正答率 0%（2 人中 0 人）\n"
         "    3 問目 正答率 50%（2 人中 1 人）\n"
         "  kanji.txt（漢字 第2版）: 生徒 1 人（人数が少ないため参考値です）\n"
         "    1 問目 正答率 100%（1 人中 1 人）\n"
         "    2 問目 正答率 0%（1 人中 0 人）\n"
         "    3 問目 正答率 0%（1 人中 0 人）\n"
         "    4 問目 正答率 100%（1 人中 1 人）\n"
         "\n"
         "問題ごとの間違い（間違えた生徒の多い順）:\n"
         "  kanji.txt（漢字 第1版）\n"
         "    2 問目 2 人（3 回）: 「生」の読み\n"
         "    3 問目 1 人（1 回）: 「下」の読み\n"
         "  kanji.txt（漢字 第2版）\n"
         // The question that moved from 2 to 3 is two questions: a version may change its text.
         "    2 問目 1 人（1 回）: 「新」の読み\n"
         "    3 問目 1 人（1 回）: 「生」の読み\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const Summary summary = Check({"--results", c.folder});
        EXPECT_EQ(summary.status, c.status);
        EXPECT_EQ(summary.out, c.folder + c.text);
        EXPECT_EQ(summary.err, "");
    }
}

TEST(ResultsSummaryTest, JsonHasTheSameFigures) {
    const Summary one = Check({"--json", "--results", kFixtures + "one-student"});
    ASSERT_EQ(one.status, 0);
    const nlohmann::json report = nlohmann::json::parse(one.out);
    EXPECT_EQ(report["records"], 4);
    ASSERT_EQ(report["students"].size(), 1u);
    const nlohmann::json& student = report["students"][0];
    EXPECT_EQ(student["name"], "花子");
    ASSERT_EQ(student["quizzes"].size(), 2u);
    for (nlohmann::json quiz : student["quizzes"]) {
        quiz.erase("sources");
        quiz.erase("title");
        EXPECT_EQ(
            quiz,
            nlohmann::json::parse(
                quiz["quizFile"] == "kanji.txt"
                    ? R"({"quizFile": "kanji.txt", "tries": 3, "first": 40, "best": 100, "last": 80})"
                    : R"({"quizFile": "zero.txt", "tries": 1, "first": null, "best": null, "last": null})"));
    }
    // Where the tries came from: each file and computer, with how many tries.
    EXPECT_EQ(student["quizzes"][0]["sources"], nlohmann::json::parse(R"([
        {"file": "花子@PC-01.csv", "computer": "PC-01", "tries": 2, "nameMatchesFile": true},
        {"file": "花子@PC-02.csv", "computer": "PC-02", "tries": 1, "nameMatchesFile": true}])"));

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
    nlohmann::json quizzes = nlohmann::json::parse(versions.out)["quizzes"];
    for (nlohmann::json& quiz : quizzes) quiz.erase("questions");
    EXPECT_EQ(quizzes, nlohmann::json::parse(R"([{"quizFile": "kanji.txt", "title": "漢字 第1版",
        "students": 2, "fewStudents": true, "missed": [
        {"number": 2, "text": "「生」の読み", "students": 2, "misses": 3},
        {"number": 3, "text": "「下」の読み", "students": 1, "misses": 1}]},
        {"quizFile": "kanji.txt", "title": "漢字 第2版",
        "students": 1, "fewStudents": true, "missed": [
        {"number": 2, "text": "「新」の読み", "students": 1, "misses": 1},
        {"number": 3, "text": "「生」の読み", "students": 1, "misses": 1}]}])"));

    // The correct rates and the wrong answers, from the newer records' marks and answers.
    const Summary answers = Check({"--json", "--results", kFixtures + "class-answers"});
    const nlohmann::json questions = nlohmann::json::parse(answers.out)["quizzes"][0]["questions"];
    EXPECT_EQ(questions, nlohmann::json::parse(R"([
        {"number": 1, "firstTries": 4, "right": 4, "wrongAnswers": []},
        {"number": 2, "firstTries": 4, "right": 1, "wrongAnswers": [
            {"answer": "<b>x</b>", "students": 2}]},
        {"number": 3, "firstTries": 4, "right": 1, "wrongAnswers": [
            {"answer": "", "students": 1}, {"answer": "\"q\"", "students": 1},
            {"answer": "x\u001by", "students": 1}]}])"));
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
    result.missed = {{1, "+1"}, {2, "=2"}};
    const ResultsSummary summary = SummarizeResults(
        "f",
        {{"a.csv", std::string(kUtf8ByteOrderMark) + ResultCsvHeader() + ResultCsvLine(result)}});
    ASSERT_EQ(summary.records, 1);
    ASSERT_EQ(summary.students.size(), 1u);
    EXPECT_EQ(summary.students[0].name, "=山田");
    EXPECT_EQ(summary.quizzes[0].quizFile, "-quiz.txt");
    EXPECT_EQ(summary.quizzes[0].title, "@題");
    EXPECT_EQ(summary.quizzes[0].missed[0].text, "+1");
    EXPECT_EQ(summary.quizzes[0].missed[1].text, "=2");
}

// The table for a spreadsheet: a student a row, four figures a quiz, and a text that starts like
// a formula kept as text, as the record files keep it.
TEST(ResultsSummaryTest, CsvTableIsTextASpreadsheetOpens) {
    QuizResult result;
    result.finished = "2026-04-08T10:15:00+09:00";
    result.name = "=HYPERLINK(\"x\")";
    result.quizFile = "q.txt";
    result.title = "題, \"1\"";
    result.points = 1;
    result.possiblePoints = 2;
    result.questionCount = 2;
    result.missed = {{2, "二"}};
    std::string file = std::string(kUtf8ByteOrderMark) + ResultCsvHeader() + ResultCsvLine(result);
    result.finished = "2026-04-09T10:15:00+09:00";
    result.points = 2;
    result.missed = {};
    file += ResultCsvLine(result);
    const ResultsSummary summary = SummarizeResults("f", {{"a.csv", file}});
    EXPECT_EQ(ResultsReportCsv(summary),
              std::string(kUtf8ByteOrderMark) +
                  "クラス,出席番号,名前,\"題, \"\"1\"\"（q.txt） 最初\",\"題, \"\"1\"\"（q.txt） "
                  "最高\",\"題, \"\"1\"\"（q.txt） 最後\",\"題, \"\"1\"\"（q.txt） 回数\"\r\n"
                  ",,\"'=HYPERLINK(\"\"x\"\")\",50,100,100,2\r\n");
}

// --csv writes the table beside the report; a table that cannot be written fails the run.
TEST(ResultsSummaryTest, CsvOptionWritesTheTable) {
    TempFolder temp;
    const std::string table = Utf8FromPath(temp.Path() / "表.csv");
    const std::string folder = kFixtures + "one-student";
    const Summary written = Check({"--results", folder, "--csv", table});
    EXPECT_EQ(written.status, 0);
    std::error_code error;
    EXPECT_EQ(TempFolder::ReadFile(PathFromUtf8(table)),
              ResultsReportCsv(ReadResultsFolder(folder, error)));
    const Summary unwritable =
        Check({"--results", folder, "--csv", Utf8FromPath(temp.Path() / "no" / "表.csv")});
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_NE(unwritable.err.find("CSV の表を書き出せませんでした"), std::string::npos);
}

// The clock the summaries below are read against.
ResultsReading ReadingOn(std::chrono::sys_seconds now) {
    ResultsReading reading;
    reading.now = now;
    return reading;
}

constexpr std::chrono::sys_days kToday = std::chrono::year(2026) / 4 / 10;

QuizResult SoundResult() {
    QuizResult result;
    result.finished = "2026-04-09T10:15:00+09:00";
    result.name = "花子";
    result.quizFile = "kanji.txt";
    result.title = "漢字";
    result.points = 7;
    result.possiblePoints = 9;
    result.questionCount = 3;
    result.missed = {{2, "二"}};
    return result;
}

// What the program cannot have written is skipped and named, and takes no part in the figures;
// what it can write, however odd, is read.
TEST(ResultsSummaryTest, RecordsWithImpossibleValuesAreSkipped) {
    enum { kFinished = 0, kPoints = 5, kPossible, kScore, kSeconds, kQuestions, kNumbers, kTexts };
    const std::string noDate = "日時が読めません";
    const std::string future = "日時が、まとめる時より 1 日以上先です";
    const std::string badScore = "100点満点中の点が、得点と配点の合計に合いません";
    const std::string badCount = "得点、配点の合計、時間か問題数が、ありえない数です";
    const std::string badNumber = "間違えた問題の番号が読めません";
    struct Case {
        std::vector<std::pair<std::size_t, std::string>> changes;
        std::string reason;  // empty when the record is read
    };
    const Case cases[] = {
        {{}, ""},
        {{{kScore, "1000"}}, badScore},
        {{{kScore, "-50"}}, badScore},
        {{{kScore, ""}}, badScore},
        // Questions may be worth negative points: 5 and -4, with only the first answered right.
        {{{kPoints, "5"}, {kPossible, "1"}, {kScore, "500"}}, ""},
        {{{kPoints, "0"}, {kPossible, "0"}, {kScore, ""}}, ""},
        {{{kPoints, "3000000000"}}, badCount},
        {{{kSeconds, "-1"}}, badCount},
        {{{kQuestions, "-1"}, {kNumbers, ""}, {kTexts, ""}}, badCount},
        {{{kFinished, "2026-02-31T10:00:00+09:00"}}, noDate},
        {{{kFinished, "2025-02-29T10:00:00+09:00"}}, noDate},
        {{{kFinished, "1900-02-29T10:00:00+09:00"}}, noDate},
        {{{kFinished, "2024-02-29T10:00:00+09:00"}}, ""},
        {{{kFinished, "2000-02-29T10:00:00+09:00"}}, ""},
        {{{kFinished, "2026-04-09T10:00:00+99:99"}}, noDate},
        {{{kFinished, "2026-04-09T10:00:00+09:60"}}, noDate},
        {{{kFinished, "2026-04-09T10:00:00-14:01"}}, noDate},
        {{{kFinished, "2026-04-09T10:00:00+14:00"}}, ""},
        {{{kFinished, "9999-04-09T10:00:00+09:00"}}, future},
        {{{kFinished, "2026-04-11T00:00:01Z"}}, future},
        {{{kFinished, "2026-04-10T23:59:59Z"}}, ""},  // a clock a little ahead
        {{{kNumbers, "0"}}, badNumber},
        {{{kNumbers, "4"}}, badNumber},  // of 3 questions
        {{{kNumbers, "1 2 3 1"}, {kTexts, "一\n二\n三\n一"}},
         "間違えた問題が問題数より多くあります"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fields = ReadCsvRecords(ResultCsvLine(SoundResult()))[0].fields;
        std::string line;
        for (const auto& [column, value] : c.changes) fields.at(column) = value;
        for (const std::string& field : fields) {
            if (!line.empty()) line += ',';
            line += CsvField(field);
        }
        SCOPED_TRACE(line);
        const ResultsSummary summary = SummarizeResults(
            "f", {{"a.csv", std::string(kUtf8ByteOrderMark) + ResultCsvHeader() + line + "\r\n"}},
            ReadingOn(kToday));
        EXPECT_EQ(summary.records, c.reason.empty() ? 1 : 0);
        ASSERT_EQ(summary.skipped.size(), c.reason.empty() ? 0u : 1u);
        if (!c.reason.empty()) {
            EXPECT_EQ(summary.skipped[0].reason, c.reason);
        }
    }
}

// A record may name a question twice (a text edited by hand, or a broken one): it is still one
// miss of that try.
TEST(ResultsSummaryTest, AQuestionListedTwiceInOneRecordIsMissedOnce) {
    QuizResult twice = SoundResult();
    twice.missed = {{2, "二"}, {2, "二"}};
    QuizResult again = SoundResult();
    again.finished = "2026-04-09T11:00:00+09:00";
    const ResultsSummary summary =
        SummarizeResults("f",
                         {{"a.csv", std::string(kUtf8ByteOrderMark) + ResultCsvHeader() +
                                        ResultCsvLine(twice) + ResultCsvLine(again)}},
                         ReadingOn(kToday));
    ASSERT_EQ(summary.records, 2);
    ASSERT_EQ(summary.quizzes.at(0).missed.size(), 1u);
    EXPECT_EQ(summary.quizzes[0].missed[0].misses, 2);
    EXPECT_EQ(summary.quizzes[0].missed[0].students, 1);
}

std::string SoundRecordFile(const std::string& name) {
    QuizResult result = SoundResult();
    result.name = name;
    return std::string(kUtf8ByteOrderMark) + ResultCsvHeader() + ResultCsvLine(result);
}

// A record file that cannot be read is named and skipped, and the others are read: a folder
// named .csv, and a file far larger than any class's records (sparse, so the test writes
// nothing). The next summary, once the file can be read, takes it like any other.
TEST(ResultsSummaryTest, RecordFilesThatCannotBeReadAreNamedAndSkipped) {
    TempFolder temp;
    temp.Write("a@PC.csv", SoundRecordFile("a"));
    std::filesystem::create_directory(temp.Path() / "b@PC.csv");
    const std::filesystem::path big = temp.Write("c@PC.csv", "");
    std::filesystem::resize_file(big, kRecordFileBytes + 1);
    const std::string folder = Utf8FromPath(temp.Path());
    // The size the opened file has tells it before anything is read.
    const std::string tooLarge = "64 MiB より大きいので、読みませんでした（" +
                                 std::to_string(kRecordFileBytes + 1) +
                                 " バイトあり、記録のファイルにしては大きすぎます）";

    const Summary first = Check({"--json", "--results", folder});
    EXPECT_EQ(first.status, 1);
    const nlohmann::json firstReport = nlohmann::json::parse(first.out);
    EXPECT_EQ(firstReport["records"], 1);
    EXPECT_EQ(firstReport["skippedLines"], nlohmann::json::parse(R"([{"file": "b@PC.csv", "line": 0,
                  "reason": "フォルダーなので、読みませんでした"},
                  {"file": "c@PC.csv", "line": 0, "reason": ")" + tooLarge +
                                                                 R"("}])"));

    std::filesystem::remove(temp.Path() / "b@PC.csv");
    temp.Write("b@PC.csv", SoundRecordFile("b"));
    std::filesystem::resize_file(big, 0);
    const Summary second = Check({"--json", "--results", folder});
    EXPECT_EQ(second.status, 0);
    const nlohmann::json secondReport = nlohmann::json::parse(second.out);
    EXPECT_EQ(secondReport["records"], 2);
    EXPECT_EQ(secondReport["files"], nlohmann::json::array({"a@PC.csv", "b@PC.csv"}));
    EXPECT_EQ(secondReport["foreignFiles"], nlohmann::json::array({"c@PC.csv"}));  // now empty
    EXPECT_EQ(secondReport["skippedLines"], nlohmann::json::array());
}

// A file of nothing but broken lines costs no more than one of records: the first lines are
// named, the rest counted.
TEST(ResultsSummaryTest, ManyBrokenLinesAreCountedNotAllNamed) {
    std::string bytes = std::string(kUtf8ByteOrderMark) + ResultCsvHeader();
    for (int i = 0; i < kNamedSkippedLines + 5; ++i) bytes += "x\r\n";
    const ResultsSummary summary = SummarizeResults("f", {{"a.csv", bytes}}, ReadingOn(kToday));
    EXPECT_EQ(summary.skippedCount, kNamedSkippedLines + 5);
    ASSERT_EQ(summary.skipped.size(), static_cast<std::size_t>(kNamedSkippedLines) + 1);
    EXPECT_EQ(summary.skipped.back().line, 0);
    EXPECT_EQ(summary.skipped.back().reason,
              "ほかにも 5 行、記録として読めない行があります（最初の 100 行だけを挙げました）");
}

TEST(ResultsSummaryTest, MisuseAndMissingFoldersAreErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string err;  // how standard error starts
    };
    const std::string missing = kFixtures + "no-such-folder";
    TempFolder temp;
    const std::string noStudents = Utf8FromPath(temp.Path() / "roster.csv");
    std::ofstream(PathFromUtf8(noStudents)) << "出席番号,名前\r\n";
    const Case cases[] = {
        {{"--results"}, "burimora-check: オプションの後ろに値がありません: --results\n"},
        {{"--html", "x.html", "quiz.txt"},
         "burimora-check: --html は --results と一緒に使います。\n"},
        {{"--results", "a", "quiz.txt"},
         "burimora-check: --results と問題ファイルは一緒に書けません。\n"},
        {{"--results", "a", "--results", "b"}, "burimora-check: --results は 1 回だけ書けます。\n"},
        {{"--results", missing}, "burimora-check: " + missing + ": 結果のフォルダーを読めません（"},
        {{"--roster", "r.csv", "quiz.txt"},
         "burimora-check: --roster は --results と一緒に使います。\n"},
        // A class list that cannot be used stops the run before any of the summary is out.
        {{"--results", kFixtures + "one-student", "--roster", missing},
         "burimora-check: " + missing + ": 名簿を読めません（"},
        {{"--results", kFixtures + "one-student", "--roster", noStudents},
         "burimora-check: " + noStudents + ": 名簿を読めません（"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Summary summary = Check(c.args);
        EXPECT_EQ(summary.status, 2);
        EXPECT_EQ(summary.out, "");
        EXPECT_EQ(summary.err.substr(0, c.err.size()), c.err);
    }
}

// A class list held against the records (tests/fixtures/results/roster-class.csv): 青木 is
// matched by class and number though the records type another name and 01, 井上 by the evened
// name of a record without a number, 上田 and a name of markup have done nothing, and 部外者 and
// number 1 of another class are not on the list.
const std::string kRosterFolder = kFixtures + "roster-class";
const std::string kRoster = kFixtures + "roster-class.csv";

TEST(ResultsSummaryTest, RosterTellsWhoHasNotDoneWhichQuiz) {
    const Summary with = Check({"--results", kRosterFolder, "--roster", kRoster});
    const Summary without = Check({"--results", kRosterFolder});
    EXPECT_EQ(with.status, 0);
    EXPECT_EQ(with.err, "");
    EXPECT_EQ(with.out, without.out +
                            "\n"
                            "名簿の生徒ごとの、まだしていない問題:\n"
                            "  1組 1 番 青木 一郎: すべて済み\n"
                            "  1組 2 番 井上 花: b.txt（題B）\n"
                            "  1組 3 番 上田 三郎: a.txt（題A）、b.txt（題B）\n"
                            "  1組 4 番 <b>&: a.txt（題A）、b.txt（題B）\n"
                            "\n"
                            "名簿にない名前:\n"
                            "  2組 1 番 別組\n"
                            "  部外者\n");
}

// Before any record no quiz is known: nobody on the list is told to have done everything.
TEST(ResultsSummaryTest, RosterBeforeAnyRecordTellsNothingDone) {
    TempFolder empty;
    const Summary with = Check({"--results", Utf8FromPath(empty.Path()), "--roster", kRoster});
    EXPECT_EQ(with.status, 0);
    EXPECT_EQ(with.out.find("すべて済み"), std::string::npos) << with.out;
    EXPECT_NE(with.out.find("まだ記録がないため、まだしていない問題はわかりません"),
              std::string::npos)
        << with.out;
}

TEST(ResultsSummaryTest, RosterInJson) {
    const Summary with = Check({"--json", "--results", kRosterFolder, "--roster", kRoster});
    nlohmann::json report = nlohmann::json::parse(with.out);
    EXPECT_EQ(report["roster"], nlohmann::json::parse(R"({
        "students": [
            {"class": "1組", "number": "1", "name": "青木 一郎", "notDone": []},
            {"class": "1組", "number": "2", "name": "井上 花",
             "notDone": [{"quizFile": "b.txt", "title": "題B"}]},
            {"class": "1組", "number": "3", "name": "上田 三郎",
             "notDone": [{"quizFile": "a.txt", "title": "題A"}, {"quizFile": "b.txt", "title": "題B"}]},
            {"class": "1組", "number": "4", "name": "<b>&",
             "notDone": [{"quizFile": "a.txt", "title": "題A"}, {"quizFile": "b.txt", "title": "題B"}]}],
        "notOnRoster": [{"class": "2組", "number": "1", "name": "別組"},
                        {"class": "", "number": "", "name": "部外者"}]})"));
    // The rest of the report is the one without a class list.
    report.erase("roster");
    EXPECT_EQ(report, nlohmann::json::parse(Check({"--json", "--results", kRosterFolder}).out));
}

TEST(ResultsSummaryTest, RosterCsvHasARowForEveryListedStudent) {
    TempFolder temp;
    const std::string table = Utf8FromPath(temp.Path() / "表.csv");
    EXPECT_EQ(Check({"--results", kRosterFolder, "--roster", kRoster, "--csv", table}).status, 0);
    const std::string header =
        "クラス,出席番号,名前,題A（a.txt） 最初,題A（a.txt） 最高,題A（a.txt） 最後,題A（a.txt） "
        "回数,題B（b.txt） 最初,題B（b.txt） 最高,題B（b.txt） 最後,題B（b.txt） 回数\r\n";
    EXPECT_EQ(TempFolder::ReadFile(PathFromUtf8(table)),
              std::string(kUtf8ByteOrderMark) + header +
                  "1組,1,青木 一郎,100,100,100,1,0,0,0,1\r\n"
                  "1組,2,井上 花,100,100,100,1,,,,\r\n"
                  "1組,3,上田 三郎,,,,,,,,\r\n"
                  "1組,4,<b>&,,,,,,,,\r\n"
                  "2組,1,別組,100,100,100,1,,,,\r\n"
                  ",,部外者,,,,,100,100,100,1\r\n");
}

TEST(ResultsSummaryTest, AnHtmlFileThatCannotBeWrittenIsAnError) {
    TempFolder temp;
    const std::string html = Utf8FromPath(temp.Path() / "missing" / "summary.html");
    const Summary summary = Check({"--results", kFixtures + "one-student", "--html", html});
    EXPECT_EQ(summary.status, 2);
    EXPECT_EQ(summary.err, "burimora-check: " + html + ": HTML のまとめを書き出せませんでした。\n");
}

}  // namespace
