// The file list's context menu read in the window's own process, where its items' states can be
// read: 「問題ファイルを確かめる」 is offered only when a file is picked, 「結果のまとめを見る」
// only where the folder's settings record results, and the summary's page goes to the browser.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_under_test.h"
#include "win32/control_ids.h"
#include "window_in_process.h"

namespace {

struct MenuItem {
    std::string text;
    bool enabled;
    bool operator==(const MenuItem&) const = default;
};

void PrintTo(const MenuItem& item, std::ostream* out) {
    *out << "\"" << item.text << "\"" << (item.enabled ? "" : " (disabled)");
}

// The items of the popup menu open now, read by a timer that runs inside the menu's own loop,
// which it then closes.
std::vector<MenuItem> seenItems;
int menusSeen = 0;

void CALLBACK ReadOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND shown = FindWindowW(L"#32768", nullptr);
    if (!shown || !IsWindowVisible(shown)) return;
    auto* menu = reinterpret_cast<HMENU>(SendMessageW(shown, MN_GETHMENU, 0, 0));
    seenItems.clear();
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[128] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        seenItems.push_back({Narrow(text), (state & (MF_GRAYED | MF_DISABLED)) == 0});
    }
    ++menusSeen;
    KillTimer(nullptr, timer);
    EndMenu();
}

// The same, then chooses the summary by its access key, as the user types it in the open menu.
void CALLBACK ChooseSummaryInOpenMenu(HWND window, UINT, UINT_PTR timer, DWORD) {
    HWND shown = FindWindowW(L"#32768", nullptr);
    if (!shown || !IsWindowVisible(shown)) return;
    ++menusSeen;
    KillTimer(nullptr, timer);
    PostMessageW(window, WM_CHAR, L'r', 0);
}

class FileListMenuTest : public WindowInProcessTest {
protected:
    // Asks for the list's menu as the menu key does, and reads it.
    std::vector<MenuItem> OpenListMenu() {
        const int before = menusSeen;
        const UINT_PTR timer = SetTimer(nullptr, 0, 10, ReadOpenMenu);
        SendMessageW(Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Control(kFileListId)), -1);
        KillTimer(nullptr, timer);
        EXPECT_EQ(menusSeen, before + 1) << "no menu opened";
        return seenItems;
    }

    void ChooseSummaryFromListMenu() {
        const int before = menusSeen;
        const UINT_PTR timer = SetTimer(Window(), 1, 10, ChooseSummaryInOpenMenu);
        SendMessageW(Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Control(kFileListId)), -1);
        KillTimer(Window(), timer);
        EXPECT_EQ(menusSeen, before + 1) << "no menu opened";
    }
};

TEST_F(FileListMenuTest, TheCheckIsOfferedOnlyWithAFilePicked) {
    WriteQuiz("a.tst", {"A", "1,1", "Q", "A", "[END]"});
    Open();
    const std::vector<MenuItem> nothingPicked = {{"フォルダーを開く(&O)…\tCtrl+O", true},
                                                 {"問題ファイルを作る(&M)…", true},
                                                 {"問題ファイルを確かめる(&C)", false},
                                                 {"結果のまとめを見る(&R)", false}};
    EXPECT_EQ(OpenListMenu(), nothingPicked);
    SendMessageW(Control(kFileListId), LB_SETCURSEL, 0, 0);
    EXPECT_TRUE(OpenListMenu().at(2).enabled);
}

// ShellExecuteW would hand the page to Wine's own browser (winebrowser), which finds none on the
// test machine: the window's seam takes its place and records the page.
TEST_F(FileListMenuTest, TheSummaryOfTheResultsFolderGoesToTheBrowser) {
    WriteQuiz("a.tst", {"A", "1,1", "Q", "A", "[END]"});
    folder_.Write("burimora.ini", "[results]\r\nfolder = results\r\n");
    std::filesystem::create_directory(folder_.Path() / "results");
    Open();
    EXPECT_TRUE(OpenListMenu().at(3).enabled);
    std::vector<std::wstring> pages;
    window_->SetPageOpener([&pages](const std::wstring& page) {
        pages.push_back(page);
        return true;
    });
    ChooseSummaryFromListMenu();
    ASSERT_EQ(pages.size(), 1u);
    const std::filesystem::path page(pages[0]);
    EXPECT_TRUE(std::filesystem::is_regular_file(page));
    EXPECT_EQ(page, std::filesystem::temp_directory_path() / page.filename());
    EXPECT_EQ(page.filename().wstring().rfind(L"burimora-結果-", 0), 0u);
    EXPECT_EQ(page.extension(), L".html");
    std::filesystem::remove(page);
}

}  // namespace
