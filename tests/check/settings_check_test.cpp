// The checker reads a settings file (a name ending in .ini) as the program does, with the same
// messages and the exit statuses of quiz files.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "check/quiz_check.h"
#include "support/quiz_files.h"
#include "tests/check/json_lines.h"

namespace {

// Writes .ini files into a temporary folder, hands their paths to the checker and compares the
// exit status with what it prints. Status 0 means the file can be used, even with warnings; 1
// means some line is unusable; 2 means the file could not be opened. With --json the values and
// problems are read from the parsed report, and without it the Japanese text is matched. The text
// run gets a stream of its own, because output is appended and would otherwise mix with the JSON.
// Each test makes its own folder, so they share no files.
TEST(SettingsCheck, AGoodFileShowsItsSettings) {
    TempFolder folder;
    // The UTF-8 mark in front of the first section and the CRLF line ends must cause no problem:
    // the mark must not hide [practice], or both keys under it would be lost.
    const std::string file =
        folder
            .Write("burimora.ini", "\xEF\xBB\xBF[practice]\r\nretry_missed = yes\r\nkana = yes\r\n")
            .string();
    std::ostringstream out, text, err;
    EXPECT_EQ(RunQuizCheck({"--json", file}, out, err), 0);
    // Parsed values are compared, so key order and spacing do not matter, but an extra or missing
    // key fails. The path goes through dump() because it may hold characters that JSON must
    // escape. Settings the file leaves out still appear, as false or null.
    EXPECT_EQ(JsonLines(out.str()).at(0), nlohmann::json::parse(R"json({
        "file": )json" + nlohmann::json(file).dump() + R"json(, "kind": "settings", "ok": true,
        "encoding": "utf-8", "problems": [],
        "practice": {"retry_missed": true, "lenient_answers": false, "ignore_case": false,
                     "alternatives": false, "kana": true},
        "results": {"folder": null, "ask_name": false, "roster": null}})json"));
    EXPECT_EQ(RunQuizCheck({file}, text, err), 0);
    EXPECT_EQ(text.str(), file +
                              ": 設定ファイルとして読めます\n  文字コード: UTF-8\n"
                              "  [practice] retry_missed = yes, lenient_answers = no, "
                              "ignore_case = no, alternatives = no, kana = yes\n"
                              "  [results] folder = （なし：記録しません）, ask_name = no\n");
}

TEST(SettingsCheck, TheResultsSectionIsShownAndItsMistakesTold) {
    TempFolder folder;
    const std::string file =
        folder
            .Write("burimora.ini",
                   "[results]\r\nfolder = \\\\server\\share\\結果\r\nask_name = yes\r\n"
                   "folder =\r\nask_name = maybe\r\nroster = 名簿.csv\r\n")
            .string();
    std::ostringstream out, text, err;
    EXPECT_EQ(RunQuizCheck({"--json", file}, out, err), 1);
    const nlohmann::json report = JsonLines(out.str()).at(0);
    EXPECT_EQ(report["results"]["folder"], "\\\\server\\share\\結果");
    // A value not known asks the name before every quiz.
    EXPECT_EQ(report["results"]["ask_name"], "every_quiz");
    EXPECT_EQ(report["results"]["roster"], "名簿.csv");
    ASSERT_EQ(report["problems"].size(), 2u);
    EXPECT_EQ(report["problems"][0]["line"], 4);
    EXPECT_EQ(report["problems"][0]["message"],
              "「folder」の値が空です。記録を書くフォルダーを書いてください。この行は使いません。");
    EXPECT_EQ(report["problems"][1]["line"], 5);

    EXPECT_EQ(RunQuizCheck({file}, text, err), 1);
    // The leading line break and two spaces pin this to the start of an indented line; the roster
    // is listed here only because one is set, unlike in the text of a file without it.
    EXPECT_NE(text.str().find("\n  [results] folder = \\\\server\\share\\結果, ask_name = "
                              "every_quiz, roster = 名簿.csv\n"),
              std::string::npos);
    EXPECT_NE(
        text.str().find("\n  5 行目 エラー: 「ask_name」の値「maybe」は yes、no か every_quiz"),
        std::string::npos);
}

TEST(SettingsCheck, AnUnusedLineIsAnErrorAndARepeatedKeyAWarning) {
    TempFolder folder;
    // The name in capitals must still be taken for a settings file, and the bytes carry no mark,
    // so code page 932 has to be recognised from the content.
    const std::string file =
        folder
            .Write("Burimora.INI", Cp932("[practice]\r\nignore_case = はい\r\nretry_missed = no"
                                         "\r\nretry_missed = yes\r\n"))
            .string();
    std::ostringstream out, text, err;
    EXPECT_EQ(RunQuizCheck({"--json", file}, out, err), 1);
    const nlohmann::json report = JsonLines(out.str()).at(0);
    EXPECT_EQ(report["ok"], false);
    EXPECT_EQ(report["encoding"], "cp932");
    EXPECT_EQ(report["practice"]["retry_missed"], true);
    // An assertion that ends the test, since indexing a const JSON array past its end is
    // undefined.
    ASSERT_EQ(report["problems"].size(), 2u);
    EXPECT_EQ(report["problems"][0]["line"], 2);
    EXPECT_EQ(report["problems"][0]["severity"], "error");
    EXPECT_EQ(report["problems"][0]["message"],
              "「ignore_case」の値「はい」は yes か no にしてください。この行は使いません。");
    EXPECT_EQ(report["problems"][1]["severity"], "warning");

    EXPECT_EQ(RunQuizCheck({file}, text, err), 1);
    EXPECT_NE(text.str().find(": 設定ファイルに使えない行があります\n"), std::string::npos);
    EXPECT_NE(text.str().find("\n  2 行目 エラー: 「ignore_case」の値「はい」は"),
              std::string::npos);
    // A repeated key is reported at the later line, 4, and the message points back to the earlier
    // one, 3.
    EXPECT_NE(text.str().find("\n  4 行目 注意: 「retry_missed」は 3 行目にも"), std::string::npos);

    // Only a warning: the file is used as written.
    const std::string repeated =
        folder.Write("b.ini", "[practice]\nretry_missed = no\nretry_missed = yes\n").string();
    // The same repetition without the bad ignore_case line gives 0, so the status 1 above comes
    // from the error alone.
    EXPECT_EQ(RunQuizCheck({repeated}, text, err), 0);
}

TEST(SettingsCheck, AMissingFileOrAFolderCannotBeOpened) {
    TempFolder folder;
    // A folder bearing the settings name: the path exists, yet it cannot be read as a file.
    std::filesystem::create_directory(folder.Path() / "burimora.ini");
    const std::string inPlace = (folder.Path() / "burimora.ini").string();
    const std::string missing = (folder.Path() / "other.ini").string();
    std::ostringstream out, text, err;
    // The first path failing does not stop the run: both get a report, in the order given, and the
    // status is 2.
    EXPECT_EQ(RunQuizCheck({"--json", inPlace, missing}, out, err), 2);
    const auto reports = JsonLines(out.str());
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["ok"], false);
    // Null rather than a guess, as no bytes were read to tell an encoding from.
    EXPECT_EQ(reports[0]["encoding"], nullptr);
    EXPECT_EQ(reports[1]["problems"][0]["message"], "ファイルがありません。");
    EXPECT_EQ(RunQuizCheck({missing}, text, err), 2);
    EXPECT_EQ(text.str(), missing + ": 読み込めません\n  エラー: ファイルがありません。\n");
}

