#include "play/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "quiz/native_path.h"

namespace {

// The test program stands in for the program: its own folder is the one it was built into.
TEST(ProgramFolder, IsTheFolderThatHoldsTheRunningProgram) {
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(std::filesystem::equivalent(PathFromUtf8(folder), BURIMORA_TESTS_FOLDER)) << folder;
    EXPECT_NE(folder.back(), '/');
    EXPECT_NE(folder.back(), '\\');
}

}  // namespace
