// Another folder of quizzes, chosen in the system's folder chooser: opened by Ctrl+O and by the
// file list's context menu (right-click, Shift+F10, the menu key), answered, cancelled, and not
// opened during a quiz. Played from outside, as a user's keyboard and mouse would.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "control_texts.h"
#include "driven_window.h"
#include "play/form_design.h"

namespace {

const std::string kChooserTitle = "フォルダーを開く";

// The chooser the program has open, found by its title among the program's windows.
HWND ChooserOf(HWND quizWindow) { return ShownWindowTitled(quizWindow, kChooserTitle); }

// Keys as the keyboard gives them, to the window in front: modifiers held as a user holds them.
void PressKeys(const std::vector<WORD>& keys) {
    std::vector<INPUT> inputs;
    for (WORD key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *key;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The system's popup menu, while one is open.
HWND OpenMenu() {
    HWND menu = FindWindowW(L"#32768", nullptr);
    return menu && IsWindowVisible(menu) ? menu : nullptr;
}

// A right-click at the middle of the control, as the mouse gives it.
void RightClick(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    const int x = (place.left + place.right) / 2;
    const int y = (place.top + place.bottom) / 2;
    INPUT inputs[3] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        input.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
        input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    }
    inputs[1].mi.dwFlags |= MOUSEEVENTF_RIGHTDOWN;
    inputs[2].mi.dwFlags |= MOUSEEVENTF_RIGHTUP;
    SendInput(3, inputs, sizeof(INPUT));
}

const Quiz kOneQuestion{"一問", {{"何？", 10, {"なに"}}}};

class FolderChooserTest : public DrivenWindowTest {
protected:
    FolderChooserTest() {
        folder_.Write("first.tst", kOneQuestion);
        std::filesystem::create_directory(folder_.Path() / L"中");
        folder_.Write("中\\inner.tst", kOneQuestion);
        other_.Write("other-a.tst", kOneQuestion);
        other_.Write("other-b.qz", kOneQuestion);
    }

    // Starts the program as the base does, on its folder written as `given` when that is not
    // empty, and brings its window to the front.
    void Start(const std::wstring& given = L"") {
        ASSERT_NO_FATAL_FAILURE(DrivenWindowTest::Start(
            given.empty() ? std::nullopt : std::optional(std::vector<std::wstring>{given})));
        // The keys go where a user's would: to the window in front.
        SetForegroundWindow(Window());
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == Window(); }));
        ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == FileList(); }));
    }

    HWND WaitForChooser() {
        HWND chooser = nullptr;
        WaitUntil([&] { return (chooser = ChooserOf(Window())) != nullptr; });
        return chooser;
    }

    // Types the folder's name in the chooser and presses its OK; a name without a drive is taken
    // from the folder the chooser shows.
    void ChooseIn(HWND chooser, const std::wstring& folder) {
        HWND name = GetDlgItem(chooser, kChooserNameId);
        ASSERT_NE(name, nullptr) << "the chooser has no name box";
        SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(folder.c_str()));
        PostMessageW(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(chooser); })) << "the chooser stayed open";
    }

    void Cancel(HWND chooser) {
        PostMessageW(GetDlgItem(chooser, IDCANCEL), BM_CLICK, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(chooser); })) << "the chooser stayed open";
    }

    void ExpectListed(const std::vector<std::string>& names) {
        EXPECT_TRUE(WaitUntil([&] { return ListedFiles(FileList()) == names; }))
            << testing::PrintToString(ListedFiles(FileList()));
    }

    // The file dialog's box for the name typed (edt1).
    static constexpr int kChooserNameId = 0x480;

    // The folder chosen in place of the base's.
    QuizFolder other_;
};

TEST_F(FolderChooserTest, CtrlOOpensItAtTheListedFolderAndListsTheFolderChosen) {
    Start();
    ExpectListed({"first.tst"});
    PressKeys({VK_CONTROL, 'O'});
    HWND chooser = WaitForChooser();
    ASSERT_NE(chooser, nullptr) << "Ctrl+O opened no chooser";
    EXPECT_EQ(GetWindow(chooser, GW_OWNER), Window());
    EXPECT_FALSE(IsWindowEnabled(Window())) << "the window takes input meanwhile";
    // A name alone is found in the folder the chooser opened at: the listed one.
    ChooseIn(chooser, L"中");
    ExpectListed({"inner.tst"});
    EXPECT_FALSE(IsWindowEnabled(OkButton())) << "OK is enabled with no file picked";
    EXPECT_TRUE(WaitUntil([&] { return program_->Focus() == FileList(); }));

    PressKeys({VK_CONTROL, 'O'});
    chooser = WaitForChooser();
    ASSERT_NE(chooser, nullptr) << "Ctrl+O opened no chooser the second time";
    ChooseIn(chooser, other_.Path().wstring());
    ExpectListed({"other-a.tst", "other-b.qz"});
}