// A NUL in a value makes its line unusable, as in the program.
TEST(SettingsCheck, ANulInAValueIsAnError) {
    TempFolder folder;
    // The length is given because a string built from the bare literal would end at the NUL. The
    // 30 bytes are 11 for the section line and 19 for the folder line, NUL and CRLF included;
    // change it along with the text.
    const std::string file =
        folder.Write("burimora.ini", std::string("[results]\r\nfolder = res\0ults\r\n", 30))
            .string();
    std::ostringstream out, err;
    EXPECT_EQ(RunQuizCheck({"--json", file}, out, err), 1);
    const nlohmann::json report = JsonLines(out.str()).at(0);
    EXPECT_EQ(report["results"]["folder"], nullptr);
    // Nothing is recorded, which is told first.
    ASSERT_EQ(report["problems"].size(), 2u);
    EXPECT_EQ(report["problems"][0]["line"], 1);
    // rfind with position 0 can match only at the very start, so this tests the beginning of the
    // message and leaves the rest open.
    EXPECT_EQ(
        report["problems"][0]["message"].get<std::string>().rfind("結果は記録されません。", 0), 0u);
    EXPECT_EQ(report["problems"][1]["line"], 2);
    EXPECT_EQ(report["problems"][1]["message"],
              "「folder」の値に NUL 文字（コード 0 の文字）があります。この行は使いません。");
}

// Where a folder holds the name in two letter cases, the checker says which file the program
// reads, of each of them.
TEST(SettingsCheck, OfTwoFilesOfTheNameTheOneThatIsNotReadIsTold) {
    TempFolder folder;
    const std::string read = folder.Write("burimora.ini", "[practice]\r\n").string();
    const std::string other = folder.Write("BURIMORA.ini", "[practice]\r\n").string();
    // Where letter case is ignored, the second Write lands on the first file and the folder holds
    // one entry, so there is no pair to tell apart.
    if (std::distance(std::filesystem::directory_iterator(folder.Path()),
                      std::filesystem::directory_iterator()) < 2)
        GTEST_SKIP() << "the file system holds a name in one letter case only";
    std::ostringstream readOut, otherOut, err;
    EXPECT_EQ(RunQuizCheck({"--json", read}, readOut, err), 0);
    // Being the file that is not read is only a warning, so the status stays 0 for it too.
    EXPECT_EQ(RunQuizCheck({"--json", other}, otherOut, err), 0);
    const nlohmann::json readProblems = JsonLines(readOut.str()).at(0)["problems"];
    const nlohmann::json otherProblems = JsonLines(otherOut.str()).at(0)["problems"];
    ASSERT_EQ(readProblems.size(), 1u);
    ASSERT_EQ(otherProblems.size(), 1u);
    EXPECT_EQ(readProblems[0]["message"],
              "「BURIMORA.ini」は大文字と小文字が違うだけの同じ名前のファイルです。使うのは"
              "「burimora.ini」だけです。");
    EXPECT_EQ(otherProblems[0]["severity"], "warning");
    EXPECT_EQ(otherProblems[0]["message"],
              "ブリモラはこのフォルダーでは「burimora.ini」を使い、大文字と小文字が違うだけの"
              "このファイルは読みません。");
}

}  // namespace
