#include "quiz/quiz_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "play/quiz_location.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"

// Names of any bytes, links and pipes are POSIX's; quiz_folder_windows_test.cpp has Windows' own.
namespace {

// Names as disks written on older Japanese systems hold them: code page 932 bytes, or any bytes.
const std::string kCp932Name = "\x93\xfa\x96\x7b.tst";  // 日本.tst in code page 932
const std::string kStrayBytesName = "\xff\xfe.qz";
const std::string kCp932Folder = "\x83\x65\x83\x58\x83\x67";  // テスト in code page 932

// A backslash is part of a file name here, and ends no folder.
TEST(QuizFolderTest, AddBackslashAppendsASlashOnlyWhenMissing) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "/"},
        {"/", "/"},
        {"/opt/quiz", "/opt/quiz/"},
        {"/opt/quiz/", "/opt/quiz/"},
        {"relative", "relative/"},
        {"back\\", "back\\/"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(AddBackslash(path), expected) << path;
}

TEST(QuizFolderTest, ListsQuizFilesByTheirBytesSortedWithoutRegardToCase) {
    TempFolder folder;
    for (const std::string& name :
         {std::string("b.TST"), std::string("A.qz"), std::string("notes.txt"),
          std::string("c.tst.bak"), std::string("日本語.tst"), kCp932Name, kStrayBytesName}) {
        folder.Write(name, "");
    }
    std::filesystem::create_directory(folder.Path() / "folder.tst");
    std::filesystem::create_symlink(folder.Path() / "nowhere", folder.Path() / "dangling.tst");
    std::filesystem::create_symlink(folder.Path() / "b.TST", folder.Path() / "link.qz");
    ::mkfifo((folder.Path() / "pipe.tst").c_str(), 0600);

    const std::vector<std::string> expected = {"A.qz",     "b.TST",      "link.qz",
                                               kCp932Name, "日本語.tst", kStrayBytesName};
    EXPECT_EQ(ListQuizFiles(folder.Path().string()), expected);
}

TEST(QuizFolderTest, ListsAFolderWhoseNameIsNotUtf8) {
    TempFolder parent;
    const std::filesystem::path folder = parent.Path() / kCp932Folder;
    std::filesystem::create_directory(folder);
    TempFolder::WriteFile(folder / kCp932Name, "");
    EXPECT_EQ(ListQuizFiles(folder.string()), std::vector<std::string>{kCp932Name});
    EXPECT_TRUE(ListQuizFiles((parent.Path() / "missing").string()).empty());
}

// A folder that may not be read would show an empty list; the user hears why instead.
TEST(QuizLocationPosix, AFolderThatCannotBeReadSaysWhy) {
    TempFolder folder;
    const std::string programFolder = "/usr/lib/burimora";
    const std::string locked = (folder.Path() / "locked").string();
    std::filesystem::create_directory(locked);
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all,
                                 std::filesystem::perm_options::add);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    const std::string text = AsAnOrdinaryUser([&] {
        const QuizLocation location = LocateQuizzes(programFolder, locked);
        return location.folder + "\n" + location.problem;
    });
    std::filesystem::permissions(locked, std::filesystem::perms::all);
    EXPECT_EQ(text.rfind(programFolder + "\n「" + locked + "」を読む権限がありません", 0), 0u)
        << text;
    EXPECT_NE(text.find("プログラムのフォルダー"), std::string::npos);
}

}  // namespace
