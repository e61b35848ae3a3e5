// The main window's OK pressed while one of the program's boxes is open, as a screen reader, voice
// control or UI automation presses it (the button stays enabled behind a modal box): the press
// is dropped, whether it comes through the accessibility action or as a click. One box shows at
// a time, the score is the designed one, and the window comes back to choosing.
#include <QAccessible>
#include <QAction>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>

#include "play/about_text.h"
#include "support/box_answerer.h"
#include "window/shown_text.h"
#include "window_fixture.h"

namespace {

enum class Press { AccessibilityAction, Click };

// Answers every box other than `open` that shows while it lives, recording its text: a press that
// got through would open one inside the box being pressed in.
class StrayBoxes {
public:
    explicit StrayBoxes(const QMessageBox& open) : open_(open) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerStrayBox(); });
        timer_.start();
    }

    QStringList texts;

private:
    void AnswerStrayBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == &open_ || !box->isVisible()) return;
        if (!box->windowHandle() || !box->windowHandle()->isExposed()) return;
        texts << box->text();
        QTest::keyClick(box, Qt::Key_Return);
    }

    const QMessageBox& open_;
    QTimer timer_;
};

class PressDuringBoxTest : public WindowTest {
protected:
    void SetUp() override {
        WriteQuiz("q.tst",
                  {"T", "1,10", "Q1", "A1", "1,20", "Q2", "A2", "1,30", "Q3", "A3", "[END]"});
        WriteQuiz("r.tst", {"R", "問題1", "Q1", "A1", "[END]"});  // its head line is no numbers
        OpenWindow();
        answerer.onBox = [this](QMessageBox& box) {
            if (static_cast<int>(answerer.boxes.size()) - 1 == pressInBox) PressOkDuring(box);
        };
    }

    // Presses OK the way under test and waits until the press has been delivered.
    void PressOk(Press press) {
        QPushButton* ok = OkButton();
        if (press == Press::Click) {
            ok->click();
            return;
        }
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(ok);
        ASSERT_NE(button, nullptr);
        QAccessibleActionInterface* actions = button->actionInterface();
        ASSERT_NE(actions, nullptr);
        // A disabled button offers no press to a screen reader.
        if (!actions->actionNames().contains(QAccessibleActionInterface::pressAction())) return;
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Qt shows the button down for a moment and clicks it from a timer.
        EXPECT_TRUE(QTest::qWaitFor([ok] { return !ok->isDown(); }, 5000));
    }

    void PressOkDuring(const QMessageBox& box) {
        StrayBoxes strays(box);
        okEnabledInBox = OkButton()->isEnabled();
        PressOk(GetPress());
        QCoreApplication::processEvents();
        strayBoxes << strays.texts;
    }

    void PlayQuiz(std::initializer_list<const char*> answers) {
        ClickFile("q.tst");
        ClickOk();
        for (const char* answer : answers) {
            if (!AnswerBox()->isVisible()) return;
            Type(AnswerBox(), QString::fromUtf8(answer));
            PressReturn(AnswerBox());
        }
    }

    QStringList BoxTexts() const {
        QStringList texts;
        for (const BoxAnswerer::Box& box : answerer.boxes) texts << box.text;
        return texts;
    }

    void ExpectChoosingAgain() {
        EXPECT_TRUE(FileList()->isVisible());
        EXPECT_FALSE(AnswerBox()->isVisible());
        EXPECT_EQ(window->windowTitle(), "問題を選んでください");
        EXPECT_FALSE(window->Form().State().InQuiz);
    }

    virtual Press GetPress() const = 0;

    BoxAnswerer answerer;
    int pressInBox = -1;  // the index of the box to press OK in
    QStringList strayBoxes;
    // Where OK is enabled behind the box, the press reaches the window and only the logic drops
    // it; behind the others, Qt itself refuses it.
    std::optional<bool> okEnabledInBox;
};

const QStringList kQuizBoxes = {"正解です！", "残念！　正解は、\n\"A2\"でした。", "正解です！",
                                "あなたの得点は、\nトータル：40点\n100点満点中：66点"};

// The quiz's boxes: the right answer, the wrong one, the score.
class PressDuringQuizBoxTest : public PressDuringBoxTest,
                               public testing::WithParamInterface<std::tuple<int, Press>> {
protected:
    Press GetPress() const override { return std::get<1>(GetParam()); }
};

