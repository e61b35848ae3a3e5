// The program started on a quiz file, and quiz files whose names are not UTF-8.
#include <QTest>
#include <filesystem>

#include "support/box_answerer.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, StartedOnAFileItIsPickedAndEnterStartsIt) {
    WriteQuiz("a.tst", {"A", "1,1", "Q", "A", "[END]"});
    WriteQuiz("b.tst", {"B のクイズ", "1,1", "Q", "A", "[END]"});
    OpenWindow();
    window->PickFile("b.tst");
    EXPECT_EQ(window->SelectedFileName(), "b.tst");
    EXPECT_TRUE(OkButton()->isEnabled());
    EXPECT_EQ(window->focusWidget(), FileList());

    PressReturn(FileList());
    EXPECT_EQ(window->windowTitle(), "B のクイズ");
    EXPECT_TRUE(AnswerBox()->isVisible());
}

// Names as disks written on older Japanese systems hold them: code page 932 bytes in the file's
// and the folder's name, and stray bytes. Each is listed readably and plays.
TEST_F(WindowTest, QuizFilesWhoseNamesAreNotUtf8ArePickedAndPlayed) {
    const std::filesystem::path quizzes = folder.Path() / "\x83\x65\x83\x58\x83\x67";  // テスト
    std::filesystem::create_directory(quizzes);
    const std::string cp932Name = "\x93\xfa\x96\x7b.tst";  // 日本.tst
    const std::string strayName = "\xff\xfe.qz";
    TempFolder::WriteFile(quizzes / cp932Name,
                          QuizLines({"日本", "1,1", "首都は？", "東京", "[END]"}));
    TempFolder::WriteFile(quizzes / strayName, QuizLines({"謎", "1,1", "Q", "A", "[END]"}));

    window = std::make_unique<MainWindow>(quizzes.string(), random);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QStringList listed = ListedFiles();
    ASSERT_EQ(listed.size(), 2);
    for (const QString& name : listed) {
        EXPECT_TRUE(name.contains(QChar(0xFFFD))) << name.toStdString();
        EXPECT_TRUE(name.endsWith(".tst") || name.endsWith(".qz")) << name.toStdString();
    }

    BoxAnswerer answerer;
    for (const std::string& name : {cp932Name, strayName}) {
        window->PickFile(name);
        ASSERT_EQ(window->SelectedFileName(), name);
        ClickOk();
        ASSERT_TRUE(answerer.boxes.empty()) << answerer.boxes[0].text.toStdString();
        Type(AnswerBox(), "x");
        PressReturn(AnswerBox());
        ASSERT_EQ(answerer.boxes.size(), 2u);  // the wrong answer and the report
        EXPECT_EQ(window->windowTitle(), "問題を選んでください");
        answerer.boxes.clear();
    }
}

}  // namespace
