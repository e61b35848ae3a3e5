#include <QTest>

#include "support/box_answerer.h"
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

    // The first question is typed.
    ASSERT_EQ(QuestionLabel()->text(), "日本でいちばん高い山は？(10点)");
    ASSERT_TRUE(AnswerBox()->isVisible());
    ASSERT_FALSE(AnswerList()->isVisible());
    EXPECT_EQ(window->focusWidget(), AnswerBox());
    EXPECT_TRUE(AnswerBox()->text().isEmpty());
    Type(AnswerBox(), "富士山");
    PressReturn(AnswerBox());
    // Each answer is judged at once.
    ASSERT_EQ(answerer.boxes.size(), 1u);

    // The second is picked from the list, which offers its lines with none picked.
    ASSERT_EQ(QuestionLabel()->text(), "日本でいちばん長い川は？(5点)");
    ASSERT_TRUE(AnswerList()->isVisible());
    ASSERT_FALSE(AnswerBox()->isVisible());
    EXPECT_EQ(window->focusWidget(), AnswerList());
    EXPECT_EQ(AnswerList()->currentIndex(), -1);
    QStringList choices;
    for (int i = 0; i < AnswerList()->count(); ++i) choices << AnswerList()->itemText(i);
    EXPECT_EQ(choices, QStringList({"信濃川", "利根川", "石狩川"}));
    // A wrong river picked with the arrow keys, then submitted with Enter.
    QTest::keyClick(AnswerList(), Qt::Key_Down);
    QTest::keyClick(AnswerList(), Qt::Key_Down);
    ASSERT_EQ(AnswerList()->currentText(), "利根川");
    PressReturn(AnswerList());

    const std::vector<ExpectedBox> expected = {
        {"正解です！", "日本の地理", QMessageBox::Warning},
        {"残念！　正解は、\n\"信濃川\"でした。", "日本の地理", QMessageBox::Critical},
        {"あなたの得点は、\nトータル：10点\n100点満点中：66点", "ブリモラ",
         QMessageBox::Information}};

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
    EXPECT_TRUE(FileList()->isVisible());
    EXPECT_EQ(window->focusWidget(), FileList());
    EXPECT_FALSE(window->Form().State().InQuiz);
    EXPECT_EQ(window->SelectedFileName(), "地理.tst");
}

}  // namespace