TEST_P(PressDuringQuizBoxTest, ThePressIsDroppedAndTheQuizEndsAsDesigned) {
    pressInBox = std::get<0>(GetParam());
    PlayQuiz({"A1", "x", "A3"});
    // Enabled from the end of the load until the next one, behind the score box too.
    EXPECT_EQ(okEnabledInBox, true);
    EXPECT_EQ(strayBoxes, QStringList());
    EXPECT_EQ(BoxTexts(), kQuizBoxes);
    ExpectChoosingAgain();
    EXPECT_EQ(window->SelectedFileName(), "q.tst");
}

std::string PressName(Press press) {
    return press == Press::Click ? "Click" : "AccessibilityAction";
}

void PrintTo(Press press, std::ostream* os) { *os << PressName(press); }

std::string QuizBoxCaseName(const testing::TestParamInfo<std::tuple<int, Press>>& info) {
    const char* const boxes[] = {"RightAnswer", "WrongAnswer", "", "Score"};
    return boxes[std::get<0>(info.param)] + PressName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Boxes, PressDuringQuizBoxTest,
                         testing::Combine(testing::Values(0, 1, 3),
                                          testing::Values(Press::AccessibilityAction,
                                                          Press::Click)),
                         QuizBoxCaseName);

// The boxes shown while a file is chosen: a file that cannot be read (OK is off behind it, as the
// load turned it off), the path given at start and the about box (a file is picked, so OK is on).
class PressDuringChoosingBoxTest : public PressDuringBoxTest,
                                   public testing::WithParamInterface<Press> {
protected:
    Press GetPress() const override { return GetParam(); }

    void WaitForBoxes(std::size_t count) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return answerer.boxes.size() >= count; }, 5000));
    }

    QAction* AboutAction() const {
        for (QAction* action : FileList()->actions())
            if (action->text() == "バージョン情報") return action;
        return nullptr;
    }
};

TEST_P(PressDuringChoosingBoxTest, InTheBoxOfAFileThatCannotBeRead) {
    pressInBox = 0;
    ClickFile("r.tst");
    ClickOk();
    EXPECT_EQ(okEnabledInBox, false);
    EXPECT_EQ(strayBoxes, QStringList());
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].icon, QMessageBox::Critical);
    ExpectChoosingAgain();
}

TEST_P(PressDuringChoosingBoxTest, InTheBoxAboutThePathGivenAtStart) {
    pressInBox = 0;
    ClickFile("q.tst");
    window->TellAtStart("「/存在しない」が見つかりません。", "/存在しない");
    WaitForBoxes(1);
    EXPECT_EQ(okEnabledInBox, true);
    EXPECT_EQ(strayBoxes, QStringList());
    EXPECT_EQ(BoxTexts(), QStringList({"「/存在しない」が見つかりません。"}));
    ExpectChoosingAgain();
}

TEST_P(PressDuringChoosingBoxTest, InTheAboutBox) {
    pressInBox = 0;
    ClickFile("q.tst");
    ASSERT_NE(AboutAction(), nullptr);
    AboutAction()->trigger();
    EXPECT_EQ(okEnabledInBox, true);
    EXPECT_EQ(strayBoxes, QStringList());
    EXPECT_EQ(BoxTexts(), QStringList({QtText(AboutText())}));
    ExpectChoosingAgain();
}

// While the box is open the form offers no item of the list's menu, also to the refresh a press
// in the box makes; once the box is gone the picked file can be checked again.
TEST_P(PressDuringChoosingBoxTest, TheCheckIsOfferedAgainAfterTheBoxAboutThePathGivenAtStart) {
    pressInBox = 0;
    ClickFile("q.tst");
    window->TellAtStart("「/存在しない」が見つかりません。", "/存在しない");
    WaitForBoxes(1);
    const QList<QAction*> actions = FileList()->actions();
    const auto check = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
        return action->text() == "問題ファイルを確かめる";
    });
    ASSERT_NE(check, actions.end());
    EXPECT_TRUE((*check)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Presses, PressDuringChoosingBoxTest,
                         testing::Values(Press::AccessibilityAction, Press::Click),
                         [](const auto& info) { return PressName(info.param); });

}  // namespace
