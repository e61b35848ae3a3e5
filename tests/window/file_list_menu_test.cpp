// The file list's context menu: a right click opens it and picks nothing; it offers another
// folder and the about box.
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "play/about_text.h"
#include "support/box_answerer.h"
#include "window/shown_text.h"
#include "window_fixture.h"

namespace {

// Plays the user at every context menu opened while it lives: records its commands, then
// chooses the one named `choose`, or closes the menu when there is none of that name.
class MenuAnswerer {
public:
    explicit MenuAnswerer(QString choose = {}) : choose_(std::move(choose)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenMenu(); });
        timer_.start();
    }

    int opened = 0;
    QStringList commands;  // those of the last menu, a separator as "-"

private:
    void AnswerOpenMenu() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible()) return;
        ++opened;
        commands.clear();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            commands << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (!choose_.isEmpty() && action->text() == choose_) chosen = action;
        }
        if (!chosen) {
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    }

    QString choose_;
    QTimer timer_;
};

class FileListMenuTest : public WindowTest {
protected:
    void SetUp() override {
        WriteQuiz("a.tst", {"A", "1,1", "Q", "A", "[END]"});
        WriteQuiz("b.tst", {"B", "1,1", "Q", "A", "[END]"});
        OpenWindow();
    }

    // A right click as the window system delivers it, which also asks for the context menu.
    void RightClickFile(const QString& name) {
        const QList<QListWidgetItem*> items = FileList()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        const QPoint at = FileList()->viewport()->mapTo(
            window.get(), FileList()->visualItemRect(items.front()).center());
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
    }
};

TEST_F(FileListMenuTest, ARightClickOpensTheMenuAndLeavesThePickAsItWas) {
    MenuAnswerer menu;
    RightClickFile("b.tst");
    EXPECT_EQ(menu.opened, 1);
    EXPECT_EQ(menu.commands, QStringList({"フォルダーを開く…", "-", "バージョン情報"}));
    EXPECT_EQ(window->SelectedFileName(), "");
    EXPECT_FALSE(OkButton()->isEnabled());

    ClickFile("a.tst");
    RightClickFile("b.tst");
    EXPECT_EQ(menu.opened, 2);
    EXPECT_EQ(window->SelectedFileName(), "a.tst");
    EXPECT_EQ(FileList()->currentItem()->text(), "a.tst");
    EXPECT_TRUE(OkButton()->isEnabled());
}

// Only the left button's double-click starts a quiz.
TEST_F(FileListMenuTest, ARightDoubleClickStartsNothing) {
    ClickFile("a.tst");
    const QPoint at = FileList()
                          ->visualItemRect(FileList()->findItems("a.tst", Qt::MatchExactly).front())
                          .center();
    QTest::mouseClick(FileList()->viewport(), Qt::RightButton, {}, at);
    QTest::mouseDClick(FileList()->viewport(), Qt::RightButton, {}, at);
    EXPECT_FALSE(window->Form().State().InQuiz);
    EXPECT_EQ(window->windowTitle(), "問題を選んでください");
    EXPECT_TRUE(FileList()->isVisible());
}

TEST_F(FileListMenuTest, TheAboutBoxTellsTheVersion) {
    BoxAnswerer answerer;
    MenuAnswerer menu("バージョン情報");
    RightClickFile("a.tst");
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].title, "バージョン情報");
    EXPECT_EQ(answerer.boxes[0].text, QtText(AboutText()));
    EXPECT_EQ(answerer.boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(window->windowTitle(), "問題を選んでください");
}

}  // namespace
