#include "quiz/quiz_file_opener.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <future>
#include <memory>

#include "quiz/quiz_file_reader.h"
#include "support/quiz_files.h"
#include "support/windows_names.h"

// Windows' own ways for a quiz file not to be a file; quiz_file_opener_posix_test.cpp has
// POSIX's.
namespace {

const char* const kNotAFile = "普通のファイルではないので読み込めません。";

struct SwapCase {
    const char* name;
    // Puts something else where the quiz file was.
    void (*swap)(const std::filesystem::path& file);
    const char* message;
};

void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }

class SwappedBeforeOpeningTest : public testing::TestWithParam<SwapCase> {};

TEST_P(SwappedBeforeOpeningTest, IsRefused) {
    TempFolder folder;
    const auto file = folder.Write("quiz.tst", QuizLines({"T", "[end]"}));
    QuizFileOpener opener;
    opener.betweenLookingAndOpening = [](const std::filesystem::path& path) {
        std::filesystem::remove(path);
        GetParam().swap(path);
    };
    auto questions = std::make_unique<QuestionTable>();
    const QuizReadResult result = ReadQuizFile(file, *questions, {}, {}, opener);
    EXPECT_EQ(result.outcome, ReadOutcome::Unopened);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwappedBeforeOpeningTest,
    testing::Values(
        SwapCase{"Folder",
                 [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
                 "これはフォルダーです。問題ファイルではありません。"},
        SwapCase{"Nothing", [](const std::filesystem::path&) {},
                 "ファイルが見つかりません。消されたか、名前が変えられた可能性があります。"}),
    [](const testing::TestParamInfo<SwapCase>& info) { return info.param.name; });

// Windows keeps pipes out of folders, but a path may still name one. It is refused at once, as a
// FIFO is on Linux, not read (which would wait for a writer for ever).
TEST(QuizFileOpener, ANamedPipeIsRefusedAtOnce) {
    const std::wstring name =
        L"\\\\.\\pipe\\burimora-test-" + std::to_wstring(GetCurrentProcessId()) + L".tst";
    const HANDLE pipe = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_OUTBOUND,
                                         PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    auto reading = std::async(std::launch::async, [&] {
        auto questions = std::make_unique<QuestionTable>();
        return ReadQuizFile(std::filesystem::path(name), *questions);
    });
    if (reading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Writing and closing lets a blocked reading end, so that the test can end.
        ConnectNamedPipe(pipe, nullptr);
        CloseHandle(pipe);
        FAIL() << "the opening blocked";
    }
    const QuizReadResult result = reading.get();
    CloseHandle(pipe);
    EXPECT_EQ(result.outcome, ReadOutcome::Unopened);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].message, kNotAFile);
}

// Windows takes names such as nul.tst or COM1.tst for its devices, whatever folder they are in.
TEST(QuizFileOpener, DeviceNamesAreRefused) {
    TempFolder folder;
    for (const char* name : {"nul.tst", "NUL.qz", "COM1.tst"}) {
        auto questions = std::make_unique<QuestionTable>();
        const QuizReadResult result = ReadQuizFile(folder.Path() / name, *questions);
        EXPECT_EQ(result.outcome, ReadOutcome::Unopened) << name;
        ASSERT_EQ(result.problems.size(), 1u) << name;
        EXPECT_EQ(result.problems[0].message, kNotAFile) << name;
    }
}

// Every name Windows allows opens, also one that is no valid UTF-16 (a surrogate without its
// partner), since names go to the system as the very units they were.
TEST(QuizFileOpener, NamesThatAreNotValidUtf16Open) {
    TempFolder folder;
    const std::filesystem::path file =
        WriteFileNamedByUnits(folder.Path(), LoneSurrogateName(u"q", u".tst"),
                              QuizLines({"Surrogate", "1,3", "Q", "A", "[end]"}));
    if (file.empty()) GTEST_SKIP() << "this system cannot hold a name that is not valid UTF-16";

    const std::string kept = Utf8FromPath(file);
    EXPECT_NE(kept.find("q\xED\xA0\xBD.tst"), std::string::npos);
    auto questions = std::make_unique<QuestionTable>();
    const QuizReadResult result = ReadQuizFile(PathFromUtf8(kept), *questions);
    EXPECT_EQ(result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(result.title, "Surrogate");
}

}  // namespace
