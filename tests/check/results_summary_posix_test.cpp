#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "check/quiz_check.h"
#include "check/results_summary.h"
#include "quiz/native_path.h"
#include "results/result_csv.h"
#include "support/temp_folder.h"

// What a student can put into a results folder on Linux and not on Windows: pipes, links to the
// system's own files, names with control characters, files that only their owner may read.
namespace {

const std::string kNotAFile =
    "普通のファイルではない（デバイスやパイプなど）ので、読みませんでした";

std::string Header() { return std::string(kUtf8ByteOrderMark) + ResultCsvHeader(); }

// A pipe named .csv is named and skipped, also when it takes a record file's place just before
// the file is opened: opening it must not wait for a writer that never comes.
TEST(ResultsSummaryPosixTest, PipesAreNamedAndNeverWaitedFor) {
    TempFolder temp;
    ASSERT_EQ(::mkfifo((temp.Path() / "a.csv").c_str(), 0600), 0);
    temp.Write("b.csv", Header());
    ResultsReading reading;
    reading.betweenLookingAndOpening = [](const std::filesystem::path& path) {
        if (path.filename() != "b.csv") return;
        std::filesystem::remove(path);
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    };
    std::error_code error;
    const ResultsSummary summary = ReadResultsFolder(Utf8FromPath(temp.Path()), error, reading);
    ASSERT_FALSE(error);
    ASSERT_EQ(summary.skipped.size(), 2u);
    for (const SkippedLine& skipped : summary.skipped) EXPECT_EQ(skipped.reason, kNotAFile);
    EXPECT_EQ(summary.skipped[0].file, "a.csv");
    EXPECT_EQ(summary.skipped[1].file, "b.csv");
}

// A system file says it is empty and then gives text: the read itself keeps to the bound.
TEST(ResultsSummaryPosixTest, TheReadKeepsToTheBoundWhereTheSizeSaysNothing) {
    const std::filesystem::path status = "/proc/self/status";
    if (!std::filesystem::exists(status) || std::filesystem::file_size(status) != 0)
        GTEST_SKIP() << "needs /proc/self/status, whose size the system gives as 0";
    TempFolder temp;
    std::filesystem::create_symlink(status, temp.Path() / "a.csv");
    ResultsReading reading;
    reading.fileBytes = 64;
    std::error_code error;
    const ResultsSummary bounded = ReadResultsFolder(Utf8FromPath(temp.Path()), error, reading);
    ASSERT_EQ(bounded.skipped.size(), 1u);
    EXPECT_EQ(bounded.skipped[0].reason,
              "64 バイト より大きいので、読みませんでした（記録のファイルにしては大きすぎます）");
    // Within the program's bound the same file is read, and found to be no record file.
    const ResultsSummary read = ReadResultsFolder(Utf8FromPath(temp.Path()), error);
    EXPECT_TRUE(read.skipped.empty());
    EXPECT_EQ(read.foreignFiles, std::vector<std::string>{"a.csv"});
}

// Students name their record files: a name that would steer the terminal is shown escaped.
TEST(ResultsSummaryPosixTest, FileNamesWithControlsAreShownEscaped) {
    TempFolder temp;
    temp.Write("\x1B]2;x\x07@PC.csv", Header() + "x\r\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunQuizCheck({"--results", Utf8FromPath(temp.Path())}, out, err), 1);
    EXPECT_NE(
        out.str().find("    \\u001B]2;x\\u0007@PC.csv 2 行目: 列の数が 12 か 16 ではありません"),
        std::string::npos)
        << out.str();
    EXPECT_EQ(out.str().find('\x1B'), std::string::npos);
}

TEST(ResultsSummaryPosixTest, AFileThatMayNotBeReadIsNamed) {
    TempFolder temp;
    const std::filesystem::path file = temp.Write("a.csv", Header());
    std::filesystem::permissions(file, std::filesystem::perms::none);
    if (std::ifstream(file).is_open())
        GTEST_SKIP() << "the test runs as root, who may read any file";
    std::error_code error;
    const ResultsSummary summary = ReadResultsFolder(Utf8FromPath(temp.Path()), error);
    ASSERT_EQ(summary.skipped.size(), 1u);
    EXPECT_EQ(summary.skipped[0].reason.rfind("ファイルを読む権限がありません", 0), 0u);
}

// A record naming a login, in a file another account owns, is flagged with the owner; a record
// naming no login (a name as typed) is not, whoever owns its file.
TEST(ResultsSummaryPosixTest, AFileOwnedByAnotherLoginThanItsRecordIsFlagged) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to nobody needs root, as CI runs";
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) GTEST_SKIP() << "the system has no account nobody";
    TempFolder temp;
    const std::string record = "2026-04-08T10:00:00+09:00,{name},PC,q.txt,題,1,1,100,5,1,,\r\n";
    const auto recordOf = [&record](const std::string& name) {
        std::string line = record;
        return line.replace(line.find("{name}"), 6, name);
    };
    temp.Write("root@PC.csv", Header() + recordOf("root"));
    const std::filesystem::path given = temp.Write("other@PC.csv", Header() + recordOf("root"));
    const std::filesystem::path typed = temp.Write("花子@PC.csv", Header() + recordOf("花子"));
    for (const auto& path : {given, typed})
        ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    std::error_code error;
    const ResultsSummary summary = ReadResultsFolder(Utf8FromPath(temp.Path()), error);
    ASSERT_EQ(summary.quizzes.size(), 1u);
    std::map<std::string, std::string> owners;  // by file
    for (const auto& [key, tries] : summary.quizzes[0].students)
        for (const TrySource& source : tries.sources)
            owners[FileOf(summary, source)] = OtherOwnerOf(summary, source);
    EXPECT_EQ(owners, (std::map<std::string, std::string>{
                          {"root@PC.csv", ""}, {"other@PC.csv", "nobody"}, {"花子@PC.csv", ""}}));
}

}  // namespace
