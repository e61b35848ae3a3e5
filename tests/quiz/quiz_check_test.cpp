/*
 * Runs the checker as its command line would, handing RunQuizCheck a list of arguments and two
 * streams, then judges the exit status and what was written. Status 0 means that no quiz had an
 * error, though warnings may stand; 1 that a quiz had one; 2 that the arguments, a file or the
 * output failed. With --json each file gives one report on a line of its own, in the order of the
 * arguments, which JsonLines parses; without it the same findings come as Japanese text. Quizzes
 * come from the examples folder or are written into a temporary one.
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
#include "tests/quiz/json_lines.h"

namespace {

// recordCount is 3 for two questions because the end marker is counted as a record too.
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
    EXPECT_EQ(report["recordCount"], 3);
    EXPECT_EQ(report["totalPoints"], 15);
    EXPECT_EQ(report["endMarker"], "[END]");
    EXPECT_EQ(report["encoding"], "cp932");
    ASSERT_EQ(report["questions"].size(), 2u);
    // The whole object is compared, so a field added to a question breaks this. In the raw string
    // \\\\n is JSON for a backslash and an n: the report gives the text as written in the quiz,
    // with its escapes not expanded.
    EXPECT_EQ(report["questions"][0],
              nlohmann::json::parse(R"json({"slot": 1, "line": 2, "choiceCount": 2, "points": 10,
                  "text": "Capital of France?\\n(one word)", "answers": ["Paris", "Lyon"]})json"));
    EXPECT_EQ(report["questions"][1]["line"], 6);
    EXPECT_EQ(report["problems"], nlohmann::json::array());
}

// One bad file among several is enough for status 1, yet the good one is still reported in full.
// Its missing end marker is only a warning and leaves ok true.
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
    EXPECT_EQ(reports[0]["endMarker"], nullptr);
    ASSERT_EQ(reports[0]["problems"].size(), 1u);
    EXPECT_EQ(reports[0]["problems"][0]["severity"], "warning");

    EXPECT_EQ(reports[1]["ok"], false);
    // A quiz with an error still has the field, as an empty array, so a reader of the report need
    // not test for it.
    EXPECT_EQ(reports[1]["questions"], nlohmann::json::array());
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

// A quiz of at least 1000 questions, its ending, and what the report must say of the head after
// the thousandth.
struct FullQuizCase {
    const char* name;
    int questions;
    std::string ending;
    // Held as JSON so that one field can expect either a marker's text or null for no marker.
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
    // The status is 0 in every case: reaching the limit or lacking a marker is a warning, not an
    // error.
    EXPECT_EQ(RunQuizCheck({"--json", file}, out, err), 0);
    const nlohmann::json report = JsonLines(out.str()).at(0);
    // Even the quiz of 1200 questions counts 1001 records, as the head that stops the reading is
    // the last one counted.
    EXPECT_EQ(report["recordCount"], 1001);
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
    // The text report writes a word for no marker where the JSON has null, so the expected line is
    // chosen by is_null; get on a null would throw.
    const std::string markerLine =
        "終わりの印: " + (c.endMarker.is_null() ? "なし" : c.endMarker.get<std::string>());
    EXPECT_NE(text.str().find(markerLine), std::string::npos) << text.str();
}

// MarkerAfterBlanks shows that a marker is known in any case and reported without the blanks
// around it, and that a head after it is not read. In MoreQuestions the [END] lies after question
// 1200, beyond where reading stops, so no marker is reported.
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
    // Eight bytes, the mark and three characters of two bytes each; the length is given because
    // the NULs would otherwise end the string.
    const auto utf16 = folder.Write("utf16.tst", std::string("\xFE\xFF\0T\0\r\0\n", 8));
    // A file that cannot be opened still gets its own report, with null as its encoding, so the
    // reports keep matching the arguments.
    const auto missing = folder.Path() / "missing.tst";
    std::ostringstream out, err;
    RunQuizCheck({"--json", utf8.string(), utf16.string(), missing.string()}, out, err);
    const auto reports = JsonLines(out.str());
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0]["encoding"], "utf-8");
    EXPECT_EQ(reports[0]["title"], "題");
    EXPECT_EQ(reports[1]["encoding"], "utf-16be");
    EXPECT_EQ(reports[1]["title"], "T");
    EXPECT_EQ(reports[2]["encoding"], nullptr);

    std::ostringstream text;
    RunQuizCheck({utf8.string(), utf16.string()}, text, err);
    EXPECT_NE(text.str().find("文字コード: UTF-8\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("文字コード: UTF-16（ビッグエンディアン）\n"), std::string::npos);
}

TEST(QuizCheck, UtfEightNamesHaveNoBytesField) {
    const std::string file = std::string(BURIMORA_EXAMPLES) + "/world_capitals.tst";
    std::ostringstream out, err;
    RunQuizCheck({"--json", file}, out, err);
    // contains looks for the key itself, so a field present with a null value would fail here too.
    EXPECT_FALSE(JsonLines(out.str()).at(0).contains("fileBytes"));
}

// Output that goes nowhere, as on a full disk.
class FullDisk : public std::streambuf {
protected:
    // The buffer has no room of its own, so the first character written comes here, and eof makes
    // the stream go bad.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

// The same example gives status 0 when its output arrives, so the 2 here comes from the lost
// output alone. Text, JSON and help are each tried, and the message goes to err, which still
// works.
TEST(QuizCheck, LostOutputIsAnError) {
    const std::string file = std::string(BURIMORA_EXAMPLES) + "/world_capitals.tst";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{file}, {"--json", file}, {"--help"}}) {
        SCOPED_TRACE(args[0]);
        FullDisk disk;
        std::ostream out(&disk);
        std::ostringstream err;
        EXPECT_EQ(RunQuizCheck(args, out, err), 2);
        EXPECT_NE(err.str().find("書き出せません"), std::string::npos);
    }
}

TEST(QuizCheck, UsageAndUnopenedFiles) {
    std::ostringstream out, err;
    EXPECT_EQ(RunQuizCheck({}, out, err), 2);
    EXPECT_NE(err.str().find("使い方"), std::string::npos);
    // Status 2 and not 1: the file could not be opened, which says nothing about the quiz in it.
    EXPECT_EQ(RunQuizCheck({"/nonexistent/quiz.tst"}, out, err), 2);
}

TEST(QuizCheck, VersionWinsOverFiles) {
    // --version answers at once, even with files around it, and reads none of them.
    std::ostringstream out, err;
    // The missing file would give status 2 if it were tried, so 0 shows that it was not, and
    // --json does not change the plain line expected below.
    EXPECT_EQ(RunQuizCheck({"/nonexistent/quiz.tst", "--version", "--json"}, out, err), 0);
    EXPECT_EQ(out.str(), std::string("burimora-check ") + kBurimoraVersion + "\n");
    EXPECT_EQ(err.str(), "");
    // With an empty version the comparison of the output above would still hold, so this is
    // checked apart.
    EXPECT_NE(std::string(kBurimoraVersion), "");
}

}  // namespace
