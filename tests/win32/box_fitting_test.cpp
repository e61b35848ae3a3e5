// A box naming a very long answer from a real quiz file lies within the screen, and its OK is
// pressed where it stands, with the mouse, as a student would press it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "box_place.h"
#include "driven_window.h"
#include "play/form_design.h"

namespace {

struct LongAnswer {
    const char* what;
    std::string answer;
};

void PrintTo(const LongAnswer& c, std::ostream* out) { *out << c.what; }

std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

void ClickAt(POINT where) {
    SetCursorPos(where.x, where.y);
    INPUT press[2]{};
    press[0].type = press[1].type = INPUT_MOUSE;
    press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, press, sizeof(INPUT));
}

bool IsClosed(HWND box) { return !IsWindow(box) || !IsWindowVisible(box); }

// Clicks the middle of the box's OK once the box is in front and the OK is what the mouse would
// touch there. Under Wine a click that comes while the window manager is still handing a new box
// the focus can be lost (seen with the large kanji box at 144 dpi); a student would click again,
// and so does this, but only while the box is still open with its OK under the pointer, so no
// click can fall on what comes after it.
bool ClickOk(HWND box, const RECT& ok) {
    const POINT middle{(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2};
    const HWND okButton = GetDlgItem(box, IDOK);
    const auto okUnderPointer = [&] {
        return GetForegroundWindow() == box && WindowFromPoint(middle) == okButton;
    };
    for (int click = 0; click < 3; ++click) {
        if (!WaitUntil(okUnderPointer)) return IsClosed(box);
        ClickAt(middle);
        if (WaitUntil([&] { return IsClosed(box); }, std::chrono::seconds(5))) return true;
    }
    return false;
}

class BoxFittingTest : public DrivenWindowTest, public testing::WithParamInterface<LongAnswer> {};

TEST_P(BoxFittingTest, TheWrongAnswerBoxLiesWithinTheScreenAndItsOkIsPressedThere) {
    folder_.Write("long.tst", {"長い", {{"答えは？", 10, {GetParam().answer}}}});
    Start();
    StartQuiz("long.tst");
    ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == AnswerBox(); }));
    program_->Type(AnswerBox(), "短い");
    program_->Click(OkButton());
    const OpenBox box = program_->WaitForBox();
    ASSERT_NE(box.window, nullptr);
    const BoxPlace place = PlaceOfBox(box.window);
    EXPECT_TRUE(Within(place.box, place.workArea)) << "the box reaches off the screen";
    EXPECT_TRUE(Within(place.ok, place.workArea)) << "the box's OK is off the screen";
    EXPECT_TRUE(box.text.starts_with("残念！　正解は、\n\"" + GetParam().answer.substr(0, 6)));
    EXPECT_TRUE(
        box.text.ends_with(GetParam().answer.substr(GetParam().answer.size() - 6) + "\"でした。"));

    ASSERT_TRUE(ClickOk(box.window, place.ok)) << "a click on the box's OK did not close it";
    const OpenBox report = program_->WaitForBox();
    EXPECT_EQ(report.title, kApplicationTitle);
    program_->AnswerBox(report);
}

INSTANTIATE_TEST_SUITE_P(Answers, BoxFittingTest,
                         testing::Values(LongAnswer{"OfOneLetter", std::string(65'000, 'a')},
                                         LongAnswer{"OfKanji", Repeated("漢", 21'800)}),
                         [](const testing::TestParamInfo<LongAnswer>& info) {
                             return std::string(info.param.what);
                         });

}  // namespace
