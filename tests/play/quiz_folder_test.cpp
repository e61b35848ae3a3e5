#include "quiz/quiz_folder.h"

#include <gtest/gtest.h>

#include <memory>

#include "play/main_form.h"
#include "support/fake_window.h"
#include "support/fixed_random.h"

namespace {

// Paths as each system writes them: the separator that ends a folder is its own.
#ifdef _WIN32
constexpr const char* kProgramFolder = "C:\\Program Files\\burimora";
constexpr const char* kListedFolder = "C:\\Program Files\\burimora\\";
#else
constexpr const char* kProgramFolder = "/opt/burimora";
constexpr const char* kListedFolder = "/opt/burimora/";
#endif

TEST(QuizFolderTest, LoadListsTheProgramFolder) {
    FakeWindow window;
    FixedRandom random;
    auto form = std::make_unique<MainForm>(window, random, kProgramFolder);
    form->OnLoad();
    EXPECT_FALSE(form->State().InQuiz);
    EXPECT_EQ(form->State().QuizFolder, kListedFolder);
    // The folder is not there: its list is empty.
    EXPECT_EQ(window.log, std::vector<std::string>{"SetFileNames"});
    EXPECT_FALSE(window.okEnabled);  // OK waits for a file to be clicked
}

}  // namespace