TEST_F(FolderChooserTest, OpensAtAFolderGivenInTheExtendedForm) {
    Start(LR"(\\?\)" + folder_.Path().wstring());
    ExpectListed({"first.tst"});
    PressKeys({VK_CONTROL, 'O'});
    HWND chooser = WaitForChooser();
    ASSERT_NE(chooser, nullptr) << "Ctrl+O opened no chooser";
    ChooseIn(chooser, L"中");
    ExpectListed({"inner.tst"});
}

TEST_F(FolderChooserTest, CancellingLeavesTheListAndThePickAsTheyWere) {
    Start();
    program_->PressKey(FileList(), VK_DOWN);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(OkButton()); }));
    PressKeys({VK_CONTROL, 'O'});
    HWND chooser = WaitForChooser();
    ASSERT_NE(chooser, nullptr) << "Ctrl+O opened no chooser";
    Cancel(chooser);
    ExpectListed({"first.tst"});
    EXPECT_EQ(SendMessageW(FileList(), LB_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(IsWindowEnabled(OkButton()));
    // The quiz picked still starts.
    program_->PressKey(FileList(), VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return WindowText(Window()) == kOneQuestion.title; }));
}

enum class MenuWay { RightClick, ShiftF10, MenuKey };

struct MenuCase {
    const char* name;
    MenuWay way;
};

void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.name; }

class ListMenuTest : public FolderChooserTest, public testing::WithParamInterface<MenuCase> {};

TEST_P(ListMenuTest, TheFileListsMenuOpensTheChooser) {
    Start();
    switch (GetParam().way) {
        case MenuWay::RightClick:
            RightClick(FileList());
            break;
        case MenuWay::ShiftF10:
            PressKeys({VK_SHIFT, VK_F10});
            break;
        case MenuWay::MenuKey:
            PressKeys({VK_APPS});
            break;
    }
    HWND menu = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (menu = OpenMenu()) != nullptr; })) << "no menu opened";
    // 「フォルダーを開く(&O)…」 by its access key.
    PressKeys({'O'});
    HWND chooser = WaitForChooser();
    ASSERT_NE(chooser, nullptr) << "the menu opened no chooser";
    ChooseIn(chooser, other_.Path().wstring());
    ExpectListed({"other-a.tst", "other-b.qz"});
}

INSTANTIATE_TEST_SUITE_P(Ways, ListMenuTest,
                         testing::Values(MenuCase{"RightClick", MenuWay::RightClick},
                                         MenuCase{"ShiftF10", MenuWay::ShiftF10},
                                         MenuCase{"MenuKey", MenuWay::MenuKey}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FolderChooserTest, DuringAQuizCtrlOOpensNothing) {
    Start();
    program_->PressKey(FileList(), VK_DOWN);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(OkButton()); }));
    program_->PressKey(FileList(), VK_RETURN);
    HWND answerBox = AnswerBox();
    ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == answerBox; }));
    PressKeys({VK_CONTROL, 'O'});
    // A key pressed after Ctrl+O comes through the same input queue, after it: it reaches the
    // answer box once Ctrl+O has been handled, and only if no chooser took the keyboard.
    PressKeys({'X'});
    ASSERT_TRUE(WaitUntil([&] { return WindowText(answerBox) == "x"; }))
        << "Ctrl+O opened the chooser in a quiz; the answer box has \"" << WindowText(answerBox)
        << "\"";
    program_->Type(answerBox, "\b");
    program_->Type(answerBox, "なに");
    program_->PressKey(answerBox, VK_RETURN);
    const OpenBox box = program_->WaitForBox();
    EXPECT_EQ(box.text, "正解です！");
    EXPECT_EQ(ChooserOf(Window()), nullptr) << "Ctrl+O opened the chooser in a quiz";
    program_->AnswerBox(box);
    EXPECT_EQ(program_->WaitForBox().title, kApplicationTitle);
}

}  // namespace
