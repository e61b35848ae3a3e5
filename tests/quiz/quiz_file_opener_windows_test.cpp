#include "quiz/quiz_file_opener.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <future>
#include <memory>

#include "quiz/quiz_file_reader.h"
#include "quiz/wtf8.h"
#include "support/quiz_files.h"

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

// Every name Windows allows opens, also one that is no valid UTF-16 (a surrogate without its
// partner), since names go to the system as the very units they were.
TEST(QuizFileOpener, NamesThatAreNotValidUtf16Open) {
    TempFolder folder;
    const std::u16string units = {u'q', 0xD83D, u'.', u't', u's', u't'};
    const std::filesystem::path file = folder.Path() / std::wstring(units.begin(), units.end());
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE) << GetLastError();
    const std::string bytes = QuizLines({"Surrogate", "1,3", "Q", "A", "[end]"});
    DWORD written = 0;
    WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(handle);

    const std::string kept = Utf8FromPath(file);
    EXPECT_NE(kept.find("q\xED\xA0\xBD.tst"), std::string::npos);
    auto questions = std::make_unique<QuestionTable>();
    const QuizReadResult result = ReadQuizFile(PathFromUtf8(kept), *questions);
    EXPECT_EQ(result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(result.title, "Surrogate");
}

}  // namespace
