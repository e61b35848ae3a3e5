#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "results/record_files.h"

namespace {

// Only a file on a disk is a record file: a named pipe or a device that the name leads to is
// refused as soon as it is opened, before anything is written to it.
TEST(ResultFolderWindowsTest, OnlyAFileOnADiskIsOpened) {
    const std::string pipeName = "burimora-records-" + std::to_string(GetCurrentProcessId());
    const std::wstring pipePath = L"\\\\.\\pipe\\" + std::wstring(pipeName.begin(), pipeName.end());
    const HANDLE pipe = CreateNamedPipeW(pipePath.c_str(), PIPE_ACCESS_INBOUND,
                                         PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 0, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    struct Case {
        const char* folder;
        std::string fileName;
        NotAFileKind kind;
    };
    const Case cases[] = {{"\\\\.\\pipe", pipeName, NotAFileKind::Pipe},
                          {"\\\\.", "NUL", NotAFileKind::Device}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        const OpenedRecordFile opened =
            SystemRecordFiles().Open(c.folder, c.fileName, OpenMode::Existing);
        EXPECT_EQ(opened.answer, OpenAnswer::NotAFile) << opened.reason;
        EXPECT_EQ(opened.kind, c.kind);
        EXPECT_EQ(opened.file, nullptr);
    }
    CloseHandle(pipe);
}

}  // namespace
