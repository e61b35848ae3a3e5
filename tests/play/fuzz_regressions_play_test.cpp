// Inputs that once made the fuzzer fail (tools/fuzz keeps them), chosen in the window as the
// fuzzer does: loaded and played to the end twice, the second time over what the first left.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "play/main_form.h"
#include "support/fake_window.h"
#include "support/fixed_random.h"
#include "support/fuzz_regressions.h"
#include "support/quiz_files.h"

namespace {

TEST(FuzzRegressions, EveryKeptInputLoadsAndPlaysOrIsRefused) {
    const std::vector<std::filesystem::path> inputs = FuzzRegressionInputs();
    if (inputs.empty()) GTEST_SKIP() << "the fuzzer has not kept any input yet";
    for (const std::filesystem::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        TempFolder folder;
        std::filesystem::copy_file(input, folder.Path() / "kept.tst");
        FakeWindow window;
        FixedRandom random{{0.0, 0.62, 0.31, 0.97}};
        auto form = std::make_unique<MainForm>(window, random);
        form->Form_Load();
        form->State().QuizFolder = folder.WithSeparator();
        window.selectedFile = "kept.tst";
        for (int round = 0; round < 2; ++round) {
            form->File1_Click();
            form->OKButton_Click();
            for (int presses = 0; form->State().InQuiz != 0 && presses <= kMaxRecords; ++presses) {
                form->OKButton_Click();
            }
            EXPECT_EQ(form->State().InQuiz, 0);
            EXPECT_TRUE(window.IsVisible(Control::File1));
            EXPECT_EQ(window.caption, "問題を選んでください");
        }
    }
}

}  // namespace
