#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "box_answerer.h"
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
    QSignalSpy unloaded(window.get(), &MainWindow::Unloaded);

    QEventLoop program;
    QObject::connect(window.get(), &MainWindow::Unloaded, &program, &QEventLoop::quit);
    QTimer::singleShot(0, [this] {
        // Runs inside the load's first event pump.
        QTimer::singleShot(0, window.get(), &QWidget::close);
        ClickOk();
    });
    program.exec();

    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_TRUE(window->Form().Unloaded());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(answerer.boxes.empty());
    EXPECT_EQ(window->windowTitle(), "問題を選んでください");  // the quiz never started
    EXPECT_EQ(window->Form().State().RecordCount, 0);
    EXPECT_EQ(Label1()->text(), "ファイルを読み込んでいます・・・・");

    window.reset();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the busy pointer went with the window
}

TEST_F(WindowTest, ClosingDuringAQuizEndsItWithoutAReport) {
    WriteQuiz("q.tst", {"T", "1,1", "Q1", "A", "1,1", "Q2", "A", "[END]"});
    OpenWindow();
    BoxAnswerer answerer;
    ClickFile("q.tst");
    ClickOk();
    QSignalSpy unloaded(window.get(), &MainWindow::Unloaded);
    window->close();
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(answerer.boxes.empty());
    // Later events reach nothing.
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_TRUE(answerer.boxes.empty());
}

}  // namespace
