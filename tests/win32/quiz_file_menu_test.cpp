// Making a quiz file from a spreadsheet and checking the picked quiz file, from the file list's
// context menu: the system's file chooser answered as a user would, the report read in its box or
// in the scrolling view. Played from outside, as a user's keyboard and mouse would.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "control_texts.h"
#include "driven_window.h"

namespace {

// Shift+F10, then the menu command's access key, as the keyboard gives them to the window in
// front.
void ChooseFromListMenu(WORD accessKey) {
    std::vector<INPUT> inputs;
    for (const auto& [key, up] : std::vector<std::pair<WORD, bool>>{
             {VK_SHIFT, false}, {VK_F10, false}, {VK_F10, true}, {VK_SHIFT, true}}) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    ASSERT_TRUE(WaitUntil([] {
        HWND menu = FindWindowW(L"#32768", nullptr);
        return menu && IsWindowVisible(menu);
    })) << "no menu opened";
    INPUT press[2] = {};
    for (INPUT& input : press) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = accessKey;
    }
    press[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, press, sizeof(INPUT));
}

class QuizFileMenuTest : public DrivenWindowTest {
protected:
    void Start() {
        ASSERT_NO_FATAL_FAILURE(DrivenWindowTest::Start());
        SetForegroundWindow(Window());
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == Window(); }));
        ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == FileList(); }));
    }

    HWND WaitForWindowTitled(const std::string& title) {
        HWND found = nullptr;
        WaitUntil([&] { return (found = ShownWindowTitled(Window(), title)) != nullptr; });
        return found;
    }

    std::string PickedFile() {
        const LRESULT row = SendMessageW(FileList(), LB_GETCURSEL, 0, 0);
        if (row == LB_ERR) return "";
        return ListedFiles(FileList()).at(static_cast<std::size_t>(row));
    }

    // The file dialog's box for the name typed (edt1).
    static constexpr int kChooserNameId = 0x480;
    // The report view's text.
    static constexpr int kReportTextId = 101;

    QuizFolder sources_;
};

TEST_F(QuizFileMenuTest, AQuizFileMadeFromASpreadsheetIsListedAndPicked) {
    const auto source = sources_.WriteLines("単語.csv", {"犬,dog", "問題だけ,"});
    folder_.Write("a.tst", {"A", {{"Q", 1, {"A"}}}});
    Start();
    ASSERT_NO_FATAL_FAILURE(ChooseFromListMenu('M'));
    HWND chooser = WaitForWindowTitled("問題ファイルを作る");
    ASSERT_NE(chooser, nullptr) << "the menu opened no chooser";
    EXPECT_EQ(GetWindow(chooser, GW_OWNER), Window());
    HWND name = GetDlgItem(chooser, kChooserNameId);
    ASSERT_NE(name, nullptr) << "the chooser has no name box";
    const std::wstring path = source.wstring();
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageW(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);

    const OpenBox box = program_->WaitForBox();
    EXPECT_EQ(box.title, "問題ファイルを作る");
    EXPECT_NE(box.text.find("「単語.tst」を作りました（1 問）"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("2 行目 取り込めません"), std::string::npos) << box.text;
    EXPECT_EQ(ListedFiles(FileList()), (std::vector<std::string>{"a.tst", "単語.tst"}));
    EXPECT_EQ(PickedFile(), "単語.tst");
    EXPECT_TRUE(IsWindowEnabled(OkButton()));
    program_->AnswerBox(box);
}

// A short report is a box; a long one the scrolling view, read from its text and closed by Enter.
TEST_F(QuizFileMenuTest, ThePickedFilesReportIsABoxOrAScrollingView) {
    folder_.WriteLines("bad.tst", {"T", "7,1", "Q"});
    const std::string longTitle(2000, 'x');
    folder_.WriteLines("long.tst", {longTitle, "7,1", "Q"});
    Start();
    PickFile("bad.tst");
    ASSERT_NO_FATAL_FAILURE(ChooseFromListMenu('C'));
    const OpenBox box = program_->WaitForBox();
    EXPECT_EQ(box.title, "問題ファイルを確かめる");
    EXPECT_NE(box.text.find("2 行目 エラー"), std::string::npos) << box.text;
    program_->AnswerBox(box);

    PickFile("long.tst");
    ASSERT_NO_FATAL_FAILURE(ChooseFromListMenu('C'));
    HWND report = WaitForWindowTitled("問題ファイルを確かめる");
    ASSERT_NE(report, nullptr) << "no report opened";
    HWND text = GetDlgItem(report, kReportTextId);
    ASSERT_NE(text, nullptr) << "a box opened, not the report";
    const std::string shown = WindowText(text);
    EXPECT_NE(shown.find(longTitle), std::string::npos);
    EXPECT_NE(shown.find("\r\n  2 行目 エラー"), std::string::npos);
    EXPECT_TRUE(GetWindowLongW(text, GWL_STYLE) & ES_READONLY);
    EXPECT_TRUE(WaitUntil([&] { return program_->Focus() == text; }));
    program_->PressKey(text, VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(report); })) << "Enter left the report open";
}

}  // namespace
