/*
 * Checks on Windows which names in a real temporary folder count as quiz files, in what order they
 * are listed, and that the listed names can be opened again. The fixture fills a fresh folder for
 * each of its tests with names that should and should not pass. The names go out as UTF-16 units
 * and come back from the lister as UTF-8, and PathFromUtf8 turns them into paths for the reader.
 */
#include "quiz/quiz_folder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "quiz/native_path.h"
#include "quiz/quiz_file_reader.h"
#include "support/quiz_files.h"
#include "support/windows_names.h"

// Windows' own names; quiz_folder_posix_test.cpp has POSIX's.
namespace {

std::filesystem::path WriteUnits(const std::filesystem::path& folder, const std::u16string& name,
                                 const std::string& bytes) {
    // Each UTF-16 unit becomes one wchar_t, which is 16 bits wide on Windows, so no code page
    // conversion touches the name.
    const std::filesystem::path file = folder / std::wstring(name.begin(), name.end());
    TempFolder::WriteFile(file, bytes);
    return file;
}

class QuizFolderWindowsTest : public testing::Test {
protected:
    QuizFolderWindowsTest() {
        const std::string quiz = QuizLines({"T", "1,1", "Q", "A", "[end]"});
        for (const std::u16string& name :
             {std::u16string(u"b.TST"), std::u16string(u"A.qz"), std::u16string(u"notes.txt"),
              std::u16string(u"c.tst.bak"), std::u16string(u"d.tstx"), std::u16string(u"e.qzz"),
              std::u16string(u"日本語.tst")}) {
            WriteUnits(folder.Path(), name, quiz);
        }
        // A folder whose name ends like a quiz file; the expected list leaves it out, since only
        // files count.
        std::filesystem::create_directory(folder.Path() / "folder.tst");
        holdsLoneSurrogates =
            !WriteFileNamedByUnits(folder.Path(), LoneSurrogateName(u"z", u".QZ"), quiz).empty();
    }

    TempFolder folder;
    // Whether the system took the name with a lone surrogate (Windows does, Wine does not).
    bool holdsLoneSurrogates = false;
};

// The program's own rule, not a wildcard: "*.tst" would also find d.tstx through its short name.
TEST(QuizFolderWindows, AddBackslashAppendsABackslashOnlyWhenMissing) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "\\"},
        {"C:\\", "C:\\"},
        {"C:\\quiz", "C:\\quiz\\"},
        {"C:\\quiz\\", "C:\\quiz\\"},
        {"relative", "relative\\"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(AddBackslash(path), expected) << path;
}

TEST_F(QuizFolderWindowsTest, ListsQuizFilesByTheProgramsOwnRule) {
    std::vector<std::string> expected = {"A.qz", "b.TST", "日本語.tst"};
    // ED A0 BD is the lone unit D83D written as three bytes. The comparison is ordered, and this
    // name is expected after the Japanese one although z is the smaller byte.
    if (holdsLoneSurrogates) expected.push_back("z\xED\xA0\xBD.QZ");
    EXPECT_EQ(ListQuizFiles(Utf8FromPath(folder.Path())), expected);
}

TEST_F(QuizFolderWindowsTest, EveryNameListedOpens) {
    const std::string listed = AddBackslash(Utf8FromPath(folder.Path()));
    for (const std::string& name : ListQuizFiles(listed)) {
        auto questions = std::make_unique<QuestionTable>();
        const QuizReadResult result = ReadQuizFile(PathFromUtf8(listed + name), *questions);
        EXPECT_EQ(result.outcome, ReadOutcome::Loaded) << name;
    }
}

TEST(QuizFolderWindows, ListsAFolderWithAJapaneseName) {
    TempFolder parent;
    const std::filesystem::path inner = parent.Path() / L"テスト";
    std::filesystem::create_directory(inner);
    WriteUnits(inner, u"地理.tst", "");
    EXPECT_EQ(ListQuizFiles(Utf8FromPath(inner)), std::vector<std::string>{"地理.tst"});
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(ListQuizFiles(Utf8FromPath(parent.Path() / "missing")).empty());
}

}  // namespace
