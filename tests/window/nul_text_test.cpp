// A NUL inside a quiz line: the window shows it as ␀ with the rest of the line, and judges the
// answers on the lines as read.
#include <QWindow>
#include <string_view>

#include "support/box_answerer.h"
#include "window_fixture.h"

namespace {

using namespace std::string_view_literals;

TEST_F(WindowTest, ANulInALineIsShownAndTheRestOfTheLineToo) {
    WriteQuiz("nul.tst", {"地\0理"sv, "1,10"sv, "首都\0は？"sv, "東\0京"sv, "3,5"sv, "川は？"sv,
                          "信\0濃川"sv, "利根川"sv, "石狩川"sv, "[END]"sv});
    OpenWindow();
    BoxAnswerer answerer;
    ClickFile("nul.tst");
    ClickOk();
    EXPECT_EQ(window->windowHandle()->title(), "地\u2400理");
    EXPECT_EQ(QuestionLabel()->text(), "首都\u2400は？(10点)");

    // Typed without the NUL, the answer is not the line as read.
    Type(AnswerBox(), "東京");
    PressReturn(AnswerBox());
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].text, "残念！　正解は、\n\"東\u2400京\"でした。");
    EXPECT_EQ(answerer.boxes[0].title, "地\u2400理");

    // The list shows the line with its NUL; picked, it is the line as read.
    ASSERT_TRUE(AnswerList()->isVisible());
    EXPECT_EQ(AnswerList()->itemText(0), "信\u2400濃川");
    AnswerList()->setCurrentIndex(0);
    PressReturn(AnswerList());
    ASSERT_EQ(answerer.boxes.size(), 3u);
    EXPECT_EQ(answerer.boxes[1].text, "正解です！");
    EXPECT_EQ(answerer.boxes[2].text, "あなたの得点は、\nトータル：5点\n100点満点中：33点");
}

}  // namespace
