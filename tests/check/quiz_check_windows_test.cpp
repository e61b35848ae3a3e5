#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "quiz/native_path.h"
#include "support/quiz_files.h"
#include "support/temp_folder.h"
#include "support/windows_names.h"
#include "tests/check/json_lines.h"
#include "tests/check/page_folder.h"

// The real burimora-check.exe: its arguments in UTF-16 and its writing to files and pipes;
// quiz_check_posix_test.cpp has what is Linux's own.
namespace {

std::wstring Quoted(const std::wstring& argument) { return L"\"" + argument + L"\""; }

struct CheckerRun {
    DWORD status = 0;
    std::string out;
    std::string err;
};

// Runs the checker (or a copy of it) with the arguments (no quote in them), its output going to
// files.
CheckerRun RunChecker(const std::vector<std::wstring>& args, const std::filesystem::path& folder,
                      const std::filesystem::path& program = BURIMORA_CHECK_PROGRAM) {
    std::wstring command = Quoted(program.wstring());
    for (const std::wstring& arg : args) command += L" " + Quoted(arg);

    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const auto outPath = folder / "out";
    const auto errPath = folder / "err";
    const HANDLE out = CreateFileW(outPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    const HANDLE err = CreateFileW(errPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    CheckerRun run;
    run.status = 1000;  // no exit status: the program did not start
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &run.status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(out);
    CloseHandle(err);
    run.out = TempFolder::ReadFile(outPath);
    run.err = TempFolder::ReadFile(errPath);
    return run;
}

const std::string kQuiz = QuizLines({"地理", "1,5", "首都は？", "東京", "[終]"});

// Names reach the reader as Windows has them, and the report goes out as UTF-8 with the line ends
// of Linux.
TEST(QuizCheckProgram, TakesJapaneseNamesAndWritesUtf8) {
    TempFolder folder;
    const std::filesystem::path japanese = folder.Path() / L"日本の地理.tst";
    TempFolder::WriteFile(japanese, kQuiz);

    const CheckerRun run = RunChecker({L"--json", japanese.wstring()}, folder.Path());
    EXPECT_EQ(run.status, 0u) << run.err;
    const auto reports = JsonLines(run.out);
    ASSERT_EQ(reports.size(), 1u) << run.out;
    EXPECT_EQ(reports[0]["file"], Utf8FromPath(japanese));
    EXPECT_FALSE(reports[0].contains("fileBytes"));
    EXPECT_EQ(reports[0]["title"], "地理");
    EXPECT_EQ(reports[0]["questions"][0]["answers"][0], "東京");
    EXPECT_EQ(run.out.find('\r'), std::string::npos);

    const CheckerRun text = RunChecker({japanese.wstring()}, folder.Path());
    EXPECT_EQ(text.status, 0u);
    EXPECT_NE(text.out.find("日本の地理.tst: 読み込めます\n  題名: 地理\n"), std::string::npos)
        << text.out;
}

// A name UTF-8 cannot hold is shown with U+FFFD, and its exact units come along as WTF-8.
TEST(QuizCheckProgram, NamesThatAreNotValidUtf16) {
    TempFolder folder;
    const std::filesystem::path file =
        WriteFileNamedByUnits(folder.Path(), LoneSurrogateName(u"q", u".tst"), kQuiz);
    if (file.empty()) GTEST_SKIP() << "this system cannot hold a name that is not valid UTF-16";

    const CheckerRun run = RunChecker({L"--json", file.wstring()}, folder.Path());
    EXPECT_EQ(run.status, 0u) << run.err;
    const auto reports = JsonLines(run.out);
    ASSERT_EQ(reports.size(), 1u) << run.out;
    EXPECT_EQ(reports[0]["title"], "地理");
    EXPECT_NE(reports[0]["file"].get<std::string>().find("q\uFFFD\uFFFD\uFFFD.tst"),
              std::string::npos);
    ASSERT_TRUE(reports[0].contains("fileBytes"));
    EXPECT_NE(reports[0]["fileBytes"].get<std::string>().find("q%ED%A0%BD.tst"), std::string::npos);
}

// The "file" of each JSON report, in order.
std::vector<std::string> ReportedFiles(const std::string& out) {
    std::vector<std::string> files;
    for (const nlohmann::json& report : JsonLines(out)) files.push_back(report["file"]);
    return files;
}

struct WildcardCase {
    const char* name;
    const wchar_t* pattern;
    std::vector<const wchar_t*> matches;  // in the order they are checked
};

void PrintTo(const WildcardCase& c, std::ostream* os) { *os << c.name; }

class CheckerWildcardsTest : public testing::TestWithParam<WildcardCase> {};

// As Windows console programs do, the checker expands wildcards in the last part of a path: the
// files whose long names match, sorted by name without regard to case; folders are no quiz files.
TEST_P(CheckerWildcardsTest, ExpandToTheMatchingFilesSortedByName) {
    const WildcardCase& c = GetParam();
    TempFolder folder;
    const std::filesystem::path quizzes = folder.Path() / L"問題";
    std::filesystem::create_directory(quizzes);
    for (const wchar_t* name : {L"b.tst", L"A.tst", L"ab.tst", L"c.qz", L"a.tstx", L"漢字.tst"}) {
        TempFolder::WriteFile(quizzes / name, kQuiz);
    }
    std::filesystem::create_directory(quizzes / L"folder.tst");

    const CheckerRun run = RunChecker({L"--json", (quizzes / c.pattern).wstring()}, folder.Path());
    EXPECT_EQ(run.status, 0u) << run.err;
    std::vector<std::string> expected;
    for (const wchar_t* match : c.matches) expected.push_back(Utf8FromPath(quizzes / match));
    EXPECT_EQ(ReportedFiles(run.out), expected) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckerWildcardsTest,
    testing::Values(
        WildcardCase{"Star", L"*.tst", {L"A.tst", L"ab.tst", L"b.tst", L"漢字.tst"}},
        WildcardCase{"OtherCase", L"*.TST", {L"A.tst", L"ab.tst", L"b.tst", L"漢字.tst"}},
        WildcardCase{"QuestionMark", L"?.tst", {L"A.tst", L"b.tst"}},
        WildcardCase{"QuestionMarkForAKanji", L"??.tst", {L"ab.tst", L"漢字.tst"}},
        WildcardCase{"StarInTheMiddle", L"a*t", {L"A.tst", L"ab.tst"}},
        WildcardCase{
            "Everything", L"*", {L"A.tst", L"a.tstx", L"ab.tst", L"b.tst", L"c.qz", L"漢字.tst"}},
        WildcardCase{"NoWildcard", L"b.tst", {L"b.tst"}}),
    [](const testing::TestParamInfo<WildcardCase>& info) { return info.param.name; });

// What names no file gets a report of its own, as a file that cannot be opened, and the files
// after it still get theirs.
TEST(QuizCheckProgram, SaysWhatNamesNoFile) {
    TempFolder folder;
    const std::filesystem::path quizzes = folder.Path() / L"quizzes";
    std::filesystem::create_directory(quizzes);
    TempFolder::WriteFile(quizzes / L"good.tst", kQuiz);
    struct Case {
        std::filesystem::path argument;
        const char* message;
    };
    const Case cases[] = {
        {quizzes / L"*.xyz", "一致するファイルがありません。"},
        {folder.Path() / L"quiz*" / L"good.tst",
         "ワイルドカード（* と ?）は、パスの最後の名前にだけ使えます。"},
        {quizzes / L"missing.tst", "ファイルがありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const CheckerRun run =
            RunChecker({c.argument.wstring(), (quizzes / L"good.tst").wstring()}, folder.Path());
        EXPECT_EQ(run.status, 2u);
        EXPECT_EQ(run.out,
                  Utf8FromPath(c.argument) + ": 読み込めません\n  エラー: " + c.message + "\n" +
                      Utf8FromPath(quizzes / L"good.tst") +
                      ": 読み込めます\n  題名: 地理\n  文字コード: Shift_JIS（コードページ "
                      "932）\n  問題数: 1 問（配点の合計 5 点）\n  終わりの印: [終]\n");
    }
}

// A folder deeper than MAX_PATH is searched as any other. It is made and removed through the
// extended-length form, so that only the checker's own handling of the path is under test. Wine
// lists such a folder without that form too, so here this holds the form's making from a pattern
// (the "*" kept through it); Windows without long paths enabled needs the form itself.
TEST(QuizCheckProgram, ExpandsWildcardsInAFolderDeeperThanMaxPath) {
    TempFolder folder;
    const std::wstring extended = LR"(\\?\)";
    std::vector<std::wstring> folders;
    std::wstring deep = folder.Path().wstring();
    while (deep.size() < 300) {
        deep += L"\\" + std::wstring(40, L'd');
        folders.push_back(deep);
        ASSERT_TRUE(CreateDirectoryW((extended + deep).c_str(), nullptr));
    }
    const std::wstring file = deep + L"\\深い.tst";
    const HANDLE handle = CreateFileW((extended + file).c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(handle, kQuiz.data(), static_cast<DWORD>(kQuiz.size()), &written, nullptr);
    CloseHandle(handle);

    const CheckerRun run = RunChecker({L"--json", deep + L"\\*.tst"}, folder.Path());
    EXPECT_EQ(run.status, 0u) << run.out;
    EXPECT_EQ(ReportedFiles(run.out), std::vector<std::string>{Utf8FromPath(file)}) << run.out;

    DeleteFileW((extended + file).c_str());
    for (auto made = folders.rbegin(); made != folders.rend(); ++made)
        RemoveDirectoryW((extended + *made).c_str());
}

TEST(QuizCheckProgram, SlashQuestionMarkIsHelp) {
    TempFolder folder;
    const CheckerRun run = RunChecker({L"/?"}, folder.Path());
    EXPECT_EQ(run.status, 0u);
    EXPECT_EQ(run.out.rfind("使い方: burimora-check [--json] [--] ファイル...\n", 0), 0u)
        << run.out;
    EXPECT_NE(run.out.find("\n/? は --help と同じです。\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ワイルドカード"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
}

TEST(QuizCheckProgram, ExitStatusesAreLinuxs) {
    TempFolder folder;
    const auto broken = folder.Write("broken.tst", QuizLines({"T", "9,1", "Q", "[end]"}));
    EXPECT_EQ(RunChecker({broken.wstring()}, folder.Path()).status, 1u);
    EXPECT_EQ(RunChecker({(folder.Path() / "missing.tst").wstring()}, folder.Path()).status, 2u);
    const CheckerRun usage = RunChecker({}, folder.Path());
    EXPECT_EQ(usage.status, 2u);
    EXPECT_NE(usage.err.find("使い方"), std::string::npos);
}

// The packages put the browser page beside burimora-check.exe, where --web finds it without
// --template; without it the checker says where to give one.
TEST(QuizCheckProgram, TheWebPageIsFoundBesideTheChecker) {
    TempFolder folder;
    const std::filesystem::path programs = folder.Path() / L"ブリモラ";
    std::filesystem::create_directory(programs);
    const std::filesystem::path checker = programs / L"burimora-check.exe";
    std::filesystem::copy_file(std::filesystem::path(BURIMORA_CHECK_PROGRAM), checker);
    const std::filesystem::path quizzes = folder.Path() / L"3年2組";
    std::filesystem::create_directory(quizzes);
    TempFolder::WriteFile(quizzes / L"日本の地理.tst", kQuiz);
    const std::filesystem::path output = folder.Path() / L"問題.html";
    const std::vector<std::wstring> args = {L"--web", quizzes.wstring(), L"-o", output.wstring()};

    const CheckerRun missing = RunChecker(args, folder.Path(), checker);
    EXPECT_EQ(missing.status, 2u) << missing.out;
    EXPECT_NE(missing.err.find("--template"), std::string::npos) << missing.err;

    TempFolder::WriteFile(
        programs / L"burimora.html",
        "<script type=\"application/json\" id=\"burimora-folder\">{\"files\":[]}</script>");
    const CheckerRun run = RunChecker(args, folder.Path(), checker);
    EXPECT_EQ(run.status, 0u) << run.out << run.err;
    const PageFolder read = ReadPageFolder(output);
    EXPECT_EQ(read.folder, "3年2組");
    EXPECT_EQ(read.files, (std::map<std::string, std::string>{{"日本の地理.tst", kQuiz}}));
}

}  // namespace
