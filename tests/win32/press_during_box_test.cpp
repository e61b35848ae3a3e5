// OK pressed behind an open message box, as screen readers, voice control and UI Automation
// press it (BM_CLICK reaches a button of a window that its box has disabled): the press is
// dropped. One box at a time, the designed score, and the file list back at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driven_window.h"
#include "play/about_text.h"
#include "play/form_design.h"
#include "win32/control_ids.h"

namespace {

enum class BoxKind { Right, Wrong, Score };

struct PressCase {
    const char* name;
    BoxKind pressedIn;
};

void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

const Quiz kSums{"足し算",
                 {{"1 + 1 は？", 10, {"2"}}, {"2 + 2 は？", 20, {"4"}}, {"3 + 3 は？", 30, {"6"}}}};

class PressDuringBoxTest : public DrivenWindowTest, public testing::WithParamInterface<PressCase> {
protected:
    // With the box open, presses the window's OK twice as an accessibility tool would; once
    // the presses are handled, the box is still the only one.
    void PressOkBehindTheBox() {
        program_->Click(OkButton());
        program_->Click(OkButton());
        WaitForPostedMessages();
        EXPECT_EQ(OpenBoxes().size(), 1u) << "a press behind the box opened another";
    }
};

TEST_P(PressDuringBoxTest, IsDroppedAndTheQuizGoesOnAsDesigned) {
    folder_.Write("sums.tst", kSums);
    Start();
    StartQuiz("sums.tst");
    const bool right = GetParam().pressedIn != BoxKind::Wrong;
    std::vector<SeenBox> expected, seen;
    std::string previous;
    for (std::size_t asked = 0; asked < kSums.questions.size(); ++asked) {
        const QuizQuestion* question = NextQuestion(kSums, previous);
        ASSERT_NE(question, nullptr) << "no further question; label: " << WindowText(Label());
        previous = WindowText(Label());
        ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == AnswerBox(); }));
        const std::string& correct = question->answers.front();
        program_->Type(AnswerBox(), right ? correct : correct + "0");
        program_->Click(OkButton());
        expected.push_back(
            {kSums.title, right ? "正解です！" : "残念！　正解は、\n\"" + correct + "\"でした。"});
        ASSERT_NE(program_->WaitForBox().window, nullptr);
        if (GetParam().pressedIn != BoxKind::Score) PressOkBehindTheBox();
        for (const SeenBox& box : AnswerOpenBoxes()) seen.push_back(box);
    }
    ASSERT_NE(program_->WaitForBox().window, nullptr) << "no score box";
    // Enabled from the end of the load until the next one, behind the score box too: the press
    // behind it reaches the window, and only the window's logic drops it.
    EXPECT_TRUE(IsWindowEnabled(OkButton())) << "OK is grey behind the score box";
    if (GetParam().pressedIn == BoxKind::Score) PressOkBehindTheBox();
    expected.push_back(
        {kApplicationTitle, right ? "あなたの得点は、\r\nトータル：60点\r\n100点満点中：100点"
                                  : "あなたの得点は、\r\nトータル：0点\r\n100点満点中：0点"});
    for (const SeenBox& box : AnswerOpenBoxes()) seen.push_back(box);
    EXPECT_EQ(seen, expected);

    // The file list is back, OK with it, and the program runs on.
    EXPECT_TRUE(WaitUntil([&] { return WindowText(Window()) == kChoosingCaption; }));
    EXPECT_TRUE(IsWindowVisible(FileList()));
    EXPECT_EQ(SendMessageW(FileList(), LB_GETCOUNT, 0, 0), 1);
    EXPECT_TRUE(IsWindowEnabled(OkButton()));
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_TRUE(IsWindow(Window())) << "the program ended";
}

// The about box, opened from the system menu with a file picked, so that OK is enabled behind it:
// a press that got through would start the quiz inside the box.
class PressDuringAboutBoxTest : public DrivenWindowTest {};

TEST_F(PressDuringAboutBoxTest, IsDroppedAndNoQuizStarts) {
    folder_.Write("sums.tst", kSums);
    Start();
    PickFile("sums.tst");
    PostMessageW(Window(), WM_SYSCOMMAND, kAboutCommand, 0);
    ASSERT_NE(program_->WaitForBox().window, nullptr);
    EXPECT_TRUE(IsWindowEnabled(OkButton())) << "the press would not reach the logic";
    program_->Click(OkButton());
    program_->Click(OkButton());
    WaitForPostedMessages();
    const std::vector<SeenBox> seen = AnswerOpenBoxes();
    ASSERT_EQ(seen.size(), 1u) << "a press behind the box opened another";
    EXPECT_EQ(seen[0].title, kAboutTitle);
    WaitForPostedMessages();
    EXPECT_EQ(WindowText(Window()), kChoosingCaption) << "a quiz started";
    EXPECT_TRUE(IsWindowVisible(FileList()));
    EXPECT_TRUE(OpenBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Boxes, PressDuringBoxTest,
                         testing::Values(PressCase{"InTheRightAnswerBox", BoxKind::Right},
                                         PressCase{"InTheWrongAnswerBox", BoxKind::Wrong},
                                         PressCase{"InTheScoreBox", BoxKind::Score}),
                         [](const testing::TestParamInfo<PressCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
