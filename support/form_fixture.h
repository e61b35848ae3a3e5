#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "play/main_form.h"
#include "play/quiz_state.h"
#include "play/wall_clock.h"
#include "support/fake_window.h"
#include "support/fixed_random.h"
#include "support/temp_folder.h"

// What the tests of the quiz procedures share: the logic behind the quiz window over a recording
// fake window, listing a temporary quiz folder of its own. The random source keeps every order as
// the file has it (0.9: j = floor(0.9 × i) + 1 = i) unless a test sets another. Header only, for
// the test programs alone: the benchmarks and the fuzzer share the rest of support/ without
// GoogleTest.
class FormFixture : public testing::Test {
protected:
    explicit FormFixture(WallClock& clock = SystemWallClock())
        : form(std::make_unique<MainForm>(window, random, folder.WithSeparator(), clock)) {}

    // Clicks the file in the list, as the user does before pressing OK.
    void Choose(const std::string& fileName) {
        window.selectedFile = fileName;
        form->OnFileSelected();
    }

    // Presses OK. A test that looks only at what each press did clears the log first here.
    virtual void PressOk() { form->OnOk(); }

    // Types the answer and presses OK.
    void Type(const std::string& answer) {
        window.answerText = answer;
        PressOk();
    }

    // Picks the line from the answer list and presses OK; fails the test, pressing nothing, when
    // the list does not offer it.
    void Pick(const std::string& line) {
        ASSERT_TRUE(window.SelectChoice(line)) << line << " is not offered";
        PressOk();
    }

    const QuizState& State() const { return form->State(); }

    TempFolder folder;
    FakeWindow window;
    FixedRandom random{{0.9}};
    std::unique_ptr<MainForm> form;
};

// The same for a table of cases.
template <typename Case>
class FormFixtureWithParam : public FormFixture, public testing::WithParamInterface<Case> {};
