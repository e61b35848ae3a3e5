// The results folder of a settings file on Windows: drive paths, the root of the same drive and
// UNC paths of a shared folder; folder_settings_test.cpp has what every system shares.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "quiz/folder_settings.h"

namespace {

struct FolderCase {
    const char* name;
    const char* settingsFolder;
    const char* written;
    const char* expected;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

const FolderCase kCases[] = {
    {"BesideTheQuizzes", "C:\\quizzes\\", "結果", "C:\\quizzes\\結果"},
    {"AboveTheQuizzes", "C:\\quizzes\\", "..\\結果", "C:\\quizzes\\..\\結果"},
    {"AnotherDrive", "C:\\quizzes\\", "D:\\結果", "D:\\結果"},
    {"SlashesOfAnotherDrive", "C:\\quizzes\\", "D:/結果/1組", "D:/結果/1組"},
    {"RootOfTheSameDrive", "C:\\quizzes\\", "\\結果", "C:\\結果"},
    {"SharedFolder", "C:\\quizzes\\", "\\\\server\\share\\結果", "\\\\server\\share\\結果"},
    {"BesideQuizzesOnAShare", "\\\\server\\share\\quizzes\\", "結果",
     "\\\\server\\share\\quizzes\\結果"},
};

class ResultsFolderPathWindowsTest : public testing::TestWithParam<FolderCase> {};

TEST_P(ResultsFolderPathWindowsTest, RelativeToTheSettingsFolderOrAsWritten) {
    EXPECT_EQ(ResultsFolderPath(GetParam().settingsFolder, GetParam().written),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, ResultsFolderPathWindowsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FolderCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
