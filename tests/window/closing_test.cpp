#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "support/box_answerer.h"
#include "window_fixture.h"

namespace {

// The window closed while the file loads: the load stops at its next look at the events, no box
// opens, no quiz starts, and the program's event loop (here one standing in for it) ends.
TEST_F(WindowTest, ClosingDuringALoadEndsTheProgramAtOnce) {
    std::initializer_list<std::string_view> lines = {"長いクイズ", "1,1", "Q1", "A", "1,1",  "Q2",
                                                     "A",          "1,1", "Q3", "A", "[END]"};
    WriteQuiz("long.tst", lines);
    OpenWindow();
    BoxAnswerer answerer;
    ClickFile("long.tst");
    QSignalSpy closed(window.get(), &MainWindow::Closed);

    QEventLoop program;
    QObject::connect(window.get(), &MainWindow::Closed, &program, &QEventLoop::quit);
    QTimer::singleShot(0, [this] {
        // Runs inside the load's first event pump.
        QTimer::singleShot(0, window.get(), &QWidget::close);
        ClickOk();
    });
    program.exec();

    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(answerer.boxes.empty());
    EXPECT_EQ(window->windowTitle(), "問題を選んでください");  // the quiz never started
    EXPECT_EQ(window->Form().State().RecordCount, 0);
    EXPECT_EQ(QuestionLabel()->text(), "ファイルを読み込んでいます・・・・");

    window.reset();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the busy pointer went with the window
}

TEST_F(WindowTest, ClosingDuringAQuizEndsItWithoutAReport) {
    WriteQuiz("q.tst", {"T", "1,1", "Q1", "A", "1,1", "Q2", "A", "[END]"});
    OpenWindow();
    BoxAnswerer answerer;
    ClickFile("q.tst");
    ClickOk();
    QSignalSpy closed(window.get(), &MainWindow::Closed);
    window->close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(answerer.boxes.empty());
}

// Events that still reach a control of the closed window (a queued click, a shortcut) are not
// handed on: the program is ending, and no load may start.
TEST_F(WindowTest, EventsAfterClosingReachNothing) {
    WriteQuiz("q.tst", {"T", "1,1", "Q1", "A", "[END]"});
    OpenWindow();
    BoxAnswerer answerer;
    window->close();
    emit FileList()->FileClicked();
    EXPECT_FALSE(OkButton()->isEnabled());
    OkButton()->setEnabled(true);
    OkButton()->click();  // delivered whether or not the button is on screen
    emit FileList()->FileDoubleClicked();
    EXPECT_TRUE(QuestionLabel()->text().isEmpty());  // no loading text: nothing was loaded
    EXPECT_FALSE(FileList()->isHidden());
    EXPECT_TRUE(answerer.boxes.empty());
}

// The logic asks for nothing after a box or the event pump has said the window closed; should it
// ask all the same, nothing shows and nothing runs, as in the Win32 window.
TEST_F(WindowTest, AfterClosingNoBoxShowsAndNoEventPumpRuns) {
    OpenWindow();
    BoxAnswerer answerer;
    window->close();
    EXPECT_FALSE(window->ShowMessage("後から", "題", MessageIcon::Stop));
    EXPECT_FALSE(window->ProcessPendingEvents());
    EXPECT_TRUE(answerer.boxes.empty());
}

// Closed while a box is open (the session ends, say): the box returns, and neither the next
// question nor the report follows.
TEST_F(WindowTest, ClosingWhileABoxIsOpenShowsNothingMore) {
    WriteQuiz("q.tst", {"T", "1,1", "Q1", "A", "[END]"});
    OpenWindow();
    BoxAnswerer answerer;
    answerer.onBox = [this](QMessageBox&) { window->close(); };
    ClickFile("q.tst");
    ClickOk();
    Type(AnswerBox(), "A");
    PressReturn(AnswerBox());
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].text, "正解です！");
    EXPECT_EQ(QuestionLabel()->text(), "Q1(1点)");  // the closing record never came
    EXPECT_EQ(window->windowTitle(), "T");          // nor did the report that puts it back
}

}  // namespace
