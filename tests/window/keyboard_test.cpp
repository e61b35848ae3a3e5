/*
 * Sends key and input method events to the answer controls and counts how often OK is clicked,
 * using a QSignalSpy on its clicked signal. The fixture starts a real quiz, then each test puts
 * the answer box or the list on show itself, whatever the current question asks for. A press on OK
 * may open a message box, so the fixture's BoxAnswerer has to live as long as the test.
 */
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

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

    BoxAnswerer answerer;  // the press may well judge the answer
    // Held by pointer because the OK button it watches exists only once SetUp has opened the
    // window.
    std::unique_ptr<QSignalSpy> spy;
};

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
