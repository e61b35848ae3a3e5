// The table of whole quizzes, played in the real Qt window with the mouse and the keyboard. The
// Win32 window's driver plays the same table.
#include <QTest>
#include <algorithm>

#include "support/box_answerer.h"
#include "support/whole_quizzes.h"
#include "window_fixture.h"

namespace {

QString QText(const std::string& utf8) { return QString::fromStdString(utf8); }

class WholeQuizTest : public WindowTest, public testing::WithParamInterface<WholeQuiz> {
protected:
    void Press(QWidget* where) {
        if (GetParam().pressing == Pressing::Enter)
            PressReturn(where);
        else
            ClickOk();
    }

    // The step whose question the label shows.
    const WholeQuizStep* StepOnShow() const {
        const auto& steps = GetParam().steps;
        const auto step = std::find_if(steps.begin(), steps.end(), [&](const WholeQuizStep& s) {
            return QText(s.question) == QuestionLabel()->text();
        });
        return step == steps.end() ? nullptr : &*step;
    }

    void TypeAnswer(const WholeQuizStep& step) {
        ASSERT_TRUE(AnswerBox()->isVisible());
        ASSERT_FALSE(AnswerList()->isVisible());
        EXPECT_EQ(window->focusWidget(), AnswerBox());
        EXPECT_TRUE(AnswerBox()->text().isEmpty()) << "the last answer was left in the box";
        Type(AnswerBox(), QText(step.answer));
        Press(AnswerBox());
    }

    // Picks the answer with the arrow keys, as a student at the keyboard would.
    void PickAnswer(const WholeQuizStep& step) {
        ASSERT_TRUE(AnswerList()->isVisible());
        ASSERT_FALSE(AnswerBox()->isVisible());
        EXPECT_EQ(window->focusWidget(), AnswerList());
        EXPECT_EQ(AnswerList()->currentIndex(), -1) << "an answer is picked before the student";
        QStringList offered;
        for (int i = 0; i < AnswerList()->count(); ++i) offered << AnswerList()->itemText(i);
        // The test's random source keeps the file's order.
        QStringList choices;
        for (const std::string& choice : step.choices) choices << QText(choice);
        EXPECT_EQ(offered, choices);
        const int row = AnswerList()->findText(QText(step.answer));
        ASSERT_GE(row, 0);
        for (int i = 0; i <= row; ++i) QTest::keyClick(AnswerList(), Qt::Key_Down);
        ASSERT_EQ(AnswerList()->currentText(), QText(step.answer));
        Press(AnswerList());
    }

    void ExpectBox(const BoxAnswerer::Box& box, const std::string& text, const std::string& title,
                   QMessageBox::Icon icon) {
        EXPECT_EQ(box.text, QText(text));
        EXPECT_EQ(box.title, QText(title));
        EXPECT_EQ(box.icon, icon);
        EXPECT_EQ(box.buttons, QMessageBox::Ok);
        EXPECT_TRUE(box.applicationModal);
    }

    void Play() {
        const WholeQuiz& quiz = GetParam();
        BoxAnswerer answerer;
        ClickFile(QText(quiz.file));
        ASSERT_TRUE(OkButton()->isEnabled());
        Press(FileList());
        for (std::size_t asked = 0; asked < quiz.steps.size(); ++asked) {
            EXPECT_EQ(window->windowTitle(), QText(quiz.title));
            const WholeQuizStep* step = StepOnShow();
            ASSERT_NE(step, nullptr) << "the label shows " << QuestionLabel()->text().toStdString();
            if (step->choices.empty())
                TypeAnswer(*step);
            else
                PickAnswer(*step);
            // Each answer is judged at once (and the last answer's box is followed by the score).
            ASSERT_GT(answerer.boxes.size(), asked);
            ExpectBox(answerer.boxes[asked], step->box, quiz.title,
                      step->right ? QMessageBox::Warning : QMessageBox::Critical);
        }
        ASSERT_EQ(answerer.boxes.size(), quiz.steps.size() + 1);
        ExpectBox(answerer.boxes.back(), quiz.report, "ブリモラ", QMessageBox::Information);

        // Back to choosing, with the file still picked for another round.
        EXPECT_EQ(window->windowTitle(), "問題を選んでください");
        EXPECT_TRUE(FileList()->isVisible());
        EXPECT_EQ(window->focusWidget(), FileList());
        EXPECT_FALSE(window->Form().State().InQuiz);
        EXPECT_EQ(window->SelectedFileName(), quiz.file);
    }
};

TEST_P(WholeQuizTest, EveryBoxSaysWhatItShouldAndTheListComesBack) {
    folder.Write(GetParam().file, QuizLines(GetParam().lines));
    OpenWindow();
    Play();
    // The next round of the same quiz starts afresh.
    Play();
}

INSTANTIATE_TEST_SUITE_P(Table, WholeQuizTest, testing::ValuesIn(kWholeQuizzes),
                         [](const testing::TestParamInfo<WholeQuiz>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
