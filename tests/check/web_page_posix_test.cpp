#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "support/quiz_files.h"
#include "support/temp_folder.h"
#include "tests/check/checker_run.h"
#include "tests/check/page_folder.h"
#include "tests/check/shell_run.h"

// What only Linux has for --web: names of any bytes, and the page found beside an installed
// checker; web_page_test.cpp has the rest.
namespace {

const std::string kStandIn =
    "<p><script type=\"application/json\" id=\"burimora-folder\">{\"files\":[]}</script></p>\n";

const std::string kQuiz = QuizLines({"題", "1,5", "問", "答", "[END]"});

// A name may hold what would upset the script element (a comment's opening, which makes the
// parser look for another end; "/" can stand in no name); in the page it must stay a name. A name
// that is no UTF-8 cannot go to the browser at all, and is left out with a word.
TEST(WebPage, TakesAnyUtf8NameAndLeavesOutTheRest) {
    TempFolder folder;
    const auto quizzes = folder.Path() / "<b>";
    std::filesystem::create_directory(quizzes);
    const std::string closing = "<!--<script>alert(1)<.tst";
    TempFolder::WriteFile(quizzes / closing, kQuiz);
    TempFolder::WriteFile(quizzes / "\x93\xFA.tst", kQuiz);  // 日 in code page 932
    const auto page = folder.Write("page.html", kStandIn);
    const auto output = folder.Path() / "out.html";

    const CheckerRun run =
        RunChecker({"--web", quizzes.string(), "-o", output.string(), "--template", page.string()});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("名前に文字として読めないところがある"), std::string::npos) << run.out;
    const PageFolder read = ReadPageFolder(output);
    ASSERT_TRUE(read.found);
    EXPECT_EQ(read.elementText.find('<'), std::string::npos) << read.elementText;
    EXPECT_EQ(read.folder, "<b>");
    EXPECT_EQ(read.files, (std::map<std::string, std::string>{{closing, kQuiz}}));
}

// The installed checker finds the page the package put under its prefix's share/burimora, and
// without one says where to give it.
TEST(WebPage, TheInstalledCheckerFindsThePageOfItsPrefix) {
    TempFolder prefix;
    std::filesystem::create_directories(prefix.Path() / "bin");
    const auto checker = prefix.Path() / "bin" / "burimora-check";
    std::filesystem::copy_file(BURIMORA_CHECK_PROGRAM, checker);
    const auto quizzes = prefix.Path() / "quizzes";
    std::filesystem::create_directory(quizzes);
    TempFolder::WriteFile(quizzes / "a.tst", kQuiz);
    const auto output = prefix.Path() / "out.html";
    const std::string command = "exec '" + checker.string() + "' --web '" + quizzes.string() +
                                "' -o '" + output.string() + "' >/dev/null 2>'" +
                                (prefix.Path() / "err").string() + "'";

    EXPECT_EQ(RunProgram(command), 2);
    std::ifstream err(prefix.Path() / "err");
    const std::string said((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find("--template"), std::string::npos) << said;

    std::filesystem::create_directories(prefix.Path() / "share" / "burimora");
    TempFolder::WriteFile(prefix.Path() / "share" / "burimora" / "burimora.html", kStandIn);
    EXPECT_EQ(RunProgram(command), 0);
    EXPECT_EQ(ReadPageFolder(output).files.at("a.tst"), kQuiz);
}

}  // namespace
