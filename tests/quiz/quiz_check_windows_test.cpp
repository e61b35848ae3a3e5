/*
 * Starts the checker as a child process and compares its exit status, standard output and standard
 * error with what is expected. RunChecker builds a quoted UTF-16 command line, sends both streams
 * to files in a temporary folder, waits for the exit and reads the files back as raw bytes; the
 * tests then parse the JSON lines or search the text. Runs in one folder replace each other's
 * "out" and "err", so a test works from the returned CheckerRun, not from the files.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "quiz/native_path.h"
#include "support/quiz_files.h"
#include "support/windows_names.h"
#include "tests/quiz/json_lines.h"

// The real burimora-check.exe: its arguments in UTF-16 and its writing to files and pipes;
// quiz_check_posix_test.cpp has what is Linux's own.
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    // Binary mode keeps carriage returns; text mode would turn CR LF into LF on Windows and hide
    // what the line-end check looks for. A file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Keeps a path with blanks together as one argument. Nothing is escaped, so the argument must not
// end in a backslash either: it would escape the closing quote.
std::wstring Quoted(const std::wstring& argument) { return L"\"" + argument + L"\""; }

struct CheckerRun {
    DWORD status = 0;
    std::string out;
    std::string err;
};

// Runs the checker with the arguments (no quote in them), its output going to files.
CheckerRun RunChecker(const std::vector<std::wstring>& args, const std::filesystem::path& folder) {
    const std::filesystem::path program = std::filesystem::path(BURIMORA_CHECK_PROGRAM);
    std::wstring command = Quoted(program.wstring());
    for (const std::wstring& arg : args) command += L" " + Quoted(arg);

    // The TRUE makes the two file handles inheritable; the child gets them only because
    // CreateProcessW is also told to inherit handles.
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
    // Stays in place when CreateProcessW fails, and differs from the 0, 1 and 2 that the tests
    // expect.
    run.status = 1000;  // no exit status: the program did not start
    // CreateProcessW may write into the command line, so it gets the string's own mutable buffer.
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process)) {
        // Without the wait, the status could be that of a process still running and the output
        // files could be incomplete.
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &run.status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(out);
    CloseHandle(err);
    run.out = ReadAll(outPath);
    run.err = ReadAll(errPath);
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
    // The extra field is only for names that UTF-8 cannot hold.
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
    // The lone surrogate D83D takes three bytes in WTF-8, ED A0 BD, and the name shows one U+FFFD
    // for each of them.
    EXPECT_NE(reports[0]["file"].get<std::string>().find("q\uFFFD\uFFFD\uFFFD.tst"),
              std::string::npos);
    ASSERT_TRUE(reports[0].contains("fileBytes"));
    EXPECT_NE(reports[0]["fileBytes"].get<std::string>().find("q%ED%A0%BD.tst"), std::string::npos);
}

// Status 1 is for a file that is found but holds a broken quiz, 2 for a missing file and for a
// call without arguments.
TEST(QuizCheckProgram, ExitStatusesAreLinuxs) {
    TempFolder folder;
    const auto broken = folder.Write("broken.tst", QuizLines({"T", "9,1", "Q", "[end]"}));
    EXPECT_EQ(RunChecker({broken.wstring()}, folder.Path()).status, 1u);
    EXPECT_EQ(RunChecker({(folder.Path() / "missing.tst").wstring()}, folder.Path()).status, 2u);
    const CheckerRun usage = RunChecker({}, folder.Path());
    EXPECT_EQ(usage.status, 2u);
    EXPECT_NE(usage.err.find("使い方"), std::string::npos);
}

}  // namespace
