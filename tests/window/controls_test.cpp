/*
 * Drives the open quiz window through its own methods, then reads the Qt widgets, the native title
 * and the recorded message boxes to see what the user would see. Texts go in as UTF-8 strings and
 * appear as QString, and a picked choice must come back through SelectedChoice exactly as it was
 * added. Where a test shows a box, its BoxAnswerer has to exist beforehand, because it presses
 * Enter from a timer while the box is open.
 */
#include <QAccessible>
#include <QTest>
#include <QWindow>

#include "support/box_answerer.h"
#include "window/shown_text.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, OpensInItsDesignState) {
    OpenWindow();
    EXPECT_EQ(window->windowTitle(), "問題を選んでください");
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(FileList()->isVisible());
    EXPECT_TRUE(QuestionLabel()->text().isEmpty());
    EXPECT_FALSE(AnswerBox()->isVisible());
    EXPECT_FALSE(AnswerList()->isVisible());
    // No file is picked yet, so there is nothing for OK to start.
    EXPECT_FALSE(OkButton()->isEnabled());
    EXPECT_TRUE(OkButton()->isDefault());
    EXPECT_EQ(OkButton()->text(), "OK");
    EXPECT_FALSE(AnswerList()->isEditable());
    EXPECT_TRUE(QuestionLabel()->wordWrap());
}

TEST_F(WindowTest, AFilledListHasNoChoicePicked) {
    OpenWindow();
    // The first round fills an empty list, the second one where ウ is still picked. A count of 3
    // rather than 6 shows that ClearChoices dropped the old lines.
    for (int round = 0; round < 2; ++round) {
        window->ClearChoices();
        for (const char* choice : {"ア", "イ", "ウ"}) window->AddChoice(choice);
        EXPECT_EQ(AnswerList()->count(), 3);
        // Qt makes the first item added to an empty combo box current, so that pick has to be
        // undone; otherwise ア would pass for an answer nobody chose.
        EXPECT_EQ(AnswerList()->currentIndex(), -1);
        EXPECT_TRUE(AnswerList()->currentText().isEmpty());
        EXPECT_EQ(window->SelectedChoice(), "");
        AnswerList()->setCurrentIndex(2);  // the student's pick, dropped by the next filling
        EXPECT_EQ(window->SelectedChoice(), "ウ");
    }
}

// A list of answer lines as long as a quiz line may be: shown shortened, picked whole.
TEST_F(WindowTest, ALongAnswerLineIsShownShortenedAndPickedWhole) {
    OpenWindow();
    const std::string longLine(64 * 1024, 'x');
    window->ClearChoices();
    window->AddChoice("短い");
    window->AddChoice(longLine);
    EXPECT_EQ(AnswerList()->itemText(0), "短い");
    EXPECT_LE(static_cast<std::size_t>(AnswerList()->itemText(1).size()),
              kTitleShownLength.characters);
    AnswerList()->setCurrentIndex(1);
    // The item holds only the shortened text, so the full 65,536 characters cannot be read back
    // from itemText.
    EXPECT_EQ(window->SelectedChoice(), longLine);
    AnswerList()->setCurrentIndex(0);
    EXPECT_EQ(window->SelectedChoice(), "短い");
}

TEST_F(WindowTest, TextsWithMarkupAreShownAsWritten) {
    OpenWindow();
    // Each piece means something to Qt: tags to rich text, & to shortcut letters, [*] to the
    // modified mark in a window title.
    const std::string markup = "<b>太字</b> & <img src=\"x.png\"> [*]";
    const QString shown = QString::fromStdString(markup);

    window->SetLabelText(markup + "\r\n2行目");
    EXPECT_EQ(QuestionLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(QuestionLabel()->text(), shown + "\n2行目");

    window->ClearChoices();
    window->AddChoice(markup);
    EXPECT_EQ(AnswerList()->itemText(0), shown);

    window->SetCaption(markup);
    // The native title is what Qt hands to the window system, with the [*] markers already dealt
    // with; windowTitle() returns the text as it was set.
    EXPECT_EQ(window->windowHandle()->title(), shown);

    BoxAnswerer answerer;
    window->ShowMessage(markup, markup, MessageIcon::Stop);
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].format, Qt::PlainText);
    EXPECT_EQ(answerer.boxes[0].text, shown);
    EXPECT_EQ(answerer.boxes[0].title, shown);
    EXPECT_EQ(answerer.boxes[0].icon, QMessageBox::Critical);
}

TEST_F(WindowTest, MessageBoxesCarryTheirIcons) {
    OpenWindow();
    BoxAnswerer answerer;
    window->ShowMessage("a", "t", MessageIcon::Exclamation);
    window->ShowMessage("b", "t", MessageIcon::Stop);
    window->ShowMessage("c", "t", MessageIcon::Information);
    ASSERT_EQ(answerer.boxes.size(), 3u);
    EXPECT_EQ(answerer.boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(answerer.boxes[1].icon, QMessageBox::Critical);
    EXPECT_EQ(answerer.boxes[2].icon, QMessageBox::Information);
    for (const BoxAnswerer::Box& box : answerer.boxes) {
        EXPECT_EQ(box.buttons, QMessageBox::Ok);
        EXPECT_TRUE(box.applicationModal);
    }
}

TEST_F(WindowTest, BusyPointerIsShownAndTakenBack) {
    OpenWindow();
    window->SetBusyPointer(true);
    // ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // Qt stacks override cursors, so null afterwards shows that one call with false balances the
    // one with true.
    window->SetBusyPointer(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
