// burimora.exe --results-summary, as the Start menu's 「結果のまとめ」 starts it, driven from
// outside: the results folder's chooser opens on its own, with no quiz window, and cancelling it
// ends the program quietly. What a folder chosen becomes is read in the program's own process
// (in_process/summary_dialogs_test.cpp), where the browser can be replaced.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "program_under_test.h"
#include "quiz_folder.h"
#include "win32/control_ids.h"

namespace {

const std::string kChooserTitle = "結果のまとめ：結果のフォルダーを選んでください";

TEST(SummaryFromStartMenuTest, TheChooserOpensAloneAndCancellingEndsTheProgram) {
    QuizFolder folder;
    folder.WriteLines("burimora.ini", {"[results]", "folder = 結果"});
    std::filesystem::create_directory(folder.Path() / L"結果");
    ProgramUnderTest program(BURIMORA_PROGRAM, {L"--results-summary", folder.Path().wstring()},
                             folder.Path());
    HWND chooser = program.WaitForWindowTitled(kChooserTitle);
    ASSERT_NE(chooser, nullptr) << "no chooser opened";
    EXPECT_EQ(GetWindow(chooser, GW_OWNER), nullptr) << "the chooser is owned by a window";
    EXPECT_FALSE(program.ShowsWindowOfClass(kMainWindowClass)) << "the quiz window shows";
    PostMessageW(GetDlgItem(chooser, IDCANCEL), BM_CLICK, 0, 0);
    // A box told after it would keep the program from ending.
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(exitCode)) << "the program did not end";
    EXPECT_EQ(exitCode, 0u);
}

}  // namespace
