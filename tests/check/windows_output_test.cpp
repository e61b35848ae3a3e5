#include "check/windows_output.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <ostream>

#include "support/temp_folder.h"

namespace {

TEST(WindowsOutput, AConsoleWriteEndsOnACharactersBoundary) {
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"", 0},
        {"abc", 3},
        {"日本", 6},
        {"日\xE6", 3},             // one byte of three
        {"日\xE6\x9C", 3},         // two of three
        {"a\xF0\x9F\x98", 1},      // three of four
        {"a\xF0\x9F\x98\x80", 5},  // whole
        {"\xC3", 0},               // one of two, alone
        {"a\x80", 2},              // a stray continuation byte is written (as U+FFFD)
    };
    for (const auto& [text, whole] : cases) EXPECT_EQ(WholeCharactersLength(text), whole) << text;
}

// Only a console made for the checker alone closes with it: from a prompt (the prompt shares the
// console) or with the output in a file or a pipe, nothing waits.
TEST(WindowsOutput, WaitsForAKeyOnlyInAConsoleOfItsOwn) {
    EXPECT_TRUE(ShouldWaitForAKey(true, 1));
    EXPECT_FALSE(ShouldWaitForAKey(true, 2)) << "started from a prompt";
    EXPECT_FALSE(ShouldWaitForAKey(true, 0)) << "no console list to be had";
    EXPECT_FALSE(ShouldWaitForAKey(false, 1)) << "the report goes to a file or a pipe";
}

// Files and pipes get the very bytes written, as on Linux: UTF-8, line ends unchanged.
TEST(WindowsOutput, AFileGetsTheBytesAsTheyAre) {
    TempFolder folder;
    const auto path = folder.Path() / "out.txt";
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    std::string expected;
    {
        WindowsOutput buffer(file);
        EXPECT_FALSE(buffer.IsConsole());
        std::ostream out(&buffer);
        for (int i = 0; i < 2000; ++i) {
            out << "日本の地理: 読み込めます\n";
            expected += "日本の地理: 読み込めます\n";
        }
        out.flush();
        EXPECT_TRUE(out);
    }
    CloseHandle(file);
    EXPECT_EQ(TempFolder::ReadFile(path), expected);
}

// A pipe whose reader has gone, as when the output is piped into a program that stopped.
TEST(WindowsOutput, AWriteThatFailsFailsTheStream) {
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    ASSERT_TRUE(CreatePipe(&reader, &writer, nullptr, 0));
    CloseHandle(reader);
    {
        WindowsOutput buffer(writer);
        std::ostream out(&buffer);
        out << "text\n";
        out.flush();
        EXPECT_FALSE(out);
    }
    CloseHandle(writer);
}

}  // namespace
