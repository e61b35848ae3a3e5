#include <QTest>
#include <filesystem>

#include "box_answerer.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, ListsQuizFilesInAnyLetterCaseSortedByName) {
    for (const char* name : {"QUIZ.TST", "a.qz", "notes.txt", "quiz.tst.bak", "B.Qz", "z.tst"})
        folder.Write(name, "");
    std::filesystem::create_directory(folder.Path() / "folder.tst");
    OpenWindow();
    EXPECT_EQ(ListedFiles(), QStringList({"a.qz", "B.Qz", "QUIZ.TST", "z.tst"}));
    EXPECT_EQ(File1()->selectedItems().size(), 0);
    EXPECT_EQ(window->SelectedFileName(), "");
}

TEST_F(WindowTest, AFolderWithQuizTstAQzAndNotesListsTheTwoQuizzes) {
    for (const char* name : {"QUIZ.TST", "a.qz", "notes.txt"}) folder.Write(name, "");
    OpenWindow();
    EXPECT_EQ(ListedFiles(), QStringList({"a.qz", "QUIZ.TST"}));
    EXPECT_EQ(window->Form().State().QuizFolder, folder.WithSeparator());
}

TEST_F(WindowTest, ClickingAFilePicksItAndEnablesOk) {
    WriteQuiz("日本の地理.tst", {"T", "1,1", "Q", "A", "[END]"});
    WriteQuiz("a.qz", {"T", "1,1", "Q", "A", "[END]"});
    OpenWindow();
    ClickFile("日本の地理.tst");
    EXPECT_TRUE(OkButton()->isEnabled());
    EXPECT_EQ(window->SelectedFileName(), "日本の地理.tst");
    EXPECT_EQ(window->Form().State().InQuiz, 0);  // a click only picks

    // Neither a click on empty space nor Ctrl+click leaves the list without a pick.
    QTest::mouseClick(File1()->viewport(), Qt::LeftButton, {},
                      QPoint(5, File1()->viewport()->height() - 3));
    EXPECT_EQ(window->SelectedFileName(), "日本の地理.tst");
    QTest::mouseClick(File1()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      File1()->visualItemRect(File1()->selectedItems().front()).center());
    EXPECT_EQ(window->SelectedFileName(), "日本の地理.tst");
}

TEST_F(WindowTest, ArrowKeysPickAFileToo) {
    WriteQuiz("a.tst", {"T", "1,1", "Q", "A", "[END]"});
    WriteQuiz("b.tst", {"T", "1,1", "Q", "A", "[END]"});
    OpenWindow();
    EXPECT_EQ(window->focusWidget(), File1());
    QTest::keyClick(File1(), Qt::Key_Home);
    EXPECT_EQ(window->SelectedFileName(), "a.tst");
    QTest::keyClick(File1(), Qt::Key_Down);
    EXPECT_EQ(window->SelectedFileName(), "b.tst");
    EXPECT_TRUE(OkButton()->isEnabled());
}

TEST_F(WindowTest, DoubleClickingAFileStartsIt) {
    WriteQuiz("q.tst", {"T", "1,1", "Q1", "A", "1,1", "Q2", "A", "[END]"});
    OpenWindow();
    BoxAnswerer answerer;
    DoubleClickFile("q.tst");
    EXPECT_EQ(window->Form().State().InQuiz, 1);
    EXPECT_EQ(window->Form().State().RecordCount, 3);
    EXPECT_FALSE(File1()->isVisible());
    EXPECT_TRUE(answerer.boxes.empty());
}

TEST_F(WindowTest, DoubleClickingEmptySpaceDoesNothing) {
    WriteQuiz("q.tst", {"T", "1,1", "Q", "A", "[END]"});
    OpenWindow();
    BoxAnswerer answerer;
    const QPoint empty(5, File1()->viewport()->height() - 3);
    QTest::mouseDClick(File1()->viewport(), Qt::LeftButton, {}, empty);
    EXPECT_EQ(window->Form().State().InQuiz, 0);
    EXPECT_TRUE(File1()->isVisible());
    EXPECT_FALSE(OkButton()->isEnabled());
    EXPECT_TRUE(answerer.boxes.empty());
}

TEST_F(WindowTest, AnEmptyFolderListsNothingAndOkStaysDisabled) {
    folder.Write("readme.txt", "");
    OpenWindow();
    EXPECT_EQ(File1()->count(), 0);
    QTest::mouseClick(File1()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(File1(), Qt::Key_Down);
    EXPECT_FALSE(OkButton()->isEnabled());
}

}  // namespace
