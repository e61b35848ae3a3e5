// The about box (バージョン情報) from the window's menu: the program's name, version, licence and
// address, at any time, without touching the quiz.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "burimora_version.h"
#include "play/main_form.h"
#include "support/fake_window.h"
#include "support/fixed_random.h"
#include "support/quiz_files.h"

namespace {

// Checks the box's parts one by one; the last line shows that opening it sends the window nothing
// else.
TEST(AboutBoxTest, NamesTheProgramItsVersionLicenceAndAddress) {
    TempFolder folder;
    FakeWindow window;
    FixedRandom random;
    MainForm form(window, random, folder.WithSeparator());
    form.OnLoad();
    // What OnLoad logged is dropped here, so the single log line expected at the end can only come
    // from OnShowAbout.
    window.log.clear();
    form.OnShowAbout();
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].title, "バージョン情報");
    EXPECT_EQ(window.boxes[0].icon, MessageIcon::Information);
    const std::string& text = window.boxes[0].text;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with this line.
    EXPECT_EQ(text.rfind("ブリモラ 版 " + std::string(kBurimoraVersion) + "\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("MIT ライセンス"), std::string::npos) << text;
    EXPECT_NE(text.find("https://github.com/burimora/burimora"), std::string::npos) << text;
    EXPECT_EQ(window.log.size(), 1u) << "the box is all it shows";
}

// Opens the box while Q1 waits for its answer, then answers it to see that the quiz goes on.
TEST(AboutBoxTest, LeavesAQuizAsItWas) {
    TempFolder folder;
    folder.Write("q.tst", QuizLines({"T", "1,10", "Q1", "A", "[end]"}));
    FakeWindow window;
    FixedRandom random;
    MainForm form(window, random, folder.WithSeparator());
    form.OnLoad();
    window.selectedFile = "q.tst";
    form.OnFileSelected();
    form.OnOk();
    // A copy, so the later comparison is with the state from before the box.
    const QuizState before = form.State();
    form.OnShowAbout();
    EXPECT_EQ(form.State().CurrentNumber, before.CurrentNumber);
    window.answerText = "A";
    form.OnOk();
    // Box 0 is the about box, 1 the verdict and 2 the results, where 10 of 10 points make 100.
    ASSERT_EQ(window.boxes.size(), 3u);
    EXPECT_EQ(window.boxes[1].text, "正解です！");
    EXPECT_EQ(window.boxes[2].text, "あなたの得点は、\r\nトータル：10点\r\n100点満点中：100点");
}

}  // namespace
