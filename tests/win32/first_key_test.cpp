// The first key in the file list with nothing picked picks the file it points to, as in the Qt
// window: Down and Home the first file, End the last; the system's list alone would let its caret
// decide (Down would pick the second file).
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "driver_settings.h"
#include "program_under_test.h"
#include "quiz_folder.h"
#include "win32/control_ids.h"

namespace {

struct KeyCase {
    const char* name;
    UINT key;
    LRESULT picked;  // the row the key picks of three
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class FirstKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(FirstKeyTest, PicksTheFileTheKeyPointsTo) {
    const Quiz quiz{"鍵", {{"何？", 10, {"なに"}}}};
    QuizFolder folder;
    for (const char* name : {"a.tst", "b.tst", "c.tst"}) folder.Write(name, quiz);
    ProgramUnderTest program(DriverSettings().program, {folder.Path()}, folder.Path());
    ASSERT_NE(program.Window(), nullptr) << "the quiz window did not show";
    HWND list = program.Control(kFileListId);
    ASSERT_TRUE(WaitUntil([&] { return program.Focus() == list; }));
    ASSERT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR) << "a file is picked at start";
    program.PressKey(list, GetParam().key);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(program.Control(kOkButtonId)) != FALSE; }))
        << "the key enabled no OK";
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), GetParam().picked);
    // The next Down goes on from there.
    program.PressKey(list, VK_DOWN);
    const LRESULT next = std::min<LRESULT>(GetParam().picked + 1, 2);
    EXPECT_TRUE(WaitUntil([&] { return SendMessageW(list, LB_GETCURSEL, 0, 0) == next; }))
        << "then Down picked row " << SendMessageW(list, LB_GETCURSEL, 0, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, FirstKeyTest,
                         testing::Values(KeyCase{"Down", VK_DOWN, 0}, KeyCase{"End", VK_END, 2},
                                         KeyCase{"Home", VK_HOME, 0}, KeyCase{"Up", VK_UP, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
