// Qt's own texts in the window read Japanese, as the program's own do: the folder chooser and
// the answer box's context menu. The test program loads Qt's translation as the program does.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "window/qt_translation.h"
#include "window_fixture.h"

namespace {

bool IsJapanese(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3040; });
}

TEST_F(WindowTest, TheAnswerBoxsMenuReadsJapanese) {
    OpenWindow();
    std::unique_ptr<QMenu> menu(AnswerBox()->createStandardContextMenu());
    QStringList commands;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) commands << action->text();
    ASSERT_GE(commands.size(), 5);  // undo, redo, cut, copy, paste, delete, select all
    for (const QString& command : commands)
        EXPECT_TRUE(IsJapanese(command)) << command.toStdString();
}

TEST_F(WindowTest, TheFolderChoosersButtonsAndLabelsReadJapanese) {
    OpenWindow();
    QStringList texts;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!chooser || !chooser->isVisible()) return;
        for (QAbstractButton* button : chooser->findChild<QDialogButtonBox*>()->buttons())
            texts << button->text();
        for (QLabel* label : chooser->findChildren<QLabel*>())
            if (!label->text().isEmpty()) texts << label->text();
        chooser->reject();
    });
    timer.start(0);
    QTest::keyClick(FileList(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_GE(texts.size(), 4);  // choose and cancel; look in, the name and the type of file
    for (const QString& text : texts) EXPECT_TRUE(IsJapanese(text)) << text.toStdString();
}

// Where the translation is missing, Qt keeps its own texts and the program runs on.
TEST(QtTranslationTest, AMissingTranslationIsNoFault) {
    EXPECT_FALSE(InstallQtJapanese(QStringLiteral("/nonexistent/translations")));
}

}  // namespace
