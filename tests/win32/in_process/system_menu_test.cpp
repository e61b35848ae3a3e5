// バージョン情報 in the window's system menu, read and chosen in the window's own process: under
// Wine another process cannot read a window's system menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "burimora_version.h"
#include "message_box_answerer.h"
#include "program_under_test.h"
#include "win32/control_ids.h"
#include "window_in_process.h"

namespace {

struct MenuItem {
    bool separator;
    unsigned id;
    std::string text;
    bool operator==(const MenuItem&) const = default;
};

void PrintTo(const MenuItem& item, std::ostream* out) {
    *out << (item.separator ? "separator" : "\"" + item.text + "\" " + std::to_string(item.id));
}

// Looks the item up by position, not by id. Should the lookup fail, the zeroed fields give {false,
// 0, ""}, which equals neither item expected below.
MenuItem ItemAt(HMENU menu, int position) {
    wchar_t text[128] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = 128;
    GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
    const bool separator = (info.fType & MFT_SEPARATOR) != 0;
    // A separator is reduced to {true, 0, ""}, so the comparison does not hang on what id the
    // system reports for it.
    return {separator, separator ? 0 : info.wID, separator ? "" : Narrow(text)};
}

using SystemMenuTest = WindowInProcessTest;

TEST_F(SystemMenuTest, EndsWithAboutAfterASeparator) {
    Open();
    // FALSE asks for the window's current menu; TRUE would reset it to the system's default.
    HMENU menu = GetSystemMenu(Window(), FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = GetMenuItemCount(menu);
    // At least one system item, the separator and the about item: with 9 items, positions 7 and 8
    // are compared.
    ASSERT_GE(count, 3);
    EXPECT_EQ(ItemAt(menu, count - 2), (MenuItem{true, 0, ""}));
    EXPECT_EQ(ItemAt(menu, count - 1), (MenuItem{false, kAboutCommand, "バージョン情報(&A)"}));
    // The system's own items stay.
    EXPECT_NE(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1));
}

TEST_F(SystemMenuTest, AboutShowsTheAboutBox) {
    Open();
    // Must exist before the command is sent: SendMessageW returns only after the box has closed,
    // and nobody else would press its OK.
    MessageBoxAnswerer answerer;
    // What the menu sends when the item is chosen.
    SendMessageW(Window(), WM_SYSCOMMAND, kAboutCommand, 0);
    const std::string text = std::string("ブリモラ 版 ") + kBurimoraVersion +
                             "\r\n\r\n先生の作った問題に、一問ずつ答えるクイズのプログラムです。"
                             "\r\n\r\nMIT ライセンスで配布しています。\r\n" +
                             kBurimoraHomepage;
    EXPECT_EQ(answerer.boxes,
              (std::vector<MessageBoxAnswerer::Box>{{"バージョン情報", text, Window()}}));
    EXPECT_TRUE(IsWindowEnabled(Window())) << "the window stays disabled after the box";
}

}  // namespace
