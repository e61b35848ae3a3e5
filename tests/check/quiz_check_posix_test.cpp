#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "check/quiz_check.h"
#include "quiz/unicode_decoder.h"
#include "support/quiz_files.h"
#include "support/temp_folder.h"
#include "tests/check/json_lines.h"
#include "tests/check/shell_run.h"

// Names of any bytes, and the real checker under the shell's limits and on Linux devices;
// quiz_check_windows_test.cpp has what is Windows' own.
namespace {

// Undoes the checker's %XX writing of a name's bytes.
std::string PercentDecoded(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

TEST(QuizCheck, NamesThatAreNotUtf8) {
    // A folder named in code page 932 with a stray byte, holding files named in code page 932,
    // with the bytes of a UTF-16 mark, and in UTF-8.
    TempFolder top;
    const std::filesystem::path folder = top.Path() / (Cp932("問題") + "\xFF");
    std::filesystem::create_directory(folder);
    const std::string quiz = QuizLines({"題", "1,5", "Q", "A", "[end]"});
    std::vector<std::string> files;
    for (const std::string& name :
         {Cp932("日本史.tst"), std::string("\xFF\xFE.qz"), std::string("日本.tst")}) {
        files.push_back((folder / name).string());
        std::ofstream(folder / name, std::ios::binary) << quiz;
    }

    std::vector<std::string> args = files;
    args.insert(args.begin(), "--json");
    std::ostringstream out, err;
    EXPECT_EQ(RunQuizCheck(args, out, err), 0);
    const auto reports = JsonLines(out.str());  // throws on anything but valid JSON
    ASSERT_EQ(reports.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        // Read through the name's bytes, so every file loads.
        EXPECT_EQ(reports[i]["ok"], true);
        const std::string shown = reports[i]["file"];
        EXPECT_EQ(shown, ValidUtf8(files[i]));
        EXPECT_NE(shown.find("\uFFFD"), std::string::npos);  // the folder's name at least
        ASSERT_TRUE(reports[i].contains("fileBytes"));
        EXPECT_EQ(PercentDecoded(reports[i]["fileBytes"]), files[i]);
    }

    std::ostringstream text;
    EXPECT_EQ(RunQuizCheck(files, text, err), 0);
    EXPECT_EQ(text.str(), ValidUtf8(text.str()));
    for (const std::string& file : files) {
        EXPECT_NE(text.str().find(ValidUtf8(file) + ": 読み込めます"), std::string::npos);
    }
}

TEST(QuizCheck, RunningOutOfMemoryIsAnErrorNotAnAbort) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#endif
    // 276 answer lines of 60,000 control characters: within the limits, but each character is
    // six in JSON ("\u0001"), so the report needs about 100 MB more than the limit leaves.
    std::string quiz = "Big\r\n";
    const std::string line(60000, '\x01');
    for (int i = 0; i < 46; ++i) {
        quiz += "5,1\r\n";
        for (int k = 0; k < 6; ++k) quiz += line + "\r\n";
    }
    TempFolder folder;
    const auto big = folder.Write("big.tst", quiz + "[end]\r\n");
    const std::string good = std::string(BURIMORA_EXAMPLES) + "/world_capitals.tst";
    const auto out = folder.Path() / "out";
    const auto err = folder.Path() / "err";

    const int status =
        RunProgram("ulimit -v 150000; exec '" BURIMORA_CHECK_PROGRAM "' --json '" + big.string() +
                   "' '" + good + "' >'" + out.string() + "' 2>'" + err.string() + "'");
    EXPECT_EQ(status, 2);
    EXPECT_NE(TempFolder::ReadFile(err).find("big.tst: メモリが足りない"), std::string::npos)
        << TempFolder::ReadFile(err);
    // The report of the file after it is still there, and whole.
    const auto reports = JsonLines(TempFolder::ReadFile(out));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["title"], "World capitals");
}

