#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <string>

#include "support/box_answerer.h"
#include "window_fixture.h"

namespace {

// Enter reaches the OK button from the answer box and from the closed list, as a student playing
// by keyboard needs. The quiz is started for real; the answer entry is then put on show through
// the window's operations, as the quiz logic does.
class EnterKeyTest : public WindowTest {
protected:
    // The spy is made last, so the click that starts the quiz is not counted. With three
    // questions, one is left even if both presses of a test judge an answer.
    void SetUp() override {
        WriteQuiz("q.tst", {"T", "1,1", "Q1", "A", "1,1", "Q2", "A", "1,1", "Q3", "A", "[END]"});
        OpenWindow();
        ClickFile("q.tst");
        ClickOk();
        spy = std::make_unique<QSignalSpy>(OkButton(), &QPushButton::clicked);
    }

    void ShowAnswerBox() {
        window->Hide(Control::AnswerList);
        window->Show(Control::AnswerBox);
        window->SetFocus(Control::AnswerBox);
    }

    void ShowChoices() {
        window->Hide(Control::AnswerBox);
        window->ClearChoices();
        for (const char* choice : {"北", "南", "東"}) window->AddChoice(choice);
        window->Show(Control::AnswerList);
        window->SetFocus(Control::AnswerList);
    }

    void ShowFileList() {
        window->Hide(Control::AnswerBox);
        window->Hide(Control::AnswerList);
        window->Show(Control::FileList);
        window->SetFocus(Control::FileList);
    }

    BoxAnswerer answerer;  // the press may well judge the answer
    // Held by pointer because the OK button it watches exists only once SetUp has opened the
    // window.
    std::unique_ptr<QSignalSpy> spy;
};

// A key held down: its press again and again, as the keyboard repeats it.
void SendRepeat(QWidget* widget, Qt::Key key) {
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QStringLiteral("\r"), true);
    QApplication::sendEvent(widget, &repeat);
}

TEST_F(EnterKeyTest, EnterInTheAnswerBoxPressesOk) {
    ShowAnswerBox();
    // Qt tells the main Return key from the keypad's Enter, which arrives with the keypad
    // modifier.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        spy->clear();
        // A disabled button emits no clicked signal, and the first press may have changed its
        // state.
        window->SetOkEnabled(true);
        QTest::keyClick(AnswerBox(), key,
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(spy->count(), 1) << key;
    }
}

TEST_F(EnterKeyTest, EnterInTheClosedListPressesOkAndInTheOpenListOnlyPicks) {
    ShowChoices();
    AnswerList()->showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(AnswerList()->view(), Qt::Key_Down);
    // Which row Down reaches from an unpicked list is left to Qt, so the text is read here, before
    // Return closes the popup.
    const QString highlighted = AnswerList()->view()->currentIndex().data().toString();
    ASSERT_FALSE(highlighted.isEmpty());
    QTest::keyClick(AnswerList()->view(), Qt::Key_Return);
    EXPECT_EQ(spy->count(), 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(window->SelectedChoice(), highlighted.toStdString());

    PressReturn(AnswerList());
    EXPECT_EQ(spy->count(), 1);
}

// Only the press that goes down is the student's: the repeats of an Enter held down press nothing,
// wherever the focus is, while a fresh press still presses OK at once.
TEST_F(EnterKeyTest, AHeldEnterPressesOkOnlyAsItGoesDown) {
    struct FocusCase {
        const char* name;
        std::function<QWidget*()> focus;
    };
    const FocusCase cases[] = {
        {"answer box",
         [this] {
             ShowAnswerBox();
             return AnswerBox();
         }},
        {"answer list",
         [this] {
             ShowChoices();
             return AnswerList();
         }},
        {"file list",
         [this] {
             ShowFileList();
             return FileList();
         }},
        {"OK button",
         [this] {
             OkButton()->setFocus();
             return OkButton();
         }},
    };
    for (const FocusCase& c : cases) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(std::string(c.name) + (key == Qt::Key_Enter ? ", keypad" : ""));
            QWidget* focused = c.focus();
            ASSERT_EQ(window->focusWidget(), focused);
            window->SetOkEnabled(true);
            spy->clear();
            for (int i = 0; i < 3; ++i) SendRepeat(focused, key);
            EXPECT_EQ(spy->count(), 0) << "a repeat pressed OK";
            QTest::keyClick(focused, key,
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_EQ(spy->count(), 1) << "a fresh press did not";
        }
    }
}

// The box closes on the press that goes down; the repeats of the Enter still held reach the
// window, where they must answer neither the question shown next nor, after the score box, the
// file list.
class HeldEnterTest : public WindowTest {};

TEST_F(HeldEnterTest, EnterHeldOnABoxAnswersNothingAfterIt) {
    WriteQuiz("two.tst", {"二問", "1,10", "Q1", "A1", "1,10", "Q2", "A2", "[END]"});
    OpenWindow();
    BoxAnswerer answerer;  // answers each box with Enter
    ClickFile("two.tst");
    ClickOk();
    for (const char* answer : {"A1", "A2"}) {
        ASSERT_EQ(window->focusWidget(), AnswerBox());
        Type(AnswerBox(), answer);
        PressReturn(AnswerBox());
        // The window's focus, where its keys go once the box has gone.
        for (int i = 0; i < 3; ++i) SendRepeat(window->focusWidget(), Qt::Key_Return);
    }
    QStringList texts;
    for (const BoxAnswerer::Box& box : answerer.boxes) texts << box.text;
    EXPECT_EQ(texts, QStringList({"正解です！", "正解です！",
                                  "あなたの得点は、\nトータル：20点\n100点満点中：100点"}));
    EXPECT_EQ(window->focusWidget(), FileList());
    EXPECT_EQ(window->windowTitle(), "問題を選んでください") << "a repeat started the quiz again";
}

TEST_F(EnterKeyTest, EnterThatCommitsACompositionDoesNotPressOk) {
    ShowAnswerBox();
    // Text still being composed, not yet part of the answer. Return at this point belongs to the
    // input method; taking it as OK would judge an unfinished answer.
    QInputMethodEvent composing("ふじさん", {});
    QApplication::sendEvent(AnswerBox(), &composing);
    PressReturn(AnswerBox());
    EXPECT_EQ(spy->count(), 0);

    // An event with a commit string and no composing text ends the composition, after which Return
    // presses OK again.
    QInputMethodEvent commit;
    commit.setCommitString("富士山");
    QApplication::sendEvent(AnswerBox(), &commit);
    EXPECT_EQ(window->AnswerText(), "富士山");
    PressReturn(AnswerBox());
    EXPECT_EQ(spy->count(), 1);
}

// A QDialog closes on Escape by default. The key is sent to the answer box and to the window
// itself, so neither path may end the quiz.
TEST_F(EnterKeyTest, EscapeLeavesTheWindowOpen) {
    ShowAnswerBox();
    QTest::keyClick(AnswerBox(), Qt::Key_Escape);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->IsClosed());
}

}  // namespace
