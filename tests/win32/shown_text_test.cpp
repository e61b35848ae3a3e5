// Texts the window shows other than as written: a NUL inside a line, which a control would end
// the text at, and a very long path in the start-up box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "box_place.h"
#include "control_texts.h"
#include "driven_window.h"
#include "play/form_design.h"

namespace {

using namespace std::string_literals;

using ShownTextTest = DrivenWindowTest;

// The caption, the question label, the answer list and the boxes show a NUL as ␀ and the rest of
// the line after it; the answers are judged on the lines as read, NUL and all.
TEST_F(ShownTextTest, ANulInsideALineShowsAsASymbolWithTheRestOfTheLine) {
    folder_.WriteLines("ヌル文字.tst", {"ヌ\0ル"s, "1,10", "前\0後は？"s, "答\0え"s, "2,20",
                                        "どれ？", "正\0解"s, "誤り", "[END]"});
    Start();
    StartQuiz("ヌル文字.tst");
    const std::string title = "ヌ␀ル";
    std::vector<SeenBox> seen;
    for (int asked = 0; asked < 2; ++asked) {
        ASSERT_TRUE(WaitUntil([&] {
            return IsWindowVisible(AnswerBox()) ? program_->Focus() == AnswerBox()
                                                : program_->Focus() == AnswerList();
        }));
        EXPECT_EQ(WindowText(Window()), title);
        if (IsWindowVisible(AnswerBox())) {
            EXPECT_EQ(WindowText(Label()), "前␀後は？(10点)");
            // The symbol is not the NUL of the answer: typed, it is wrong.
            program_->Type(AnswerBox(), "答␀え");
        } else {
            EXPECT_EQ(WindowText(Label()), "どれ？(20点)");
            std::vector<std::string> offered = ListedChoices(AnswerList());
            std::sort(offered.begin(), offered.end());
            EXPECT_EQ(offered, (std::vector<std::string>{"正␀解", "誤り"}));
            const auto row = SendMessageW(AnswerList(), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                          reinterpret_cast<LPARAM>(L"正\u2400解"));
            SendMessageW(AnswerList(), CB_SETCURSEL, row, 0);
        }
        const bool typed = IsWindowVisible(AnswerBox());
        program_->Click(OkButton());
        ASSERT_NE(program_->WaitForBox().window, nullptr);
        const std::vector<SeenBox> boxes = AnswerOpenBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0],
                  (SeenBox{title, typed ? "残念！　正解は、\n\"答␀え\"でした。" : "正解です！"}));
    }
    ASSERT_NE(program_->WaitForBox().window, nullptr);
    EXPECT_EQ(AnswerOpenBoxes(),
              (std::vector<SeenBox>{
                  {kApplicationTitle, "あなたの得点は、\r\nトータル：20点\r\n100点満点中：66点"}}));
}

// A path too long to show whole is shortened in its middle; what is wrong with it, and what the
// program does then, are shown whole, in a box within the screen.
TEST_F(ShownTextTest, TheStartUpBoxShortensALongPathAndKeepsTheReason) {
    const std::wstring folder = folder_.Path().wstring() + L"\\";
    const std::wstring name = L"\\最後の名前.tst";
    const std::wstring path =
        folder + std::wstring(32'000 - folder.size() - name.size(), L'x') + name;
    ASSERT_EQ(path.size(), 32'000u);
    Start(std::vector<std::wstring>{path});
    const OpenBox box = program_->WaitForBox();
    ASSERT_NE(box.window, nullptr);
    const std::string going = "。\r\n\r\nプログラムのフォルダーにある問題を表示します。";
    EXPECT_TRUE(box.text.starts_with("「" + Narrow(path.substr(0, 20)))) << box.text;
    EXPECT_TRUE(box.text.ends_with(going)) << box.text;
    const std::size_t pathEnd = box.text.find("最後の名前.tst」");
    EXPECT_NE(pathEnd, std::string::npos) << "the file's name was cut: " << box.text;
    EXPECT_NE(box.text.find("…"), std::string::npos) << box.text;
    EXPECT_LT(box.text.size(), 1'000u);
    const BoxPlace place = PlaceOfBox(box.window);
    EXPECT_TRUE(Within(place.box, place.workArea)) << "the box reaches off the screen";
    EXPECT_TRUE(program_->AnswerBox(box));
}

}  // namespace
