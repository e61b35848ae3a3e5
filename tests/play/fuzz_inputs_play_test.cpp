// The fuzzer's seeds and the inputs that once made it fail (tools/fuzz keeps them), chosen in the
// window as the fuzzer does: loaded and played to the end twice, the second time over what the
// first left.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "play/main_form.h"
#include "support/fake_window.h"
#include "support/fixed_random.h"
#include "support/fuzz_inputs.h"
#include "support/play_through.h"
#include "support/quiz_files.h"

namespace {

TEST(FuzzInputs, EveryInputLoadsAndPlaysOrIsRefused) {
    const std::vector<std::filesystem::path> inputs = FuzzInputs();
    ASSERT_FALSE(inputs.empty());
    for (const std::filesystem::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        TempFolder folder;
        std::filesystem::copy_file(input, folder.Path() / "kept.tst");
        FakeWindow window;
        FixedRandom random{{0.0, 0.62, 0.31, 0.97}};
        auto form = std::make_unique<MainForm>(window, random, folder.WithSeparator());
        form->OnLoad();
        window.selectedFile = "kept.tst";
        for (int round = 0; round < 2; ++round) {
            form->OnFileSelected();
            form->OnOk();
            PressOkUntilChoosing(*form);
            EXPECT_FALSE(form->State().InQuiz);
            EXPECT_TRUE(window.IsVisible(Control::FileList));
            EXPECT_EQ(window.caption, "問題を選んでください");
        }
    }
}

}  // namespace
