/*
 * Checks how the path of a quiz folder is given its closing separator, and that loading the form
 * lists the program's folder in that shape.
 */
#include "play/quiz_folder.h"

#include <gtest/gtest.h>

#include <memory>

#include "play/main_form.h"
#include "support/fake_window.h"
#include "support/fixed_random.h"

namespace {

// A string and not a char, because adding a char to a literal such as "opt" would be pointer
// arithmetic.
const std::string sep(1, kPathSeparator);

TEST(QuizFolderTest, AddBackslashAppendsTheSeparatorOnlyWhenMissing) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", sep},
        {sep, sep},
        {sep + "opt" + sep + "quiz", sep + "opt" + sep + "quiz" + sep},
        {sep + "opt" + sep + "quiz" + sep, sep + "opt" + sep + "quiz" + sep},
        {"relative", "relative" + sep},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(AddBackslash(path), expected) << path;
}

// The folder need not exist: the fake window just logs the path it is given, and that must be the
// one call made.
TEST(QuizFolderTest, LoadListsTheProgramFolder) {
    FakeWindow window;
    const std::string programFolder = sep + "opt" + sep + "burimora";
    FixedRandom random;
    auto form = std::make_unique<MainForm>(window, random, programFolder);
    form->OnLoad();
    EXPECT_FALSE(form->State().InQuiz);
    EXPECT_EQ(form->State().QuizFolder, programFolder + sep);
    EXPECT_EQ(window.log, std::vector<std::string>{"SetFileFolder " + programFolder + sep});
    EXPECT_FALSE(window.okEnabled);  // OK waits for a file to be clicked
}

}  // namespace
