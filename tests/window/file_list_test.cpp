/*
 * Runs the quiz file list of the real window against a temporary folder. Each test writes its
 * files before opening the window, then sends mouse or key events to the list and reads the result
 * back through the picked name, the OK button and the form's state. A pick and an enabled OK
 * button go together here, while only a double click starts a quiz.
 */
#include <QKeySequence>
#include <QTest>
#include <filesystem>

#include "quiz/quiz_folder.h"
#include "support/box_answerer.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, ListsQuizFilesInAnyLetterCaseSortedByName) {
    // Two names must be left out: "notes.txt" has another extension, and "quiz.tst.bak" has ".tst"
    // only in its middle.
    for (const char* name : {"QUIZ.TST", "a.qz", "notes.txt", "quiz.tst.bak", "B.Qz", "z.tst"})
        folder.Write(name, "");
    // A directory must not be listed, even with a quiz file's extension.
    std::filesystem::create_directory(folder.Path() / "folder.tst");
    OpenWindow();
    // The order ignores case: compared byte by byte, "B.Qz" and "QUIZ.TST" would come before
    // "a.qz".
    EXPECT_EQ(ListedFiles(), QStringList({"a.qz", "B.Qz", "QUIZ.TST", "z.tst"}));
    EXPECT_EQ(FileList()->selectedItems().size(), 0);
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
    EXPECT_FALSE(window->Form().State().InQuiz);  // a click only picks

    // Neither a click on empty space nor Ctrl+click leaves the list without a pick.
    QTest::mouseClick(FileList()->viewport(), Qt::LeftButton, {},
                      QPoint(5, FileList()->viewport()->height() - 3));
    EXPECT_EQ(window->SelectedFileName(), "日本の地理.tst");
    // Ctrl+click on a selected item would normally deselect it. The item is looked up through the
    // selection, so this step relies on the pick having outlived the click before it.
    QTest::mouseClick(FileList()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      FileList()->visualItemRect(FileList()->selectedItems().front()).center());
    EXPECT_EQ(window->SelectedFileName(), "日本の地理.tst");
}

TEST_F(WindowTest, ArrowKeysPickAFileToo) {
    WriteQuiz("a.tst", {"T", "1,1", "Q", "A", "[END]"});
    WriteQuiz("b.tst", {"T", "1,1", "Q", "A", "[END]"});
    OpenWindow();
    EXPECT_EQ(window->focusWidget(), FileList());
    QTest::keyClick(FileList(), Qt::Key_Home);
    EXPECT_EQ(window->SelectedFileName(), "a.tst");
    QTest::keyClick(FileList(), Qt::Key_Down);
    EXPECT_EQ(window->SelectedFileName(), "b.tst");
    EXPECT_TRUE(OkButton()->isEnabled());
}

// With nothing picked, the first key picks the file it points to, as in the Win32 window.
TEST_F(WindowTest, TheFirstKeyPicksTheFileItPointsTo) {
    for (const char* name : {"a.tst", "b.tst", "c.tst"})
        WriteQuiz(name, {"T", "1,1", "Q", "A", "[END]"});
    OpenWindow();
    // Down with nothing picked must give "a.tst", not step past it to "b.tst", and Up has to land
    // there too.
    const std::vector<std::pair<Qt::Key, std::string>> cases = {{Qt::Key_Down, "a.tst"},
                                                                {Qt::Key_End, "c.tst"},
                                                                {Qt::Key_Home, "a.tst"},
                                                                {Qt::Key_Up, "a.tst"}};
    for (const auto& [key, picked] : cases) {
        // Listed afresh, nothing picked.
        window->SetFileNames(ListQuizFiles(folder.WithSeparator()));
        // The case before left OK enabled, and without this reset the last check of the loop would
        // pass on that leftover state.
        window->SetOkEnabled(false);
        ASSERT_EQ(window->SelectedFileName(), "");
        QTest::keyClick(FileList(), key);
        EXPECT_EQ(window->SelectedFileName(), picked) << QKeySequence(key).toString().toStdString();
        EXPECT_TRUE(OkButton()->isEnabled());
    }
}

TEST_F(WindowTest, DoubleClickingAFileStartsIt) {
    WriteQuiz("q.tst", {"T", "1,1", "Q1", "A", "1,1", "Q2", "A", "[END]"});
    OpenWindow();
    // Created before the double click, so that an unexpected box is answered and recorded instead
    // of blocking the test.
    BoxAnswerer answerer;
    DoubleClickFile("q.tst");
    EXPECT_TRUE(window->Form().State().InQuiz);
    // Two questions give a count of 3, one more than the questions asked.
    EXPECT_EQ(window->Form().State().RecordCount, 3);
    EXPECT_FALSE(FileList()->isVisible());
    EXPECT_TRUE(answerer.boxes.empty());
}

TEST_F(WindowTest, DoubleClickingEmptySpaceDoesNothing) {
    WriteQuiz("q.tst", {"T", "1,1", "Q", "A", "[END]"});
    OpenWindow();
    BoxAnswerer answerer;
    // Three pixels above the viewport's bottom edge, well below the single row listed.
    const QPoint empty(5, FileList()->viewport()->height() - 3);
    QTest::mouseDClick(FileList()->viewport(), Qt::LeftButton, {}, empty);
    EXPECT_FALSE(window->Form().State().InQuiz);
    EXPECT_TRUE(FileList()->isVisible());
    EXPECT_FALSE(OkButton()->isEnabled());
    EXPECT_TRUE(answerer.boxes.empty());
}

TEST_F(WindowTest, AnEmptyFolderListsNothingAndOkStaysDisabled) {
    folder.Write("readme.txt", "");
    OpenWindow();
    EXPECT_EQ(FileList()->count(), 0);
    // With a file listed, this point would fall on the first row.
    QTest::mouseClick(FileList()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(FileList(), Qt::Key_Down);
    EXPECT_FALSE(OkButton()->isEnabled());
}

}  // namespace
