/*
 * Checks how LocateQuizzes turns an optional path into a folder, the name of a quiz file in it and
 * a problem to tell. No path gives the program folder, a folder gives itself, and a quiz file
 * gives its parent and its name. Anything else falls back to the program folder with a message.
 * The paths lead into a real temporary folder, since the answer depends on what lies there.
 */
#include "play/quiz_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "quiz/native_path.h"
#include "quiz/quiz_folder.h"
#include "support/temp_folder.h"

namespace {

class QuizLocationTest : public testing::Test {
protected:
    QuizLocationTest() {
        // Empty files will do: the cases go by name and kind, not by contents.
        folder.Write("クイズ.tst", "");
        folder.Write("notes.txt", "");
        std::filesystem::create_directory(folder.Path() / "more");
    }

    std::string In(const std::string& name) const {
        return Utf8FromPath(folder.Path() / PathFromUtf8(name));
    }

    TempFolder folder;
    const std::string programFolder = "/usr/lib/burimora";
};

TEST_F(QuizLocationTest, FindsTheFolderAndTheFileGiven) {
    struct Case {
        std::optional<std::string> path;
        std::string folder, file;
    };
    const std::vector<Case> cases = {
        {std::nullopt, programFolder, ""},
        {In("more"), In("more"), ""},
        {In("クイズ.tst"), Utf8FromPath(folder.Path()), "クイズ.tst"},
    };
    for (const Case& c : cases) {
        const QuizLocation location = LocateQuizzes(programFolder, c.path);
        EXPECT_EQ(location.folder, c.folder) << c.path.value_or("(none)");
        EXPECT_EQ(location.file, c.file) << c.path.value_or("(none)");
        EXPECT_EQ(location.problem, "") << c.path.value_or("(none)");
    }
}

TEST_F(QuizLocationTest, TakesARelativePathFromTheWorkingFolder) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    const QuizLocation file = LocateQuizzes(programFolder, "クイズ.tst");
    const QuizLocation here = LocateQuizzes(programFolder, "more");
    // The working folder belongs to the whole process, so it is put back before the checks.
    std::filesystem::current_path(before);
    // Compared as paths, so that a doubled separator does not count as a difference.
    EXPECT_EQ(std::filesystem::path(file.folder), folder.Path());
    EXPECT_EQ(file.file, "クイズ.tst");
    EXPECT_EQ(std::filesystem::path(here.folder), folder.Path() / "more");
}

TEST_F(QuizLocationTest, AnythingElseLeavesTheProgramFolderAndSaysWhy) {
    std::vector<std::pair<std::string, std::string>> cases = {
        {In("missing.tst"), "が見つかりません。"},
        {In("notes.txt"), "はフォルダーでも問題ファイル"},
    };
#ifndef _WIN32
    // Devices, loops of links and the length limits of names are POSIX's here.
    cases.push_back({"/dev/null", "はフォルダーでも問題ファイル"});
    // In only builds the text, so the link may be created further down, before the loop runs. It
    // points to itself and cannot be resolved.
    cases.push_back({In("loop") + "/quiz.tst", "はシンボリックリンクが輪になっていて"});
    cases.push_back({In(std::string(300, 'q')), "は場所と名前（パス）が長すぎて"});
    std::filesystem::create_symlink(In("loop"), In("loop"));
#endif
    for (const auto& [path, why] : cases) {
        const QuizLocation location = LocateQuizzes(programFolder, path);
        EXPECT_EQ(location.folder, programFolder) << path;
        EXPECT_EQ(location.file, "") << path;
        // rfind from position 0 can match only at the start, so the message must begin with the
        // quoted path and the reason.
        EXPECT_EQ(location.problem.rfind("「" + path + "」" + why, 0), 0u) << location.problem;
        EXPECT_NE(location.problem.find("プログラムのフォルダー"), std::string::npos);
    }
}

}  // namespace
