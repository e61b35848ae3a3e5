#include <QTest>

#include "box_answerer.h"
#include "window_fixture.h"

namespace {

struct ExpectedBox {
    QString text;
    QString title;
    QMessageBox::Icon icon;
};

// A student plays a whole quiz with the mouse and the keyboard: one typed question answered
// right, one list question answered wrong, then the report, then back to choosing.
TEST_F(WindowTest, StudentPlaysAWholeQuiz) {
    WriteQuiz("地理.tst", {"日本の地理", "1,10", "日本でいちばん高い山は？", "富士山", "3,5",
                           "日本でいちばん長い川は？", "信濃川", "利根川", "石狩川", "[END]"});
    OpenWindow();
    BoxAnswerer answerer;

    ClickFile("地理.tst");
    ASSERT_TRUE(OkButton()->isEnabled());
    ClickOk();
    EXPECT_EQ(window->windowTitle(), "日本の地理");

    std::vector<ExpectedBox> expected;
    for (int asked = 0; asked < 2; ++asked) {
        const QString question = Label1()->text();
        if (question == "日本でいちばん高い山は？(10点)") {
            ASSERT_TRUE(Text1()->isVisible());
            ASSERT_FALSE(Combo1()->isVisible());
            EXPECT_EQ(window->focusWidget(), Text1());
            EXPECT_TRUE(Text1()->text().isEmpty());
            Type(Text1(), "富士山");
            PressReturn(Text1());
            expected.push_back({"正解です！", "日本の地理", QMessageBox::Warning});
        } else {
            ASSERT_EQ(question, "日本でいちばん長い川は？(5点)");
            ASSERT_TRUE(Combo1()->isVisible());
            ASSERT_FALSE(Text1()->isVisible());
            EXPECT_EQ(window->focusWidget(), Combo1());
            EXPECT_EQ(Combo1()->currentIndex(), -1);
            QStringList choices;
            for (int i = 0; i < Combo1()->count(); ++i) choices << Combo1()->itemText(i);
            choices.sort();
            EXPECT_EQ(choices, QStringList({"信濃川", "利根川", "石狩川"}));
            // Pick a wrong river with the arrow keys, then submit with Enter.
            while (Combo1()->currentText() != "利根川") QTest::keyClick(Combo1(), Qt::Key_Down);
            PressReturn(Combo1());
            expected.push_back(
                {"残念！　正解は、\n\"信濃川\"でした。", "日本の地理", QMessageBox::Critical});
        }
        // Each answer is judged at once (after the last one the report follows as well).
        ASSERT_GE(answerer.boxes.size(), expected.size()) << question.toStdString();
    }
    expected.push_back({"あなたの得点は、\nトータル：10点\n100点満点中：66点", "ブリモラ",
                        QMessageBox::Information});

    ASSERT_EQ(answerer.boxes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(answerer.boxes[i].text, expected[i].text);
        EXPECT_EQ(answerer.boxes[i].title, expected[i].title);
        EXPECT_EQ(answerer.boxes[i].icon, expected[i].icon);
        EXPECT_EQ(answerer.boxes[i].buttons, QMessageBox::Ok);
        EXPECT_TRUE(answerer.boxes[i].applicationModal);
    }

    // Back to choosing, with the file still picked for another round.
    EXPECT_EQ(window->windowTitle(), "問題を選んでください");
    EXPECT_TRUE(File1()->isVisible());
    EXPECT_EQ(window->focusWidget(), File1());
    EXPECT_EQ(window->Form().State().InQuiz, 0);
    EXPECT_EQ(window->SelectedFileName(), "地理.tst");
}

}  // namespace
