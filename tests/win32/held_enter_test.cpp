// Only the press of Enter that goes down presses OK: the repeats of a key held down (WM_KEYDOWN
// with the previous-state bit set) press nothing, wherever the focus is, also once a box that the
// press closed has gone; a fresh press still presses OK at once.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "driven_window.h"
#include "play/form_design.h"

namespace {

const Quiz kTyped{"入力", {{"1 + 1 は？", 10, {"2"}}}};
const Quiz kListed{"一覧", {{"どれ？", 10, {"これ", "それ", "あれ"}}}};
const Quiz kTwo{"二問", {{"2 + 2 は？", 10, {"4"}}, {"3 + 3 は？", 10, {"6"}}}};

enum class Place { FileList, AnswerBox, AnswerList, OkButton };

struct PlaceCase {
    const char* name;
    Place place;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class HeldEnterTest : public DrivenWindowTest {
protected:
    // Holds Enter down on `target` while the keyboard repeats it, and waits until the program has
    // handled the repeats; false, and a failure, if one of them pressed OK (a box opened).
    bool HoldEnter(HWND target) {
        for (int i = 0; i < 3; ++i) program_->RepeatKey(target, VK_RETURN);
        WaitForPostedMessages();
        EXPECT_EQ(program_->BoxNow(), nullptr) << "a repeat of Enter pressed OK";
        return program_->BoxNow() == nullptr;
    }

    // Waits for the program's box and closes it with Enter, on its button as the box's own focus
    // has it; returns its text.
    std::string CloseBoxWithEnter() {
        const OpenBox box = program_->WaitForBox();
        EXPECT_NE(box.window, nullptr) << "no box opened";
        if (!box.window) return "";
        program_->PressKey(GetDlgItem(box.window, IDOK), VK_RETURN);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box.window); })) << "Enter left the box open";
        return box.text;
    }

    // Waits until `control` has the focus, and returns it.
    HWND FocusedOn(HWND control) {
        EXPECT_TRUE(WaitUntil([&] { return program_->Focus() == control; }))
            << "the focus is not where the test put it";
        return control;
    }

    // Brings the window to where the focus is on `place`, with an answer given, and returns it.
    HWND FocusOn(Place place) {
        switch (place) {
            case Place::FileList:
                PickFile("typed.tst");
                return FocusedOn(FileList());
            case Place::AnswerBox:
                StartQuiz("typed.tst");
                program_->Type(FocusedOn(AnswerBox()), "2");
                return AnswerBox();
            case Place::AnswerList:
                StartQuiz("listed.tst");
                SendMessageW(FocusedOn(AnswerList()), CB_SETCURSEL, 0, 0);
                return AnswerList();
            case Place::OkButton:
                StartQuiz("typed.tst");
                // Tab from the answer box goes to OK, the list being hidden.
                program_->PressKey(FocusedOn(AnswerBox()), VK_TAB);
                return FocusedOn(OkButton());
        }
        return nullptr;
    }
};

class HeldEnterPlaceTest : public HeldEnterTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(HeldEnterPlaceTest, OnlyTheFreshPressPressesOk) {
    folder_.Write("typed.tst", kTyped);
    folder_.Write("listed.tst", kListed);
    Start();
    const Place place = GetParam().place;
    HWND focus = FocusOn(place);
    ASSERT_NE(focus, nullptr);
    ASSERT_TRUE(HoldEnter(focus));
    if (place == Place::FileList)
        EXPECT_EQ(WindowText(Window()), kChoosingCaption) << "a repeat of Enter started the quiz";
    program_->PressKey(focus, VK_RETURN);
    if (place == Place::FileList) {
        EXPECT_TRUE(WaitUntil([&] { return WindowText(Window()) == kTyped.title; }))
            << "a fresh Enter did not start the quiz";
    } else {
        EXPECT_NE(AnswerNextBox().text, "") << "a fresh Enter did not press OK";
    }
}

INSTANTIATE_TEST_SUITE_P(Places, HeldEnterPlaceTest,
                         testing::Values(PlaceCase{"InTheFileList", Place::FileList},
                                         PlaceCase{"InTheAnswerBox", Place::AnswerBox},
                                         PlaceCase{"InTheAnswerList", Place::AnswerList},
                                         PlaceCase{"OnTheOkButton", Place::OkButton}),
                         [](const testing::TestParamInfo<PlaceCase>& info) {
                             return std::string(info.param.name);
                         });

// Each box closed by the Enter that answered it, held: the box goes on the press, and the
// repeats reach the window, where they answer neither the next question nor, after the score
// box, the file list.
TEST_F(HeldEnterTest, EnterHeldOnEachBoxAnswersNothingAfterIt) {
    folder_.Write("two.tst", kTwo);
    Start();
    StartQuiz("two.tst");
    std::vector<std::string> boxes;
    std::string previous;
    for (std::size_t asked = 0; asked < kTwo.questions.size(); ++asked) {
        const QuizQuestion* question = NextQuestion(kTwo, previous);
        ASSERT_NE(question, nullptr) << "no further question; label: " << WindowText(Label());
        previous = WindowText(Label());
        program_->Type(FocusedOn(AnswerBox()), question->answers.front());
        program_->PressKey(AnswerBox(), VK_RETURN);
        boxes.push_back(CloseBoxWithEnter());
        // The next question shows as the box goes; after the last one the score box comes.
        if (asked + 1 < kTwo.questions.size()) ASSERT_TRUE(HoldEnter(FocusedOn(AnswerBox())));
    }
    boxes.push_back(CloseBoxWithEnter());
    EXPECT_EQ(boxes, (std::vector<std::string>{"正解です！", "正解です！",
                                               "あなたの得点は、\r\nトータル：20点\r\n"
                                               "100点満点中：100点"}));
    ASSERT_TRUE(HoldEnter(FocusedOn(FileList())));
    EXPECT_EQ(WindowText(Window()), kChoosingCaption) << "a repeat of Enter started the quiz again";
}

}  // namespace
