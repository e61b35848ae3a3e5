// Paths longer than MAX_PATH, and paths written in Windows' extended-length form ("\\?\C:\...",
// "\\?\UNC\server\share\..."), as arguments: the folder is listed and its quizzes open.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/extended_path.h"
#include "play/quiz_location.h"
#include "quiz/native_path.h"
#include "quiz/quiz_file_reader.h"
#include "quiz/quiz_folder.h"
#include "support/quiz_files.h"
#include "support/temp_folder.h"

namespace {

const std::wstring kExtended = LR"(\\?\)";

// Nested folders under a temporary folder, deeper than MAX_PATH, with one quiz file at the
// bottom. Made and removed through the extended-length form, which takes any length, so that
// only the program's own handling of the path is under test.
class DeepFolder {
public:
    explicit DeepFolder(std::size_t atLeast) {
        std::wstring path = top_.Path().wstring();
        for (int depth = 0; path.size() < atLeast; ++depth) {
            path += L"\\" + std::wstring(40, static_cast<wchar_t>(L'a' + depth % 26));
            folders_.push_back(path);
            CreateDirectoryW((kExtended + path).c_str(), nullptr);
        }
        file_ = path + L"\\深い.tst";
        const std::string quiz = QuizLines({"深い", "1,1", "Q", "A", "[end]"});
        const HANDLE handle = CreateFileW((kExtended + file_).c_str(), GENERIC_WRITE, 0, nullptr,
                                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(handle, quiz.data(), static_cast<DWORD>(quiz.size()), &written, nullptr);
        CloseHandle(handle);
    }
    ~DeepFolder() {
        DeleteFileW((kExtended + file_).c_str());
        for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder)
            RemoveDirectoryW((kExtended + *folder).c_str());
    }

    // The innermost folder, as a user would write it.
    std::wstring Path() const { return folders_.back(); }

private:
    TempFolder top_;
    std::vector<std::wstring> folders_;
    std::wstring file_;
};

std::string Utf8(const std::wstring& path) { return Utf8FromPath(std::filesystem::path(path)); }

// A path written as the user may write it, and the folder the program lists for it.
struct PathCase {
    const char* name;
    std::wstring given;
    std::wstring listed;
};

std::vector<PathCase> Cases(const DeepFolder& deep) {
    const std::wstring path = deep.Path();
    return {
        {"long", path, path},
        {"long file", path + L"\\深い.tst", path},
        {"extended", kExtended + path, kExtended + path},
        {"extended file", kExtended + path + L"\\深い.tst", kExtended + path},
    };
}

TEST(LongPathWindows, ALongOrExtendedPathIsListedAndItsQuizOpens) {
    const DeepFolder deep(400);
    ASSERT_GE(deep.Path().size(), 400u);
    for (const PathCase& c : Cases(deep)) {
        SCOPED_TRACE(c.name);
        const QuizLocation location = LocateQuizzes("C:\\program", Utf8(c.given));
        EXPECT_EQ(location.problem, "");
        EXPECT_EQ(location.folder, Utf8(c.listed));
        const std::string folder = AddBackslash(location.folder);
        ASSERT_EQ(ListQuizFiles(folder), std::vector<std::string>{"深い.tst"});
        auto questions = std::make_unique<QuestionTable>();
        const QuizReadResult read = ReadQuizFile(PathFromUtf8(folder + "深い.tst"), *questions);
        EXPECT_EQ(read.outcome, ReadOutcome::Loaded)
            << (read.problems.empty() ? "" : read.problems.back().message);
    }
}

TEST(LongPathWindows, AMissingLongPathIsNamedAsMissing) {
    const DeepFolder deep(400);
    for (const std::wstring& missing :
         {deep.Path() + L"\\nothing", kExtended + deep.Path() + L"\\nothing.tst"}) {
        const QuizLocation location = LocateQuizzes("C:\\program", Utf8(missing));
        EXPECT_EQ(location.folder, "C:\\program");
        EXPECT_EQ(location.problem.rfind("「" + Utf8(missing) + "」が見つかりません。", 0), 0u)
            << location.problem;
    }
}

// The form handed to the system: made whole and marked as extended only when it is long, so that
// a short path keeps every meaning it has.
TEST(LongPathWindows, OnlyALongPathIsHandedOverInTheExtendedForm) {
    const std::wstring name(300, L'n');
    const std::vector<std::pair<std::wstring, std::wstring>> cases = {
        {LR"(C:\quizzes\a.tst)", LR"(C:\quizzes\a.tst)"},
        {LR"(C:\quizzes\..\x\a.tst)", LR"(C:\quizzes\..\x\a.tst)"},
        {LR"(C:\)" + name, LR"(\\?\C:\)" + name},
        {LR"(C:\quizzes\..\)" + name + L"/a.tst", LR"(\\?\C:\)" + name + LR"(\a.tst)"},
        {LR"(\\server\share\)" + name, LR"(\\?\UNC\server\share\)" + name},
        {LR"(\\?\C:\quizzes\..\a.tst)", LR"(\\?\C:\quizzes\..\a.tst)"},
        {LR"(\\?\UNC\server\share\)" + name, LR"(\\?\UNC\server\share\)" + name},
        {LR"(\\.\pipe\)" + name, LR"(\\.\pipe\)" + name},
    };
    for (const auto& [given, handed] : cases)
        EXPECT_EQ(ExtendedLengthPath(given), handed) << Utf8(given);
}

}  // namespace
