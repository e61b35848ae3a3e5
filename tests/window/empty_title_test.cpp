// A quiz whose first line is blank has an empty title: the caption and the boxes titled with it
// show nothing, never a name the program gives itself. The window system is given a space, since
// for an empty title it would show the program's internal name.
#include <QWindow>

#include "support/box_answerer.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, AQuizWithoutATitleShowsNoName) {
    WriteQuiz("無題.tst", {"", "1,1", "Q1", "A", "[END]"});
    OpenWindow();
    BoxAnswerer answerer;
    QString captionDuringTheQuiz;
    answerer.onBox = [&](QMessageBox&) { captionDuringTheQuiz = window->windowHandle()->title(); };
    ClickFile("無題.tst");
    ClickOk();
    EXPECT_EQ(window->windowHandle()->title(), " ");
    Type(AnswerBox(), "A");
    PressReturn(AnswerBox());

    ASSERT_EQ(answerer.boxes.size(), 2u);
    EXPECT_EQ(captionDuringTheQuiz, " ");
    EXPECT_EQ(answerer.boxes[0].title, " ");
    EXPECT_EQ(answerer.boxes[1].title, "ブリモラ");  // the report is the program's own
    EXPECT_EQ(window->windowTitle(), "問題を選んでください");
}

}  // namespace
