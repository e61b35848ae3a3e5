// Reaching a teacher's folder from the window: Ctrl+O or the file list's menu opens the folder
// chooser, answered here by the test.
#include <QAction>
#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "support/box_answerer.h"
#include "window_fixture.h"

namespace {

// Plays the user at every folder chooser opened while it lives: does `first` (if given), then
// chooses the folder it was given, or cancels when it was given none, and counts the choosers.
class FolderChooserAnswerer {
public:
    explicit FolderChooserAnswerer(std::optional<QString> folder,
                                   std::function<void()> first = nullptr)
        : folder_(std::move(folder)), first_(std::move(first)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenChooser(); });
        timer_.start();
    }

    int asked = 0;
    QString startedIn;

private:
    void AnswerOpenChooser() {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!chooser || !chooser->isVisible()) return;
        ++asked;
        startedIn = chooser->directory().absolutePath();
        if (first_) first_();
        if (!folder_) {
            chooser->reject();
            return;
        }
        chooser->selectFile(*folder_);
        // As its Choose button does (QFileDialog keeps its own accept() protected).
        static_cast<QDialog*>(chooser)->accept();
    }

    std::optional<QString> folder_;
    std::function<void()> first_;
    QTimer timer_;
};

class OpenFolderTest : public WindowTest {
protected:
    void SetUp() override {
        WriteQuiz("mine.tst", {"T", "1,1", "Q", "A", "[END]"});
        TempFolder::WriteFile(teachers.Path() / "先生の問題.tst",
                              QuizLines({"先生のクイズ", "1,5", "首都は？", "東京", "[END]"}));
        TempFolder::WriteFile(teachers.Path() / "b.qz", QuizLines({"B", "1,1", "Q", "A", "[END]"}));
        OpenWindow();
    }

    QString Teachers() const { return QString::fromStdString(teachers.Path().string()); }

    QAction* OpenFolderAction() const {
        for (QAction* action : FileList()->actions())
            if (action->text() == "フォルダーを開く…") return action;
        return nullptr;
    }

    static void PressCtrlO(QWidget* widget) {
        QTest::keyClick(widget, Qt::Key_O, Qt::ControlModifier);
    }

    TempFolder teachers;
};

TEST_F(OpenFolderTest, CtrlOListsTheChosenFolderWithNoFilePicked) {
    ClickFile("mine.tst");
    ASSERT_TRUE(OkButton()->isEnabled());
    FolderChooserAnswerer chooser(Teachers());
    PressCtrlO(FileList());

    EXPECT_EQ(chooser.asked, 1);
    EXPECT_EQ(chooser.startedIn, QString::fromStdString(folder.Path().string()));
    EXPECT_EQ(ListedFiles(), QStringList({"b.qz", "先生の問題.tst"}));
    EXPECT_EQ(window->Form().State().QuizFolder, teachers.WithSeparator());
    EXPECT_EQ(window->SelectedFileName(), "");
    EXPECT_FALSE(OkButton()->isEnabled());
    EXPECT_EQ(window->focusWidget(), FileList());
    EXPECT_EQ(window->windowTitle(), "問題を選んでください");

    // A quiz of the folder plays.
    BoxAnswerer answerer;
    ClickFile("先生の問題.tst");
    ClickOk();
    EXPECT_EQ(window->windowTitle(), "先生のクイズ");
    Type(AnswerBox(), "東京");
    PressReturn(AnswerBox());
    ASSERT_EQ(answerer.boxes.size(), 2u);
    EXPECT_EQ(answerer.boxes[0].text, "正解です！");
}

// The file list's menu holds the same command, with its shortcut.
TEST_F(OpenFolderTest, TheFileListsMenuOpensAFolderToo) {
    EXPECT_EQ(FileList()->contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction* openFolder = OpenFolderAction();
    ASSERT_NE(openFolder, nullptr);
    EXPECT_EQ(openFolder->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    FolderChooserAnswerer chooser(Teachers());
    openFolder->trigger();
    EXPECT_EQ(chooser.asked, 1);
    EXPECT_EQ(ListedFiles(), QStringList({"b.qz", "先生の問題.tst"}));
}

TEST_F(OpenFolderTest, ACancelledChooserLeavesTheListAsItWas) {
    ClickFile("mine.tst");
    FolderChooserAnswerer chooser(std::nullopt);
    PressCtrlO(FileList());
    EXPECT_EQ(chooser.asked, 1);
    EXPECT_EQ(ListedFiles(), QStringList({"mine.tst"}));
    EXPECT_EQ(window->SelectedFileName(), "mine.tst");
    EXPECT_TRUE(OkButton()->isEnabled());
}

// During a quiz Ctrl+O opens nothing, from the answer box or the list, and the quiz goes on.
TEST_F(OpenFolderTest, CtrlODuringAQuizDoesNothing) {
    BoxAnswerer answerer;
    ClickFile("mine.tst");
    ClickOk();
    ASSERT_TRUE(AnswerBox()->isVisible());
    FolderChooserAnswerer chooser(Teachers());
    PressCtrlO(AnswerBox());
    PressCtrlO(window.get());
    OpenFolderAction()->trigger();
    EXPECT_EQ(chooser.asked, 0);
    EXPECT_EQ(window->Form().State().QuizFolder, folder.WithSeparator());
    EXPECT_TRUE(AnswerBox()->isVisible());
    EXPECT_EQ(window->windowTitle(), "T");
}

// Closed while the chooser is open (the session ends, say): the folder chosen after that is not
// listed, and nothing more reaches the logic.
TEST_F(OpenFolderTest, ClosingWhileTheChooserIsOpenListsNothing) {
    ClickFile("mine.tst");
    BoxAnswerer answerer;
    FolderChooserAnswerer chooser(Teachers(), [this] { window->close(); });
    PressCtrlO(FileList());

    EXPECT_EQ(chooser.asked, 1);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(ListedFiles(), QStringList({"mine.tst"}));
    EXPECT_EQ(window->Form().State().QuizFolder, folder.WithSeparator());
    EXPECT_EQ(window->SelectedFileName(), "mine.tst");
    EXPECT_TRUE(answerer.boxes.empty());
}

}  // namespace