TEST(QuizCheck, TheProgramWritingToAFullDeviceFails) {
    const std::string file = std::string(BURIMORA_EXAMPLES) + "/world_capitals.tst";
    TempFolder folder;
    const auto err = folder.Path() / "err";
    for (const char* option : {"", "--json"}) {
        SCOPED_TRACE(option);
        EXPECT_EQ(RunProgram("exec '" BURIMORA_CHECK_PROGRAM "' " + std::string(option) + " '" +
                             file + "' >/dev/full 2>'" + err.string() + "'"),
                  2);
        EXPECT_NE(TempFolder::ReadFile(err).find("書き出せません"), std::string::npos)
            << TempFolder::ReadFile(err);
    }
}

// A file that fails on the disk (here the checker's own memory, which fails to read from its
// start) is reported with exit status 2, and the files around it keep their reports.
TEST(QuizCheck, AReadErrorIsReportedAndTheOtherFilesKeepTheirReports) {
    TempFolder folder;
    const auto broken = folder.Path() / "broken.tst";
    std::filesystem::create_symlink("/proc/self/mem", broken);
    const std::string good = std::string(BURIMORA_EXAMPLES) + "/world_capitals.tst";
    for (const char* option : {"--json", ""}) {
        SCOPED_TRACE(option);
        const auto out = folder.Path() / "out";
        const int status = RunProgram("exec '" BURIMORA_CHECK_PROGRAM "' " + std::string(option) +
                                      " '" + good + "' '" + broken.string() + "' '" + good +
                                      "' >'" + out.string() + "' 2>/dev/null");
        EXPECT_EQ(status, 2);
        const std::string written = TempFolder::ReadFile(out);
        if (*option != '\0') {
            const auto reports = JsonLines(written);
            ASSERT_EQ(reports.size(), 3u);
            EXPECT_EQ(reports[0]["ok"], true);
            EXPECT_EQ(reports[1]["ok"], false);
            ASSERT_FALSE(reports[1]["problems"].empty());
            EXPECT_NE(reports[1]["problems"].back()["message"].get<std::string>().find(
                          "Input/output error"),
                      std::string::npos);
            EXPECT_EQ(reports[2]["ok"], true);
        } else {
            EXPECT_NE(written.find("broken.tst: 読み込めません"), std::string::npos) << written;
            EXPECT_NE(written.find("Input/output error"), std::string::npos) << written;
            // Both reports of the good file, before and after it.
            const auto first = written.find("world_capitals.tst: 読み込めます");
            ASSERT_NE(first, std::string::npos) << written;
            EXPECT_NE(written.find("world_capitals.tst: 読み込めます", first + 1),
                      std::string::npos)
                << written;
        }
    }
}

// Escape sequences in a quiz file must not reach the terminal from the text report. (Windows
// allows no control characters in names.)
TEST(QuizCheck, TextReportShowsControlCharactersEscaped) {
    TempFolder folder;
    const auto file = folder.Write("ctl\x1B[2J.tst",
                                   "\xEF\xBB\xBFTitle\x1B]0;owned\x07\x1B[31m\xC2\x9B\x7F\r\n"
                                   "1,\x1B[5m\r\nQ\r\nA\r\n[end]\r\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunQuizCheck({file.string()}, out, err), 1);
    const std::string text = out.str();
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte >= 0x20 || c == '\n')
            << "control character " << int{byte} << " in " << text;
        EXPECT_NE(byte, 0x7F) << text;
    }
    EXPECT_EQ(text.find("\xC2\x9B"), std::string::npos) << text;
    EXPECT_NE(text.find("ctl\\u001B[2J.tst"), std::string::npos) << text;
    EXPECT_NE(text.find("題名: Title\\u001B]0;owned\\u0007\\u001B[31m\\u009B\\u007F\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("配点「\\u001B[5m」"), std::string::npos) << text;
}

}  // namespace
