// The file list's context menu: a right click opens it and picks nothing; it offers another
// folder, a quiz file made from a spreadsheet, the picked file checked, the class summary in the
// browser, and the about box.
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <filesystem>

#include "play/about_text.h"
#include "quiz/native_path.h"
#include "support/box_answerer.h"
#include "window/report_dialog.h"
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
    QStringList disabled;  // those of the last menu that cannot be chosen

private:
    void AnswerOpenMenu() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible()) return;
        ++opened;
        commands.clear();
        disabled.clear();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            commands << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (!action->isSeparator() && !action->isEnabled()) disabled << action->text();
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
    EXPECT_EQ(menu.commands,
              QStringList({"フォルダーを開く…", "問題ファイルを作る…", "問題ファイルを確かめる",
                           "結果のまとめを見る", "-", "バージョン情報"}));
    // Nothing picked, nothing to check; no results folder, nothing to sum up.
    EXPECT_EQ(menu.disabled, QStringList({"問題ファイルを確かめる", "結果のまとめを見る"}));
    EXPECT_EQ(window->SelectedFileName(), "");
    EXPECT_FALSE(OkButton()->isEnabled());

    ClickFile("a.tst");
    RightClickFile("b.tst");
    EXPECT_EQ(menu.opened, 2);
    EXPECT_EQ(menu.disabled, QStringList({"結果のまとめを見る"}));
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

// Plays the teacher at every file chooser opened while it lives: chooses `file` and counts the
// choosers.
class FileChooserAnswerer {
public:
    explicit FileChooserAnswerer(QString file) : file_(std::move(file)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenChooser(); });
        timer_.start();
    }

    int asked = 0;
    QStringList filters;

private:
    void AnswerOpenChooser() {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!chooser || !chooser->isVisible()) return;
        ++asked;
        filters = chooser->nameFilters();
        chooser->selectFile(file_);
        static_cast<QDialog*>(chooser)->accept();
    }

    QString file_;
    QTimer timer_;
};

// Plays the teacher at every report opened while it lives: records its title and text, then
// closes it with Enter from the text, where the focus is.
class ReportAnswerer {
public:
    ReportAnswerer() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenReport(); });
        timer_.start();
    }

    QStringList titles;
    QStringList texts;
    bool focusOnText = false;
    bool readOnly = false;

private:
    void AnswerOpenReport() {
        auto* report = qobject_cast<ReportDialog*>(QApplication::activeModalWidget());
        if (!report || !report->isVisible()) return;
        titles << report->windowTitle();
        texts << report->TextView()->toPlainText();
        focusOnText = report->focusWidget() == report->TextView();
        readOnly = report->TextView()->isReadOnly();
        QTest::keyClick(report->TextView(), Qt::Key_Return);
        // A report Enter did not close is closed here, so that the test ends all the same.
        if (report->isVisible()) {
            stayedOpen = true;
            report->reject();
        }
    }

    QTimer timer_;

public:
    bool stayedOpen = false;
};

TEST_F(FileListMenuTest, AQuizFileMadeFromASpreadsheetIsListedAndPicked) {
    TempFolder sources;
    const auto source = sources.Write("単語.csv", "犬,dog\n問題だけ,\n");
    BoxAnswerer answerer;
    FileChooserAnswerer chooser(QString::fromStdString(Utf8FromPath(source)));
    MenuAnswerer menu("問題ファイルを作る…");
    RightClickFile("a.tst");
    EXPECT_EQ(chooser.asked, 1);
    EXPECT_EQ(chooser.filters, QStringList({"表計算 (*.csv *.tsv *.txt)", "GIFT (*.gift *.txt)",
                                            "Moodle XML (*.xml)", "すべてのファイル (*)"}));
    EXPECT_EQ(ListedFiles(), QStringList({"a.tst", "b.tst", "単語.tst"}));
    EXPECT_EQ(window->SelectedFileName(), "単語.tst");
    EXPECT_TRUE(OkButton()->isEnabled());
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_TRUE(answerer.boxes[0].text.contains("「単語.tst」を作りました（1 問）"));
    EXPECT_TRUE(answerer.boxes[0].text.contains("2 行目 取り込めません"));
}

// A short report is a box; a long one the scrolling view, closed from the keyboard.
TEST_F(FileListMenuTest, ThePickedFilesReportIsABoxOrAScrollingView) {
    WriteQuiz("bad.tst", {"T", "7,1", "Q"});
    const std::string longTitle(kReportBoxLength.characters, 'x');
    WriteQuiz("long.tst", {longTitle, "7,1", "Q"});
    OpenWindow();
    BoxAnswerer answerer;
    ReportAnswerer reports;
    MenuAnswerer menu("問題ファイルを確かめる");
    ClickFile("bad.tst");
    RightClickFile("bad.tst");
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].title, "問題ファイルを確かめる");
    EXPECT_TRUE(answerer.boxes[0].text.contains("2 行目 エラー"));
    EXPECT_TRUE(reports.texts.isEmpty());

    ClickFile("long.tst");
    RightClickFile("long.tst");
    EXPECT_EQ(answerer.boxes.size(), 1u);
    ASSERT_EQ(reports.texts.size(), 1);
    EXPECT_EQ(reports.titles[0], "問題ファイルを確かめる");
    EXPECT_TRUE(reports.texts[0].contains(QString::fromStdString(longTitle)));
    EXPECT_TRUE(reports.texts[0].contains("2 行目 エラー"));
    EXPECT_TRUE(reports.focusOnText);
    EXPECT_TRUE(reports.readOnly);
    EXPECT_FALSE(reports.stayedOpen);
}

// Takes the place of the system's browser for file: addresses while it lives.
class BrowserRecorder : public QObject {
    Q_OBJECT

public:
    BrowserRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~BrowserRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

TEST_F(FileListMenuTest, TheClassSummaryIsAPageOpenedInTheBrowser) {
    folder.Write("burimora.ini", "[results]\r\nfolder = 結果\r\n");
    std::filesystem::create_directory(folder.Path() / PathFromUtf8("結果"));
    OpenWindow();
    BoxAnswerer answerer;
    BrowserRecorder browser;
    MenuAnswerer menu("結果のまとめを見る");
    RightClickFile("a.tst");
    EXPECT_EQ(menu.disabled, QStringList({"問題ファイルを確かめる"}));
    EXPECT_TRUE(answerer.boxes.empty());
    ASSERT_EQ(browser.opened.size(), 1);
    ASSERT_TRUE(browser.opened[0].isLocalFile()) << browser.opened[0].toString().toStdString();
    const std::filesystem::path page =
        PathFromUtf8(QFile::encodeName(browser.opened[0].toLocalFile()).toStdString());
    EXPECT_TRUE(std::filesystem::is_regular_file(page));
    EXPECT_EQ(page.parent_path(), std::filesystem::temp_directory_path());
    EXPECT_EQ(Utf8FromPath(page.filename()).rfind("burimora-結果-", 0), 0u);
    EXPECT_EQ(page.extension(), ".html");
    std::filesystem::remove(page);
}

}  // namespace

#include "file_list_menu_test.moc"
