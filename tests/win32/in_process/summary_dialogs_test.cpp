// 「結果のまとめ」 of the Start menu in the test's own process, where the page handed to the
// browser can be recorded (under Wine, ShellExecuteW would start Wine's own browser, which finds
// none here): the chooser, owned by no window, opens at the results folder the quiz folder's
// settings name; the folder chosen becomes a page; a failure is told in a box of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/windows/wide_text.h"
#include "play/results_summary_start.h"
#include "program_under_test.h"
#include "quiz/native_path.h"
#include "support/temp_folder.h"
#include "win32/com_apartment.h"
#include "win32/summary_dialogs.h"

namespace {

const std::string kChooserTitle = "結果のまとめ：結果のフォルダーを選んでください";
// The file dialog's box for the name typed (edt1).
constexpr int kChooserNameId = 0x480;
constexpr int kBoxTextId = 0xFFFF;

const std::string kRecordFile =
    "\xEF\xBB\xBF"
    "日時,名前,コンピューター,問題ファイル,題名,得点,配点の合計,100点満点中,かかった時間（秒）,"
    "問題数,間違えた問題の番号,間違えた問題\r\n"
    "2026-04-06T10:00:00+09:00,山田花子,PC-01,q.tst,題,10,10,100,30,1,,\r\n";

// A visible window of this thread that `wanted` takes, or nullptr.
template <typename Wanted>
HWND ShownWindowOfThisThread(Wanted wanted) {
    struct Search {
        Wanted& wanted;
        HWND found = nullptr;
    } search{wanted};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(data);
            if (!IsWindowVisible(window) || !search.wanted(window)) return TRUE;
            search.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND ShownChooser() {
    return ShownWindowOfThisThread([](HWND window) { return WindowText(window) == kChooserTitle; });
}

// A message box, once its text is in place: the program's, or the chooser's own.
HWND ShownBox() {
    return ShownWindowOfThisThread([](HWND window) {
        return ClassName(window) == "#32770" && WindowText(window) != kChooserTitle &&
               GetDlgItem(window, kBoxTextId) && GetDlgItem(window, IDOK);
    });
}

// The user at the chooser and at the boxes after it, played by a timer that runs inside their
// own loops: the chooser answered with `folder` typed (or cancelled, when empty), each box read
// and its OK pressed. Should the chooser refuse the folder in a box of its own, it is cancelled
// once that box is answered, so that the test goes on to fail rather than wait.
struct User {
    std::wstring folder;
    bool chooserSeen = false;
    HWND chooserOwner = reinterpret_cast<HWND>(-1);
    struct Box {
        std::string title;
        std::string text;
        HWND owner;
        bool operator==(const Box&) const = default;
    };
    std::vector<Box> boxes;
};
User user;

void AnswerChooser(HWND chooser) {
    HWND name = GetDlgItem(chooser, kChooserNameId);
    if (!name) return;  // not ready yet
    user.chooserSeen = true;
    user.chooserOwner = GetWindow(chooser, GW_OWNER);
    if (user.folder.empty()) {
        PostMessageW(GetDlgItem(chooser, IDCANCEL), BM_CLICK, 0, 0);
        return;
    }
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(user.folder.c_str()));
    PostMessageW(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);
}

void CALLBACK PlayTheUser(HWND, UINT, UINT_PTR, DWORD) {
    if (HWND box = ShownBox()) {
        user.boxes.push_back(
            {WindowText(box), WindowText(GetDlgItem(box, kBoxTextId)), GetWindow(box, GW_OWNER)});
        SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        return;
    }
    HWND chooser = ShownChooser();
    if (!chooser) return;
    if (!user.chooserSeen) return AnswerChooser(chooser);
    if (!user.boxes.empty()) PostMessageW(GetDlgItem(chooser, IDCANCEL), BM_CLICK, 0, 0);
}

void PrintTo(const User::Box& box, std::ostream* out) {
    *out << "{title \"" << box.title << "\", text \"" << box.text << "\", owner " << box.owner
         << "}";
}

class SummaryDialogsTest : public testing::Test {
protected:
    // The quiz folder's settings record in 結果, whose folder of this year holds a record.
    SummaryDialogsTest() {
        user = {};
        quizzes_.Write("burimora.ini", "[results]\r\nfolder = 結果\r\n");
        std::filesystem::create_directories(ThisYear());
        TempFolder::WriteFile(ThisYear() / L"山田花子@PC-01.csv", kRecordFile);
        dialogs_.SetPageOpener([this](const std::wstring& page) {
            pages_.push_back(page);
            return browserOpens_;
        });
    }

    std::filesystem::path ThisYear() const { return quizzes_.Path() / L"結果" / L"2026年度"; }

    // Runs the summary as the Start menu's shortcut does, the user played by the timer.
    bool RunSummary() {
        const UINT_PTR timer = SetTimer(nullptr, 0, 10, PlayTheUser);
        const bool shown = ShowChosenResultsSummary(
            dialogs_,
            {Utf8FromPath(quizzes_.Path()), Utf8FromPath(documents_.Path()), pageFolder_.Path()});
        KillTimer(nullptr, timer);
        EXPECT_TRUE(user.chooserSeen) << "no chooser opened";
        EXPECT_EQ(user.chooserOwner, nullptr) << "the chooser is owned by a window";
        return shown;
    }

    bool NoPageLeft() const { return std::filesystem::is_empty(pageFolder_.Path()); }

    ComApartment apartment_;
    TempFolder quizzes_;
    TempFolder documents_;
    TempFolder pageFolder_;
    SummaryDialogs dialogs_;
    std::vector<std::wstring> pages_;
    bool browserOpens_ = true;
};

// The folder's name alone is found in the folder the chooser opened at: the results folder.
TEST_F(SummaryDialogsTest, TheFolderChosenWhereTheChooserOpenedGoesToTheBrowser) {
    user.folder = L"2026年度";
    EXPECT_TRUE(RunSummary());
    ASSERT_EQ(pages_.size(), 1u);
    const std::filesystem::path page(pages_[0]);
    EXPECT_EQ(page.parent_path(), pageFolder_.Path());
    EXPECT_EQ(page.extension(), L".html");
    EXPECT_NE(TempFolder::ReadFile(page).find("山田花子"), std::string::npos);
    EXPECT_EQ(user.boxes, std::vector<User::Box>{});
}

TEST_F(SummaryDialogsTest, CancellingEndsQuietly) {
    EXPECT_TRUE(RunSummary());
    EXPECT_TRUE(pages_.empty());
    EXPECT_EQ(user.boxes, std::vector<User::Box>{});
    EXPECT_TRUE(NoPageLeft());
}

TEST_F(SummaryDialogsTest, APageNoBrowserTookIsToldInABoxOfItsOwn) {
    user.folder = L"2026年度";
    browserOpens_ = false;
    EXPECT_FALSE(RunSummary());
    EXPECT_EQ(pages_.size(), 1u);
    EXPECT_EQ(user.boxes,
              (std::vector<User::Box>{
                  {"結果のまとめ", "まとめのページをブラウザーで開けませんでした。", nullptr}}));
    EXPECT_TRUE(NoPageLeft());
}

}  // namespace
